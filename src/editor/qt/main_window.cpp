#include "editor/qt/main_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>

#include <fmt/printf.h>

#include "config/file_flows.h"
#include "config/path_text.h"
#include "config/template_folders.h"
#include "device/connection_text.h"
#include "editor/command_edit.h"
#include "editor/qt/backups_window.h"
#include "editor/qt/changes_window.h"
#include "editor/qt/command_grid_view.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/listing_window.h"
#include "editor/qt/show_and_raise.h"
#include "editor/qt/string_table_model.h"
#include "editor/qt/wait_cursor.h"
#include "keycodes/serial_listing.h"
#include "logging/log_sinks.h"
#include "logging/program_version.h"
#include "logging/qt/qt_text.h"

namespace {
// The device the window works with follows the caption, so that two windows on two identical
// devices, or one on the virtual device, can be told apart.
QString mainWindowTitle(const std::string& connection = {}) {
    QString title = Tmainfrm::tr("Tapperdoon & Clunkel configuration tool %1[*]")
                        .arg(toQString(PROGRAM_VERSION));
    if (!connection.empty()) {
        title += QStringLiteral(" - ") + shownText(connection);
    }
    return title;
}
}  // namespace

Tmainfrm::Tmainfrm(ProgramState& state, MainWindowEffects& effects, std::string exeDir,
                   QWidget* parent)
    : QWidget(parent),
      state_(state),
      effects_(effects),
      exeDir_(std::move(exeDir)),
      commandModel_(new CommandTableModel(state_.editor, this)),
      stringModel_(new StringTableModel(state_.editor, this)),
      ui_(buildMainWindowControls(this, commandModel_, stringModel_)) {
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(mainWindowTitle());
    effects_.attachWindow(this, ui_.LabelStatus);
    effects_.setDeviceLostHandler([this] { showDeviceLost(); });

    ui_.MemoLog->clear();
    ui_.MemoLog->setMaximumBlockCount(static_cast<int>(maxLogPaneLines));
    connect(ui_.LogLevelChoice, &QComboBox::currentIndexChanged, &handlers_,
            [this] { showLogLevel(); });
    auto sink = std::make_unique<TCallbackLogSink>(
        LogLevel::DEBUG,
        [this](LogLevel level, std::string_view line) { showLogLine(level, line); });
    logSink_ = sink.get();
    logger().addSink(std::move(sink));

    state_.editor.restart([](ButtonConfig& config) { config.setActlist_count(ACTLIST_COUNT_MAX); });
    ui_.SpinEditCMDLstNo->setMinimum(0);
    showListCount();
    connectEditor();
    connectButtons();
    connectHistory();
    updateGUI();
}

Tmainfrm::~Tmainfrm() {
    if (logSink_ != nullptr) {
        logSink_->callback = nullptr;
    }
    effects_.setDeviceLostHandler({});
    effects_.detachWindow(this);
}

void Tmainfrm::connectEditor() {
    connect(ui_.gridact->selectionModel(), &QItemSelectionModel::currentChanged, &handlers_,
            [this] { updateFlags(); });
    for (int i = 0; i < static_cast<int>(ui_.flagItems.size()); ++i) {
        connect(ui_.flagItems[static_cast<std::size_t>(i)], &QCheckBox::clicked, &handlers_,
                [this, i] { CheckGroupFlagsItemClick(i); });
    }
    connect(ui_.SpinEditCMDLstNo, &QSpinBox::valueChanged, &handlers_, [this](int value) {
        // The box reports one typed number more than once; the device hears of it once.
        if (value == listShown_) {
            return;
        }
        WaitCursor busy;
        // A word the grid refused belonged to the list that was shown.
        ui_.gridact->dropEditor();
        state_.commands.listNumberChanged(value);
        updateGUI();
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
    connect(stringModel_, &StringTableModel::refused, ui_.LabelStatus, &QLabel::setText);
    editorChanges_ = state_.editor.subscribe([this](ConfigUpdate update) { followEditor(update); });
}

// A field edit already shows in its control, but the keyboard layout, through which strings and
// keys show, may have been that field.
void Tmainfrm::followEditor(ConfigUpdate update) {
    switch (update) {
        case ConfigUpdate::Field:
            // An accepted edit ends what a refused one said.
            ui_.LabelStatus->clear();
            commandModel_->refresh();
            stringModel_->refresh();
            break;
        case ConfigUpdate::Whole:
            showListCount();
            updateGUI();
            break;
        case ConfigUpdate::Restore: {
            // Only the editor changed: the list selector must not tell the device to switch
            // lists while it follows the new list count.
            const QSignalBlocker quiet(ui_.SpinEditCMDLstNo);
            showListCount();
            updateGUI();
            break;
        }
        case ConfigUpdate::FlashMark:
            break;
    }
    showEditState();
}

// The list selector offers 0 .. count - 1 (only 0 below 2).
void Tmainfrm::showListCount() {
    ui_.SpinEditCMDLstNo->setMaximum(highestListNumber(state_.editor.config().ACTLIST_COUNT));
}

void Tmainfrm::connectButtons() {
    // Every status text belongs to the latest action: an operation starts without one.
    const auto fresh = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            ui_.LabelStatus->clear();
            action();
        };
    };
    const auto busy = [this, fresh](void (MainCommands::*step)()) {
        return fresh([this, step] {
            WaitCursor wait;
            (state_.commands.*step)();
            // The steps after the one that met the vanished device said their own failures.
            if (state_.session.lost()) {
                showDeviceLost();
            }
        });
    };
    connect(ui_.ButtonLoadFromBtn, &QPushButton::clicked, &handlers_,
            busy(&MainCommands::loadFromBtn));
    connect(ui_.ButtonSaveToDevMem, &QPushButton::clicked, &handlers_,
            busy(&MainCommands::saveToDevMem));
    connect(ui_.ButtonWriteToBtnFlash, &QPushButton::clicked, &handlers_,
            busy(&MainCommands::writeToBtnFlash));
    connect(ui_.ButtonFactory, &QPushButton::clicked, &handlers_,
            busy(&MainCommands::factorySettings));
    connect(ui_.ButtonClearList, &QPushButton::clicked, &handlers_,
            fresh([this] { state_.commands.clearList(currentList()); }));
    connect(ui_.ButtonSaveToFile, &QPushButton::clicked, &handlers_, fresh([this] { saveFile(); }));
    connect(ui_.ButtonLoadfromfile, &QPushButton::clicked, &handlers_,
            fresh([this] { loadFile(); }));
    connect(ui_.ButtonShowSerialCMDs, &QPushButton::clicked, &handlers_,
            [this] { ButtonShowSerialCMDsClick(); });
    connect(ui_.ButtonPins, &QPushButton::clicked, &handlers_, [this] {
        QWidget* pins = pinsWindow_.get();
        showAndRaise(pins);
        pins->setFocus();
    });
    connect(ui_.ButtonShowSerTerm, &QPushButton::clicked, &handlers_,
            [this] { showAndRaise(terminalWindow_.get()); });
    connect(ui_.ButtonKeyProbTables, &QPushButton::clicked, &handlers_,
            [this] { showAndRaise(keyProbingWindow_.get()); });
    connect(ui_.ButtonReconnect, &QPushButton::clicked, &handlers_, fresh([this] { reconnect(); }));
    connect(ui_.ButtonBackups, &QPushButton::clicked, &handlers_, [this] { showBackups(); });
    connect(ui_.ActionQuit, &QAction::triggered, &handlers_, [this] { close(); });
    connect(ui_.ActionManual, &QAction::triggered, &handlers_, [this] { showManual(); });
    connect(ui_.ActionAbout, &QAction::triggered, &handlers_, [this] { showAbout(); });
}

void Tmainfrm::saveFile() {
    if (const auto file =
            saveConfigToFileFlow(state_.editor.config(), effects_, userTemplatesFolder())) {
        fileUsed(*file);
    }
}

void Tmainfrm::loadFile() {
    const auto apply = [this](const ButtonConfig& imported) { applyLoaded(imported); };
    if (const auto file =
            loadConfigFromFileFlow(state_.editor.config(), effects_, templatesFolder(exeDir_),
                                   userTemplatesFolder(), apply)) {
        fileUsed(*file);
    }
}

void Tmainfrm::applyLoaded(const ButtonConfig& imported) {
    state_.editor.edit("load file", ConfigUpdate::Whole,
                       [&imported](ButtonConfig& config) { config = imported; });
}

void Tmainfrm::toolMade(QWidget* window) {
    if (toolWindowMade_) {
        toolWindowMade_(window);
    }
}

void Tmainfrm::loadRecentFile(const std::string& file) {
    ui_.LabelStatus->clear();
    const std::filesystem::path path = pathFromUtf8(file);
    const auto apply = [this](const ButtonConfig& imported) { applyLoaded(imported); };
    if (loadConfigFileFlow(state_.editor.config(), effects_, path, apply)) {
        fileUsed(path);
        return;
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        recent_.remove(file);
        showRecentFiles();
    }
}

void Tmainfrm::fileUsed(const std::filesystem::path& file) {
    recent_.add(utf8Of(file));
    showRecentFiles();
}

void Tmainfrm::setRecentFiles(const std::vector<std::string>& files,
                              std::function<void(const std::vector<std::string>&)> keep) {
    recent_ = RecentFiles(files);
    keepRecent_ = std::move(keep);
    showRecentFiles();
}

void Tmainfrm::showRecentFiles() {
    QMenu* menu = ui_.MenuRecentFiles;
    menu->clear();
    const std::vector<std::string>& files = recent_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        QAction* action = menu->addAction(toQString(recentFileCaption(i, files[i])));
        action->setToolTip(toQString(files[i]));
        const std::string file = files[i];
        connect(action, &QAction::triggered, &handlers_, [this, file] { loadRecentFile(file); });
    }
    menu->setEnabled(!files.empty());
    if (keepRecent_) {
        keepRecent_(files);
    }
}

void Tmainfrm::connectHistory() {
    connect(ui_.ActionUndo, &QAction::triggered, &handlers_, [this] { state_.editor.undo(); });
    connect(ui_.ActionRedo, &QAction::triggered, &handlers_, [this] { state_.editor.redo(); });
    connect(ui_.ActionShowChanges, &QAction::triggered, &handlers_,
            [this] { showAndRaise(changesWindow()); });
    showEditState();
}

void Tmainfrm::showEditState() {
    const EditHistory& history = state_.editor.history();
    // A step's name is shown as it is: an '&' in it is no mnemonic.
    const auto caption = [](const QString& verb, const QString& verbWithStep, bool can,
                            const std::string& name) {
        return can ? verbWithStep.arg(shownText(name).replace('&', QStringLiteral("&&"))) : verb;
    };
    ui_.ActionUndo->setEnabled(history.canUndo());
    ui_.ActionUndo->setText(
        caption(tr("&Undo"), tr("&Undo %1"), history.canUndo(), history.undoName()));
    ui_.ActionRedo->setEnabled(history.canRedo());
    ui_.ActionRedo->setText(
        caption(tr("&Redo"), tr("&Redo %1"), history.canRedo(), history.redoName()));
    setWindowModified(state_.editor.unflashedChanges());
    updateFlags();
}

void Tmainfrm::showBackups() {
    if (backupsWindow_ == nullptr) {
        backupsWindow_ = new TFormBackups(state_.editor, state_.backups, this);
        toolMade(backupsWindow_);
    }
    showAndRaise(backupsWindow_);
}

TFormChanges* Tmainfrm::changesWindow() {
    if (changesWindow_ == nullptr) {
        changesWindow_ = new TFormChanges(state_.editor, this);
        toolMade(changesWindow_);
    }
    return changesWindow_;
}

void Tmainfrm::showChanges() {
    changesWindow()->exec();
}

void Tmainfrm::reconnect() {
    if (state_.editor.unflashedChanges() &&
        effects_.ask({.text = reconnectQuestion, .defaultAnswer = QuestionAnswer::No}) !=
            QuestionAnswer::Yes) {
        return;
    }
    if (reconnect_) {
        reconnect_();
    }
}

void Tmainfrm::showDeviceLost() {
    effects_.showStatus(deviceLostText(state_.session.portName()));
    enableDeviceOperations(false);
    setWindowTitle(mainWindowTitle(connectionText(state_.session)));
    ui_.ButtonReconnect->setFocus();
}

void Tmainfrm::enableDeviceOperations(bool enabled) {
    for (QPushButton* button : {ui_.ButtonLoadFromBtn, ui_.ButtonSaveToDevMem,
                                ui_.ButtonWriteToBtnFlash, ui_.ButtonFactory}) {
        button->setEnabled(enabled);
    }
}

void Tmainfrm::setConnectWindow(QWidget* window, std::function<void()> reconnect) {
    connectWindow_ = window;
    reconnect_ = std::move(reconnect);
    ui_.ButtonReconnect->setEnabled(static_cast<bool>(reconnect_));
}

void Tmainfrm::setLanguageChoice(const QString& stored, std::function<void(const QString&)> store) {
    for (QAction* action : ui_.LanguageMenu->actions()) {
        action->setChecked(action->data().toString() == stored);
        connect(action, &QAction::triggered, &handlers_, [this, action, store] {
            store(action->data().toString());
            QMessageBox::information(this, tr("Language"),
                                     tr("The windows speak the chosen language from the next "
                                        "start of the program on."));
        });
    }
}

void Tmainfrm::setPinsWindow(WindowOnDemand<QWidget> window) {
    pinsWindow_ = std::move(window);
    ui_.ButtonPins->setEnabled(pinsWindow_.available());
}

void Tmainfrm::setFollowWindow(WindowOnDemand<QWidget> window, QAction* followCheck) {
    ui_.MenuDevice->addSeparator();
    ui_.MenuDevice->addAction(followCheck);
    QAction* open = ui_.MenuDevice->addAction(tr("F&ollow application..."));
    open->setObjectName(QStringLiteral("ActionFollowWindow"));
    open->setToolTip(
        tr("The rules that choose the device's command list by the application in front"));
    connect(open, &QAction::triggered, &handlers_,
            [window]() mutable { showAndRaise(window.get()); });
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

bool Tmainfrm::FirstTimeUpdate() {
    WaitCursor busy;
    enableDeviceOperations(true);
    const bool read = state_.commands.firstTimeUpdate(currentList());
    setWindowTitle(mainWindowTitle(connectionText(state_.session)));
    return read;
}

void Tmainfrm::closeEvent(QCloseEvent* event) {
    WaitCursor busy;
    if (state_.commands.closeQuery([this] { showChanges(); })) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tmainfrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!splitChosen_) {
        splitChosen_ = true;
        chooseFirstSplit();
    }
}

void Tmainfrm::chooseFirstSplit() {
    QSplitter* splitter = ui_.MainSplitter;
    const int total = splitter->height() - 2 * splitter->handleWidth();
    const int strings = splitter->widget(1)->minimumSizeHint().height();
    const int log = splitter->widget(2)->minimumSizeHint().height();
    const int commands =
        std::min(splitter->widget(0)->sizeHint().height(), std::max(0, total - strings - log));
    const int rest = std::max(0, total - commands);
    const int stringsShare = std::clamp(rest / 2, strings, std::max(strings, rest - log));
    splitter->setSizes({commands, stringsShare, rest - stringsShare});
}

QByteArray Tmainfrm::splitState() const {
    return ui_.MainSplitter->saveState();
}

bool Tmainfrm::restoreSplitState(const QByteArray& state) {
    const bool restored = ui_.MainSplitter->restoreState(state);
    splitChosen_ = splitChosen_ || restored;
    return restored;
}

void Tmainfrm::updateGUI() {
    logger().logFmt(LogLevel::INFO, "updating GUI: action_count_used=%d  strLst_Count_used=%d",
                    state_.editor.config().ACTION_COUNT, state_.editor.config().strLst_Count);
    try {
        const QModelIndex current = ui_.gridact->currentIndex();
        listShown_ = currentList();
        commandModel_->setCurrentList(listShown_);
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

std::optional<Tmainfrm::DataCell> Tmainfrm::currentDataCell() const {
    const QModelIndex cell = ui_.gridact->currentIndex();
    if (!cell.isValid() || !CommandTableModel::isDataColumn(cell.column())) {
        return std::nullopt;
    }
    return DataCell{commandModel_->currentList(), cell.row(),
                    cell.column() - CommandTableModel::Data1Column};
}

void Tmainfrm::updateFlags() {
    const auto cell = currentDataCell();
    const FlagsView view =
        cell ? flagsForWord(state_.editor.config().lists[static_cast<std::size_t>(cell->list)]
                                                        [static_cast<std::size_t>(cell->command)],
                            cell->word)
             : FlagsView{};
    ui_.CheckGroupFlags->setEnabled(view.enabled);
    // A disabled group shows no ticks: they would belong to some other word.
    for (std::size_t i = 0; i < ui_.flagItems.size(); ++i) {
        ui_.flagItems[i]->setChecked(view.enabled && view.ticked[i]);
    }
}

void Tmainfrm::CheckGroupFlagsItemClick(int item) {
    const auto cell = currentDataCell();
    if (!cell) {
        return;
    }
    const bool ticked = ui_.flagItems[static_cast<std::size_t>(item)]->isChecked();
    state_.editor.edit(fmt::sprintf("flags of list %d command %d", currentList(), cell->command),
                       ConfigUpdate::Whole, [&cell, item, ticked](ButtonConfig& config) {
                           auto& word = config
                                            .lists[static_cast<std::size_t>(cell->list)]
                                                  [static_cast<std::size_t>(cell->command)]
                                            .data[static_cast<std::size_t>(cell->word)];
                           word = withFlag(word, item, ticked);
                       });
}

void Tmainfrm::ButtonShowSerialCMDsClick() {
    TFormSerialExplorer* listing = listingWindow_.get();
    if (listing == nullptr) {
        return;
    }
    listing->appendListing(serialCommandListing(state_.editor.config()));
    showAndRaise(listing);
}

void Tmainfrm::showLogLine(LogLevel level, std::string_view line) {
    if (ui_.MemoLog == nullptr) {
        return;
    }
    const std::string& text = logLines_.add(level, line);
    if (LogPaneLines::shows(logLevelShown(), level)) {
        ui_.MemoLog->appendPlainText(toQString(text));
    }
}

LogLevel Tmainfrm::logLevelShown() const {
    return logPaneChoices[static_cast<std::size_t>(ui_.LogLevelChoice->currentIndex())].level;
}

void Tmainfrm::showLogLevel() {
    QStringList shown;
    for (const std::string& line : logLines_.lines(logLevelShown())) {
        shown.push_back(toQString(line));
    }
    ui_.MemoLog->setPlainText(shown.join(QLatin1Char('\n')));
    ui_.MemoLog->moveCursor(QTextCursor::End);
}
