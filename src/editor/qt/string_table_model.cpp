/*
 * Serves the configuration's strings as a one-column table read straight from the editor's
 * configuration, with the count of strings in use as the row count. Edits go through
 * ConfigEditor::edit as one named step, and a refusal reaches the grid as the refused signal.
 */
#include "editor/qt/string_table_model.h"

#include "editor/string_edit.h"
#include "keycodes/string_keys.h"
#include "keycodes/string_text.h"
#include "logging/printf_text.h"
#include "logging/qt/qt_text.h"

StringTableModel::StringTableModel(ConfigEditor& editor, QObject* parent)
    : RefreshingTableModel(parent), editor_(editor) {}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : config().strLst_Count;
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    // Rows at or past strLst_Count get nothing, so strings beyond the count in use never show.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::string& bytes = config().strings[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Display and edit share one text, so a cell editor opens on exactly what the cell
            // shows.
            return toQString(stringText(bytes, config().keyboardLayout));
        case LengthTextRole:
            return shownText(stringLengthText(bytes.size()));
        case KeysTextRole:
            return toQString(stringKeysText(bytes, config().keyboardLayout));
        default:
            return {};
    }
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return tr("STRING");
    }
    return tr("idx %1").arg(section);
}

bool StringTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    const auto row = static_cast<std::size_t>(index.row());
    const std::string text = toStdString(value.toString());
    // The step is named after the row, e.g. "string 3"; the result tells both whether the string
    // changed and any reason it was refused.
    const StringEdit edit =
        editor_.edit(printfText("string %d", index.row()), ConfigUpdate::Field,
                     [row, &text](ButtonConfig& config) { return editString(config, row, text); });
    // Checked apart from changed, so a refusal is reported whether or not the string changed.
    if (!edit.refusal.empty()) {
        Q_EMIT refused(shownText(edit.refusal));
    }
    if (!edit.changed) {
        return false;
    }
    // Lets the view and the info bar below it refresh this cell's length and keys texts too.
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags StringTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) |
           (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
