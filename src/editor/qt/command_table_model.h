/*
 * Declares the model behind the command grid, along with the column layout that other code indexes
 * by.
 */
#pragma once

#include "config/button_config.h"
#include "editor/config_editor.h"
#include "editor/qt/refreshing_table_model.h"

// The commands of one list, as the command grid shows and edits them.
class CommandTableModel : public RefreshingTableModel {
    Q_OBJECT
  public:
    // The data columns are consecutive, so column - Data1Column gives the word index 0, 1 or 2.
    enum Column { TypeColumn, Data1Column, Data2Column, Data3Column, InterpretationColumn };

    explicit CommandTableModel(ConfigEditor& editor, QObject* parent = nullptr);

    void setCurrentList(int list);
    int currentList() const { return list_; }
    // Rereads everything from the configuration.
    void refresh() { refreshRows(); }

    static bool isDataColumn(int column) { return column >= Data1Column && column <= Data3Column; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    // Reads the editor's configuration on every call, so the model keeps no copy that could fall
    // behind.
    const ButtonConfig& config() const { return editor_.config(); }
    const Action& action(int row) const;
    QString displayText(int row, int column) const;

    ConfigEditor& editor_;
    // The list shown. setCurrentList keeps it within 0 to ACTLIST_COUNT_MAX - 1.
    int list_ = 0;
};
