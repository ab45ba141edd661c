#include "editor/qt/string_table_model.h"

#include <fmt/printf.h>

#include "logging/qt/qt_text.h"

StringTableModel::StringTableModel(ButtonConfig& config, QObject* parent)
    : RefreshingTableModel(parent), config_(config) {}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : config_.strLst_Count;
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return toQString(config_.strings[static_cast<std::size_t>(index.row())]);
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return QStringLiteral("STRING");
    }
    return toQString(fmt::sprintf("idx %d", section));
}

bool StringTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    std::string& stored = config_.strings[static_cast<std::size_t>(index.row())];
    const std::string text = toStdString(value.toString());
    if (text == stored) {
        return false;
    }
    if (text.size() > STRING_LENGTH_MAX) {
        Q_EMIT refused(toQString(fmt::sprintf(
            "String %d not changed: a string can hold at most %d bytes, the text has %d.",
            index.row(), STRING_LENGTH_MAX, text.size())));
        return false;
    }
    stored = text;
    Q_EMIT dataChanged(index, index);
    Q_EMIT edited(index.row());
    return true;
}

Qt::ItemFlags StringTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) |
           (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
