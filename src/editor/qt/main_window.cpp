#include "editor/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>

#include <fmt/printf.h>

#include "config/file_flows.h"
#include "config/template_folders.h"
#include "editor/command_edit.h"
#include "editor/qt/backups_window.h"
#include "editor/qt/changes_window.h"
#include "editor/qt/command_grid_view.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/listing_window.h"
#include "editor/qt/string_table_model.h"
#include "editor/qt/wait_cursor.h"
#include "keycodes/serial_listing.h"
#include "logging/log_sinks.h"
#include "logging/program_version.h"
#include "logging/qt/qt_text.h"

namespace {
void showAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

QString mainWindowTitle() {
    return toQString(fmt::format("Tapperdoon & Clunkel configuration tool {}[*]", PROGRAM_VERSION));
}
}  // namespace

Tmainfrm::Tmainfrm(ButtonConfig& config, DeviceSession& session, std::string exeDir,
                   QWidget* parent)
    : QWidget(parent),
      config_(config),
      session_(session),
      exeDir_(std::move(exeDir)),
      editor_(config_),
      effects_(this),
      protocol_(session_, effects_),
      backups_(backupsFolder()),
      deviceBackup_(backups_, session_, effects_),
      commands_(editor_, protocol_, effects_, *this, deviceBackup_),
      commandModel_(new CommandTableModel(editor_, this)),
      stringModel_(new StringTableModel(config_, this)),
      ui_(buildMainWindowControls(this, commandModel_, stringModel_)) {
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(mainWindowTitle());
    effects_.setStatusLabel(ui_.LabelStatus);
    effects_.setUpdateGUI([this] { updateGUI(); });

    ui_.MemoLog->clear();
    auto sink = std::make_unique<TCallbackLogSink>(
        LogLevel::DEBUG,
        [this](LogLevel level, std::string_view line) { showLogLine(level, line); });
    logSink_ = sink.get();
    logger().addSink(std::move(sink));

    config_.setActlist_count(ACTLIST_COUNT_MAX);
    editor_.startFromDevice();
    ui_.SpinEditCMDLstNo->setMinimum(0);
    connectEditor();
    connectButtons();
    connectHistory();
    updateGUI();
}

Tmainfrm::~Tmainfrm() {
    if (logSink_ != nullptr) {
        logSink_->callback = nullptr;
    }
    // An open cell editor commits when it loses the focus; that must happen while the models
    // and the editor they write into still exist.
    qDeleteAll(findChildren<QTableView*>());
}

void Tmainfrm::connectEditor() {
    connect(ui_.gridact->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateFlags(); });
    for (int i = 0; i < static_cast<int>(ui_.flagItems.size()); ++i) {
        connect(ui_.flagItems[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { CheckGroupFlagsItemClick(i); });
    }
    connect(ui_.SpinEditCMDLstNo, &QSpinBox::valueChanged, this, [this](int value) {
        WaitCursor busy;
        commands_.listNumberChanged(value);
    });
    auto* dataCells = new DataCellDelegate(
        [](int column, const QString& text) {
            return dataCellError(column - CommandTableModel::Data1Column, toStdString(text));
        },
        ui_.gridact);
    for (int c = CommandTableModel::Data1Column; c <= CommandTableModel::Data3Column; ++c) {
        ui_.gridact->setItemDelegateForColumn(c, dataCells);
    }
    connect(dataCells, &DataCellDelegate::refused, ui_.LabelStatus, &QLabel::setText);
    connect(stringModel_, &StringTableModel::edited, this,
            [this](int row) { editor_.commit(fmt::sprintf("string %d", row)); });
    connect(stringModel_, &StringTableModel::refused, ui_.LabelStatus, &QLabel::setText);
    // Any committed change may be the keyboard layout, through which strings and keys show.
    editor_.addListener([this] {
        commandModel_->refresh();
        stringModel_->refresh();
    });
}

void Tmainfrm::connectButtons() {
    const auto busy = [this](void (MainCommands::*step)()) {
        return [this, step] {
            WaitCursor wait;
            (commands_.*step)();
        };
    };
    connect(ui_.ButtonLoadFromBtn, &QPushButton::clicked, this, busy(&MainCommands::loadFromBtn));
    connect(ui_.ButtonSaveToDevMem, &QPushButton::clicked, this, busy(&MainCommands::saveToDevMem));
    connect(ui_.ButtonWriteToBtnFlash, &QPushButton::clicked, this,
            busy(&MainCommands::writeToBtnFlash));
    connect(ui_.ButtonFactory, &QPushButton::clicked, this, busy(&MainCommands::factorySettings));
    connect(ui_.ButtonClearList, &QPushButton::clicked, this,
            [this] { commands_.clearList(currentList()); });
    connect(ui_.ButtonSaveToFile, &QPushButton::clicked, this,
            [this] { saveConfigToFileFlow(config_, effects_, userTemplatesFolder()); });
    connect(ui_.ButtonLoadfromfile, &QPushButton::clicked, this, [this] {
        if (loadConfigFromFileFlow(config_, effects_, templatesFolder(exeDir_),
                                   userTemplatesFolder())) {
            editor_.commit("load file");
            pinsToGrid();
        }
    });
    connect(ui_.ButtonShowSerialCMDs, &QPushButton::clicked, this,
            [this] { ButtonShowSerialCMDsClick(); });
    connect(ui_.ButtonPins, &QPushButton::clicked, this, [this] {
        QWidget* pins = pinsWindow_.get();
        pins->show();
        pins->raise();
        pins->setFocus();
    });
    connect(ui_.ButtonShowSerTerm, &QPushButton::clicked, this, [this] {
        showAndRaise(terminalWindow_.get());
        effects_.pollingEnabled = true;
    });
    connect(ui_.ButtonKeyProbTables, &QPushButton::clicked, this,
            [this] { showAndRaise(keyProbingWindow_.get()); });
    connect(ui_.ButtonReconnect, &QPushButton::clicked, this, [this] { reconnect(); });
    connect(ui_.ButtonBackups, &QPushButton::clicked, this, [this] { showBackups(); });
}

void Tmainfrm::connectHistory() {
    connect(ui_.ActionUndo, &QAction::triggered, this, [this] { restoreFromHistory(true); });
    connect(ui_.ActionRedo, &QAction::triggered, this, [this] { restoreFromHistory(false); });
    connect(ui_.ActionShowChanges, &QAction::triggered, this, [this] {
        TFormChanges* changes = changesWindow();
        changes->show();
        changes->raise();
    });
    editor_.addListener([this] { showEditState(); });
    showEditState();
}

void Tmainfrm::showEditState() {
    const EditHistory& history = editor_.history();
    ui_.ActionUndo->setEnabled(history.canUndo());
    ui_.ActionUndo->setText(
        toQString(history.canUndo() ? "Undo " + history.undoName() : std::string("Undo")));
    ui_.ActionRedo->setEnabled(history.canRedo());
    ui_.ActionRedo->setText(
        toQString(history.canRedo() ? "Redo " + history.redoName() : std::string("Redo")));
    setWindowModified(editor_.unflashedChanges());
    updateFlags();
}

void Tmainfrm::restoreFromHistory(bool undo) {
    changeEditorOnly([this, undo] { return undo ? editor_.undo() : editor_.redo(); });
}

// Undo, redo and loading a backup change only the editor: the list selector must not tell the
// device to switch lists while it follows the new list count.
void Tmainfrm::changeEditorOnly(const std::function<bool()>& change) {
    const QSignalBlocker quiet(ui_.SpinEditCMDLstNo);
    if (change()) {
        updateGUI();
        pinsToGrid();
    }
}

void Tmainfrm::showBackups() {
    if (backupsWindow_ == nullptr) {
        backupsWindow_ = new TFormBackups(
            editor_, backups_, [this](const auto& change) { changeEditorOnly(change); }, this);
    }
    showAndRaise(backupsWindow_);
}

TFormChanges* Tmainfrm::changesWindow() {
    if (changesWindow_ == nullptr) {
        changesWindow_ = new TFormChanges(editor_, this);
    }
    return changesWindow_;
}

void Tmainfrm::showChanges() {
    changesWindow()->exec();
}

void Tmainfrm::reconnect() {
    if (editor_.unflashedChanges() &&
        effects_.ask({.text = reconnectQuestion, .defaultAnswer = QuestionAnswer::No}) !=
            QuestionAnswer::Yes) {
        return;
    }
    if (reconnect_) {
        reconnect_();
    }
}

void Tmainfrm::setConnectWindow(QWidget* window, std::function<void()> reconnect) {
    connectWindow_ = window;
    reconnect_ = std::move(reconnect);
    ui_.ButtonReconnect->setEnabled(static_cast<bool>(reconnect_));
}

void Tmainfrm::setPinsWindow(WindowOnDemand<QWidget> window, std::function<void()> pinsToGrid) {
    pinsWindow_ = std::move(window);
    pinsToGrid_ = std::move(pinsToGrid);
    ui_.ButtonPins->setEnabled(pinsWindow_.available());
}

void Tmainfrm::setTerminalWindow(WindowOnDemand<QWidget> window) {
    terminalWindow_ = std::move(window);
    ui_.ButtonShowSerTerm->setEnabled(terminalWindow_.available());
}

void Tmainfrm::setKeyProbingWindow(WindowOnDemand<QWidget> window) {
    keyProbingWindow_ = std::move(window);
    ui_.ButtonKeyProbTables->setEnabled(keyProbingWindow_.available());
}

int Tmainfrm::currentList() const {
    return ui_.SpinEditCMDLstNo->value();
}

std::optional<CommandCell> Tmainfrm::currentCommandCell() const {
    const QModelIndex index = ui_.gridact->currentIndex();
    if (!index.isValid()) {
        return std::nullopt;
    }
    return CommandCell{index.row(), index.column()};
}

void Tmainfrm::setCurrentCommandCell(CommandCell cell) {
    ui_.gridact->setCurrentIndex(commandModel_->index(cell.command, cell.column));
}

void Tmainfrm::FormActivate() {
    if (connectWindow_ == nullptr) {
        return;
    }
    hide();
    connectWindow_->show();
    QApplication::processEvents();
    connectWindow_->raise();
    connectWindow_->activateWindow();
    QApplication::processEvents();
}

void Tmainfrm::FirstTimeUpdate() {
    WaitCursor busy;
    commands_.firstTimeUpdate(currentList());
    pinsToGrid();
}

void Tmainfrm::closeEvent(QCloseEvent* event) {
    WaitCursor busy;
    if (commands_.closeQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tmainfrm::updateGUI() {
    logger().logFmt(LogLevel::INFO, "updating GUI: action_count_used=%d  strLst_Count_used=%d",
                    config_.ACTION_COUNT, config_.strLst_Count);
    try {
        const QModelIndex current = ui_.gridact->currentIndex();
        commandModel_->setCurrentList(currentList());
        stringModel_->refresh();
        if (current.isValid() && current.row() < commandModel_->rowCount()) {
            ui_.gridact->selectionModel()->setCurrentIndex(
                commandModel_->index(current.row(), current.column()),
                QItemSelectionModel::ClearAndSelect);
        }
        updateFlags();
    } catch (const std::exception& e) {
        logger().logFmt(LogLevel::ERROR, "UPDATE GUI EXCEPTION: %s", e.what());
    }
}

// A pins window not made yet is filled when it is made.
void Tmainfrm::pinsToGrid() {
    if (pinsWindow_.made() != nullptr && pinsToGrid_) {
        pinsToGrid_();
    }
}

void Tmainfrm::listCountChanged(int count) {
    ui_.SpinEditCMDLstNo->setMaximum(highestListNumber(count));
}

Action* Tmainfrm::currentDataCell(int& dataIndex) const {
    const QModelIndex cell = ui_.gridact->currentIndex();
    if (!cell.isValid() || !CommandTableModel::isDataColumn(cell.column())) {
        return nullptr;
    }
    dataIndex = cell.column() - CommandTableModel::Data1Column;
    return &config_.lists[static_cast<std::size_t>(commandModel_->currentList())]
                         [static_cast<std::size_t>(cell.row())];
}

void Tmainfrm::updateFlags() {
    int dataIndex = 0;
    const Action* action = currentDataCell(dataIndex);
    const FlagsView view = action != nullptr ? flagsForWord(*action, dataIndex) : FlagsView{};
    ui_.CheckGroupFlags->setEnabled(view.enabled);
    // A disabled group shows no ticks: they would belong to some other word.
    for (std::size_t i = 0; i < ui_.flagItems.size(); ++i) {
        ui_.flagItems[i]->setChecked(view.enabled && view.ticked[i]);
    }
}

void Tmainfrm::CheckGroupFlagsItemClick(int item) {
    int dataIndex = 0;
    Action* action = currentDataCell(dataIndex);
    if (action == nullptr) {
        return;
    }
    auto& word = action->data[static_cast<std::size_t>(dataIndex)];
    word = withFlag(word, item, ui_.flagItems[static_cast<std::size_t>(item)]->isChecked());
    const QModelIndex cell = ui_.gridact->currentIndex();
    editor_.commit(fmt::sprintf("flags of list %d command %d", currentList(), cell.row()));
    updateGUI();
}

void Tmainfrm::ButtonShowSerialCMDsClick() {
    TFormSerialExplorer* listing = listingWindow_.get();
    if (listing == nullptr) {
        return;
    }
    listing->appendListing(serialCommandListing(config_));
    showAndRaise(listing);
}

void Tmainfrm::showLogLine(LogLevel level, std::string_view line) {
    if (ui_.MemoLog == nullptr) {
        return;
    }
    std::string text(logLevelName(level));
    text += ": ";
    text += line;
    ui_.MemoLog->appendPlainText(toQString(text));
}
