/*
 * Builds the commands area: a list-number selector with its buttons, the command grid, and a group
 * of flag boxes for the current data word. The selector chooses which list the CommandTableModel
 * shows and tells MainCommands when the user picks another. The grid edits through the model, and
 * the flag boxes edit the current word through the editor. Every editor update runs follow(),
 * which refreshes the grid, the list count and the flags as the kind of update requires.
 * listShown_ records the list the grid shows, so a repeated selector report is passed on only
 * once.
 */
#include "editor/qt/commands_part.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/command_edit.h"
#include "editor/main_commands.h"
#include "editor/qt/button_block.h"
#include "editor/qt/command_grid_view.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/grid_rows.h"
#include "editor/qt/type_pick_delegate.h"
#include "editor/qt/wait_cursor.h"
#include "logging/logger.h"
#include "logging/printf_text.h"
#include "logging/qt/pending_number.h"
#include "logging/qt/qt_text.h"

namespace {
// Starting widths. The data width grows below when the font needs more room.
constexpr int typeColumnWidth = 120;
constexpr int dataColumnWidth = 85;

// Captions of the three flag boxes. A box's index here is also the flag item that flagClicked
// passes to withFlag.
constexpr std::array<const char*, 3> flagCaptions = {
    QT_TRANSLATE_NOOP("MainWindow", "0x2000 Keyboard CTRL flag"),
    QT_TRANSLATE_NOOP("MainWindow", "0x4000 Keyboard RAW flag"),
    QT_TRANSLATE_NOOP("MainWindow", "0x8000 Keyboard RELEASE flag")};

QString translated(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}
}  // namespace

CommandsPart::CommandsPart(ConfigEditor& editor, MainCommands& commands,
                           const CommandActions& actions, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      commands_(commands),
      model_(new CommandTableModel(editor, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Made in reading order, which is the order Tab goes through them.
    layout->addLayout(buildListRow(actions));
    layout->addWidget(buildGrid(), 1);
    layout->addWidget(buildFlags());
    showListCount();
    changes_ = editor_.subscribe([this](ConfigUpdate update) { follow(update); });
}

QLayout* CommandsPart::buildListRow(const CommandActions& actions) {
    auto* label =
        new QLabel(translated(QT_TRANSLATE_NOOP("MainWindow", "Command list &number: ")), this);
    list_ = new QSpinBox(this);
    list_->setObjectName(QStringLiteral("SpinEditCMDLstNo"));
    list_->setRange(0, ACTLIST_COUNT_MAX - 1);
    // This first value is set before the valueChanged connection below, so it reaches no handler.
    list_->setValue(1);
    showPendingNumber(list_, translated(QT_TRANSLATE_NOOP(
                                 "MainWindow",
                                 "A typed list number takes effect on Enter or when you leave the "
                                 "box; until then the box is marked.")));
    label->setBuddy(list_);
    connect(list_, &QSpinBox::valueChanged, this, &CommandsPart::listChosen);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(list_);
    // The buttons the command table places on the list row sit beside the selector.
    row->addWidget(buildButtonBlock(actions, ButtonPlace::ListRow, this));
    row->addStretch(1);
    return row;
}

QWidget* CommandsPart::buildGrid() {
    grid_ = new CommandGridView(this);
    grid_->setObjectName(QStringLiteral("gridact"));
    grid_->setModel(model_);
    compactRows(grid_);
    // The type column is edited through a picker delegate and given a fixed starting width.
    grid_->setItemDelegateForColumn(CommandTableModel::TypeColumn, new TypePickDelegate(grid_));
    grid_->setColumnWidth(CommandTableModel::TypeColumn, typeColumnWidth);
    // Wide enough for the widest word, '0xFFFF (65535)', in the font the system gives us.
    const int dataWidth =
        std::max(dataColumnWidth,
                 grid_->fontMetrics().horizontalAdvance(QStringLiteral("0xFFFF (65535)")) + 12);
    // One delegate serves all three data columns. It converts the grid column to the word index
    // before asking dataCellError whether the text is acceptable.
    auto* dataCells = new DataCellDelegate(
        [](int column, const QString& text) {
            return dataCellError(column - CommandTableModel::Data1Column, toStdString(text));
        },
        grid_);
    for (int col = CommandTableModel::Data1Column; col <= CommandTableModel::Data3Column; ++col) {
        grid_->setColumnWidth(col, dataWidth);
        grid_->setItemDelegateForColumn(col, dataCells);
    }
    // Text the delegate refuses is passed on to refused().
    connect(dataCells, &DataCellDelegate::refused, this, &CommandsPart::refused);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setWordWrap(false);
    // Any key press starts editing the current cell, as well as a double-click or the edit key.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The flag boxes follow the current cell, so moving to another word reticks them.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CommandsPart::showFlags);
    return grid_;
}

QWidget* CommandsPart::buildFlags() {
    flags_ = new QGroupBox(translated(QT_TRANSLATE_NOOP("MainWindow", "Binary flags")), this);
    flags_->setObjectName(QStringLiteral("CheckGroupFlags"));
    auto* layout = new QHBoxLayout(flags_);
    for (std::size_t i = 0; i < flagItems_.size(); ++i) {
        flagItems_[i] = new QCheckBox(translated(flagCaptions[i]), flags_);
        flagItems_[i]->setObjectName(QStringLiteral("flagItem%1").arg(i));
        layout->addWidget(flagItems_[i]);
        connect(flagItems_[i], &QCheckBox::clicked, this,
                [this, i] { flagClicked(static_cast<int>(i)); });
    }
    layout->addStretch(1);
    return flags_;
}

// A field edit already shows in its cell; the others may change the list count and every cell.
void CommandsPart::follow(ConfigUpdate update) {
    switch (update) {
        case ConfigUpdate::Field:
            // The model rereads its rows so dependent cells, such as the interpretation, catch up.
            model_->refresh();
            break;
        case ConfigUpdate::Whole:
            showListCount();
            showConfig();
            break;
        case ConfigUpdate::Restore: {
            // Only the editor changed: the list selector must not tell the device to switch
            // lists while it follows the new list count.
            const QSignalBlocker quiet(list_);
            showListCount();
            showConfig();
            break;
        }
        case ConfigUpdate::FlashMark:
            // A flash mark changes nothing this part shows, but the flags are still reread below.
            break;
    }
    // Every kind of update ends by rereading the current word's flags.
    showFlags();
}

void CommandsPart::listChosen(int list) {
    // The box reports one typed number more than once; the device hears of it once.
    if (list == listShown_) {
        return;
    }
    // Held for the rest of the call, while the device is told and the grid is reread.
    WaitCursor busy;
    // A word the grid refused belonged to the list that was shown.
    grid_->dropEditor();
    commands_.listNumberChanged(list);
    showConfig();
}

// The list selector offers 0 .. count - 1 (only 0 below 2).
void CommandsPart::showListCount() {
    // When the maximum drops below the current value, QSpinBox lowers the value and emits
    // valueChanged. That is why the Restore case blocks the selector's signals.
    list_->setMaximum(highestListNumber(editor_.config().ACTLIST_COUNT));
}

void CommandsPart::showConfig() {
    logger().logFmt(LogLevel::INFO, "updating GUI: action_count_used=%d  strLst_Count_used=%d",
                    editor_.config().ACTION_COUNT, editor_.config().strLst_Count);
    // The current cell is kept across the model reset when its row is still below the command
    // count.
    const QModelIndex current = grid_->currentIndex();
    // listShown_ is set here as well, so a list reached without listChosen, as under Restore, is
    // still known as shown.
    listShown_ = currentList();
    model_->setCurrentList(listShown_);
    if (current.isValid() && current.row() < model_->rowCount()) {
        grid_->selectionModel()->setCurrentIndex(model_->index(current.row(), current.column()),
                                                 QItemSelectionModel::ClearAndSelect);
    }
    showFlags();
}

int CommandsPart::currentList() const {
    return list_->value();
}

std::optional<CommandCell> CommandsPart::currentCommandCell() const {
    const QModelIndex index = grid_->currentIndex();
    if (!index.isValid()) {
        return std::nullopt;
    }
    return CommandCell{index.row(), index.column()};
}

void CommandsPart::setCurrentCommandCell(CommandCell cell) {
    grid_->setCurrentIndex(model_->index(cell.command, cell.column));
}

std::optional<CommandsPart::DataCell> CommandsPart::currentDataCell() const {
    const QModelIndex cell = grid_->currentIndex();
    // Only the three data columns hold words with flags. The word index counts from 0.
    if (!cell.isValid() || !CommandTableModel::isDataColumn(cell.column())) {
        return std::nullopt;
    }
    return DataCell{model_->currentList(), cell.row(),
                    cell.column() - CommandTableModel::Data1Column};
}

void CommandsPart::showFlags() {
    const auto cell = currentDataCell();
    const FlagsView view =
        cell ? flagsForWord(editor_.config().lists[static_cast<std::size_t>(cell->list)]
                                                  [static_cast<std::size_t>(cell->command)],
                            cell->word)
             : FlagsView{};
    // With no data cell the view is empty, which disables the group.
    flags_->setEnabled(view.enabled);
    // A disabled group shows no ticks: they would belong to some other word.
    for (std::size_t i = 0; i < flagItems_.size(); ++i) {
        flagItems_[i]->setChecked(view.enabled && view.ticked[i]);
    }
}

void CommandsPart::flagClicked(int item) {
    const auto cell = currentDataCell();
    if (!cell) {
        return;
    }
    // clicked is emitted after the box toggles, so isChecked gives the new state.
    const bool ticked = flagItems_[static_cast<std::size_t>(item)]->isChecked();
    // A Whole update makes follow reread the whole grid, so the cell shows the new word and the
    // boxes are reticked from it.
    editor_.edit(printfText("flags of list %d command %d", currentList(), cell->command),
                 ConfigUpdate::Whole, [&cell, item, ticked](ButtonConfig& config) {
                     auto& word = config
                                      .lists[static_cast<std::size_t>(cell->list)]
                                            [static_cast<std::size_t>(cell->command)]
                                      .data[static_cast<std::size_t>(cell->word)];
                     word = withFlag(word, item, ticked);
                 });
}
