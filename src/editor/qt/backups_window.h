#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "editor/backup_catalog.h"
#include "editor/config_editor.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The backups taken before the device's configuration was replaced, newest first, each with how
// it differs from the editor. A backup can be compared with the editor and loaded into it; the
// user then writes it with the main window's buttons.
class TFormBackups : public QDialog {
    Q_OBJECT
  public:
    TFormBackups(ConfigEditor& editor, const BackupStore& store, QWidget* parent = nullptr);

    void refresh();
    // How "Open folder" shows the folder; the desktop's file manager unless replaced.
    void setFolderOpener(std::function<bool(const QString&)> opener) {
        openFolder_ = std::move(opener);
    }

  protected:
    void showEvent(QShowEvent* event) override;
    // Backups taken while the window was in the background show when it comes back.
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildDifferences();
    void showDifferences();
    void loadIntoEditor();
    void openFolder();
    void selectionChanged();
    std::optional<std::size_t> selectedRow() const;

    ConfigEditor& editor_;
    const BackupStore& store_;
    BackupCatalog catalog_;
    std::function<bool(const QString&)> openFolder_;
    QLabel* folder_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* showDifferences_ = nullptr;
    QPushButton* load_ = nullptr;
    QLabel* status_ = nullptr;
    QDialog* differences_ = nullptr;
    QLabel* differencesSummary_ = nullptr;
    QTableWidget* differencesGrid_ = nullptr;
    ConfigEditor::Subscription editorChanges_;
};
