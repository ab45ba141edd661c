#pragma once

#include <QAbstractTableModel>

#include "editor/pin_editor.h"

// The pin grid as a view shows it: model row r and column c are grid row r + 1 and column
// c + 1; the grid's title row and index column are the headers. It holds the grid's texts, so
// they last as long as a view can commit into them.
class PinTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    PinTableModel(ConfigEditor& configEditor, DeviceProtocol& protocol,
                  PinEditor::StatusSink showStatus, QObject* parent = nullptr);

    PinEditor& editor() { return editor_; }

    // PinsToGrid, keeping the view's current cell.
    void refresh();
    // After the editor changed a cell on its own.
    void cellChanged(const QModelIndex& index);

    static int gridRow(const QModelIndex& index) { return index.row() + 1; }
    static int gridColumn(const QModelIndex& index) { return index.column() + 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    PinEditor editor_;
};
