#pragma once

#include "editor/config_editor.h"
#include "editor/qt/refreshing_table_model.h"

// The configuration's strings in use, as the strings grid shows and edits them: in the text form
// of the configuration's keyboard layout.
class StringTableModel : public RefreshingTableModel {
    Q_OBJECT
  public:
    // Texts about a string beside its own: "n / 255 bytes" and the keys the device presses.
    enum Role { LengthTextRole = Qt::UserRole, KeysTextRole };

    explicit StringTableModel(ConfigEditor& editor, QObject* parent = nullptr);

    void refresh() { refreshRows(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  Q_SIGNALS:
    // An edit was refused; the text says why.
    void refused(const QString& reason);

  private:
    const ButtonConfig& config() const { return editor_.config(); }

    ConfigEditor& editor_;
};
