/*
 * Holds one code table as rows of four strings and serves them to a Qt table view. showListing
 * replaces the whole content inside a model reset, so views drop any index into the old rows. data
 * hands the same text to display and edit roles. setData and flags let every column except the
 * number column be edited, and an edit changes only the stored string, not the listing it came
 * from.
 */
#include "keycodes/qt/code_table_model.h"

#include <array>

#include "logging/qt/qt_text.h"

namespace {
constexpr std::array<const char*, CodeTableModel::ColumnCount> columnTitles = {
    "", QT_TRANSLATE_NOOP("CodeTableModel", "Key/description"),
    QT_TRANSLATE_NOOP("CodeTableModel", "Press code"),
    QT_TRANSLATE_NOOP("CodeTableModel", "Press and release code")};
}

void CodeTableModel::showListing(const CodeTableListing& listing) {
    beginResetModel();
    // Every row starts as four empty strings, and there are tableSize of them; listing rows beyond
    // tableSize are dropped and missing ones stay blank, e.g. tableSize 5 with 3 listed rows gives
    // 3 filled rows and 2 empty ones.
    rows_.assign(listing.tableSize, QStringList(ColumnCount, QString()));
    for (std::size_t i = 0; i < listing.rows.size() && i < rows_.size(); ++i) {
        const CodeTableRow& row = listing.rows[i];
        rows_[i] = {toQString(row.number), toQString(row.name), toQString(row.pressCode),
                    toQString(row.pressReleaseCode)};
    }
    endResetModel();
}

int CodeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CodeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CodeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // Display and edit roles return the same string, so an editor opens holding the cell's current
    // text.
    return rows_[static_cast<std::size_t>(index.row())][index.column()];
}

QVariant CodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount) {
        return {};
    }
    // The titles are stored only marked for translation and are translated here on each call in
    // the CodeTableModel context; column 0 has an empty title.
    return tr(columnTitles[static_cast<std::size_t>(section)]);
}

bool CodeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() == NumberColumn) {
        return false;
    }
    rows_[static_cast<std::size_t>(index.row())][index.column()] = value.toString();
    // Only the one edited cell is reported as changed.
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags CodeTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == NumberColumn ? base : base | Qt::ItemIsEditable;
}
