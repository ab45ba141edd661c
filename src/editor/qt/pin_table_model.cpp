/*
 * Presents PinEditor's grid to Qt views, with the grid's first row and column moved into the
 * headers, so model cell (r, c) is grid cell (r + 1, c + 1). Texts, edits and editability all come
 * from the editor; the model only maps indexes and emits change signals.
 */
#include "editor/qt/pin_table_model.h"

#include "logging/qt/qt_text.h"

PinTableModel::PinTableModel(ConfigEditor& configEditor, DeviceProtocol& protocol,
                             PinEditor::StatusSink showStatus, QObject* parent)
    : QAbstractTableModel(parent), editor_(configEditor, protocol, std::move(showStatus)) {}

// After the editor reloads, the whole body and the row titles are announced as changed rather than
// reset, so the view keeps its current cell.
void PinTableModel::refresh() {
    editor_.PinsToGrid();
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void PinTableModel::cellChanged(const QModelIndex& changed) {
    Q_EMIT dataChanged(changed, changed);
}

int PinTableModel::rowCount(const QModelIndex& parent) const {
    // One less than the grid's row count, since grid row 0 becomes the header.
    return parent.isValid() ? 0 : PIN_GRID_ROWS - 1;
}

int PinTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : PIN_GRID_COLUMNS - 1;
}

QVariant PinTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return shownText(editor_.cellText(gridRow(index), gridColumn(index)));
}

QVariant PinTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    // For section s, a column title is grid cell (0, s + 1) and a row title is grid cell (s + 1,
    // 0).
    return orientation == Qt::Horizontal ? shownText(editor_.cellText(0, section + 1))
                                         : shownText(editor_.cellText(section + 1, 0));
}

bool PinTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) {
        return false;
    }
    // The editor checks and stores the entry itself. A rejected entry returns false and emits no
    // change.
    if (!editor_.gridbtnsValidateEntry(gridRow(index), gridColumn(index),
                                       toStdString(value.toString()))) {
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags PinTableModel::flags(const QModelIndex& index) const {
    const bool editable =
        index.isValid() && editor_.editableCell(gridRow(index), gridColumn(index));
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
