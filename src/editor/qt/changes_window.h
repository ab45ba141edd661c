#pragma once

#include <QDialog>

#include "editor/config_editor.h"

class QLabel;
class QTableWidget;

// What writing the editor would change on the device: the editor against the configuration
// last read from or flashed to it, one row per difference. Follows every edit while open.
class TFormChanges : public QDialog {
    Q_OBJECT
  public:
    explicit TFormChanges(ConfigEditor& editor, QWidget* parent = nullptr);

    void refresh();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ConfigEditor& editor_;
    QLabel* summary_ = nullptr;
    QTableWidget* grid_ = nullptr;
    ConfigEditor::Subscription editorChanges_;
};
