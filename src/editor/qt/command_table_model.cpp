/*
 * Presents one command list of the editor's configuration as a table of five columns: the command
 * type, three data words and a read-only interpretation. Reads go straight to the editor's current
 * configuration, so the model holds only the chosen list number. Writes go through the editor as
 * named edit steps. After a write is taken, the whole row is reported as changed.
 */
#include "editor/qt/command_table_model.h"

#include <QFontDatabase>

#include <algorithm>

#include "editor/command_edit.h"
#include "keycodes/interpretation.h"
#include "logging/qt/qt_text.h"

namespace {
constexpr int columnCountValue = 5;
// The four field names are shown as written; only the last title is marked for translation.
const char* const columnTitles[columnCountValue] = {
    "CMD_TYPE", "DATA1", "DATA2", "DATA3",
    QT_TRANSLATE_NOOP("CommandTableModel", "Interpretation")};
}  // namespace

CommandTableModel::CommandTableModel(ConfigEditor& editor, QObject* parent)
    : RefreshingTableModel(parent), editor_(editor) {}

void CommandTableModel::setCurrentList(int list) {
    // Out-of-range numbers are pinned: -1 becomes 0, and ACTLIST_COUNT_MAX becomes
    // ACTLIST_COUNT_MAX - 1. The refresh then rereads every row.
    list_ = std::clamp(list, 0, ACTLIST_COUNT_MAX - 1);
    refresh();
}

int CommandTableModel::rowCount(const QModelIndex& parent) const {
    // Every list shows the configuration's single command count. A valid parent would mean a child
    // level, which this flat table does not have.
    return parent.isValid() ? 0 : config().ACTION_COUNT;
}

int CommandTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCountValue;
}

const Action& CommandTableModel::action(int row) const {
    return config().lists[static_cast<std::size_t>(list_)][static_cast<std::size_t>(row)];
}

QString CommandTableModel::displayText(int row, int column) const {
    const Action& a = action(row);
    if (column == TypeColumn) {
        return toQString(commandTypeText(a.type));
    }
    if (column == InterpretationColumn) {
        // Only types up to CMD_SERIAL_TX get an interpretation; any other type shows an empty
        // cell.
        return a.type <= CMD_SERIAL_TX ? shownText(interpretAction(a, config())) : QString();
    }
    // k is the word index, 0 to 2. Words from DATA_COUNT on are blank, so with DATA_COUNT 2 the
    // DATA3 column stays empty.
    const int k = column - Data1Column;
    if (k >= config().DATA_COUNT) {
        return {};
    }
    return toQString(formatDataWord(a.data[static_cast<std::size_t>(k)]));
}

QVariant CommandTableModel::data(const QModelIndex& index, int role) const {
    // A view may still hold an index past the count after the count dropped; such an index gets
    // nothing.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // The edit role returns the shown text, so an editor opens on exactly what the cell displays.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return displayText(index.row(), index.column());
    }
    // The key names are padded to line up, which only a fixed-pitch font shows.
    if (role == Qt::FontRole && index.column() == InterpretationColumn) {
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    return {};
}

QVariant CommandTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section < columnCountValue ? tr(columnTitles[section]) : QVariant();
    }
    return tr("idx %1").arg(section);
}

bool CommandTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    const std::string text = toStdString(value.toString());
    const auto list = static_cast<std::size_t>(list_);
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    // The lambda tells the editor whether the text was taken. The step name identifies this one
    // cell.
    const bool taken = editor_.edit(
        commandCellStepName(list_, index.row(), column), ConfigUpdate::Field,
        [&](ButtonConfig& config) {
            Action& a = config.lists[list][row];
            if (column == TypeColumn) {
                const auto type = parseCommandType(text);
                // A type that does not parse leaves the old type in place and reports failure.
                a.type = type.value_or(a.type);
                return type.has_value();
            }
            // Only data columns are parsed. Any other column yields no word, so the edit fails.
            const auto word = isDataColumn(column) ? parseDataValue(text) : std::nullopt;
            if (word) {
                a.data[static_cast<std::size_t>(column - Data1Column)] = *word;
            }
            return word.has_value();
        });
    if (taken) {
        // The whole row is reported, because a new type or word also changes the interpretation.
        Q_EMIT dataChanged(this->index(index.row(), 0),
                           this->index(index.row(), columnCountValue - 1));
    }
    return taken;
}

Qt::ItemFlags CommandTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != InterpretationColumn) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}
