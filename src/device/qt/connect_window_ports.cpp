/*
 * Serves ConnectPorts to a Qt table view: row counts and cells are read from the referenced ports
 * each time, so the model holds no copy of its own, and refresh only makes the view read
 * everything again.
 */
#include "device/qt/connect_window_ports.h"

#include "logging/qt/qt_text.h"

int ConnectPortsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ports_.rowCount());
}

int ConnectPortsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(PORT_COLUMN_TITLES.size());
}

QVariant ConnectPortsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const std::string text =
        ports_.cell(static_cast<std::size_t>(index.row()), static_cast<PortColumn>(index.column()));
    // An empty cell gives no tooltip at all rather than an empty one.
    if (role == Qt::ToolTipRole && text.empty()) {
        return {};
    }
    return shownText(text);
}

QVariant ConnectPortsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return shownText(PORT_COLUMN_TITLES[static_cast<std::size_t>(section)]);
}

void ConnectPortsModel::refresh() {
    // Nothing inside the model changes; the empty reset makes attached views drop and re-read
    // every row, which also covers a changed row count.
    beginResetModel();
    endResetModel();
}
