/*
 * Builds the main window around a ProgramState. It restarts the editor with a configuration, lays
 * out the menus and parts, and binds the window's commands to handlers through actions_. Device,
 * file, window and edit handlers call into MainCommands, the editor and the file flows. A
 * subscription to the editor keeps the undo and redo captions, the enabled commands and the
 * modified mark current after each change. Device loss, whether reported through effects_ or found
 * after a device step, updates the status, the title and the focus, and closing the window asks
 * MainCommands whether to proceed.
 */
#include "editor/qt/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "config/file_flows.h"
#include "config/path_text.h"
#include "config/template_folders.h"
#include "device/connection_text.h"
#include "editor/command_edit.h"
#include "editor/qt/changes_window.h"
#include "editor/qt/commands_part.h"
#include "editor/qt/language_menu.h"
#include "editor/qt/listing_window.h"
#include "editor/qt/main_window_menus.h"
#include "editor/qt/recent_files_menu.h"
#include "editor/qt/show_and_raise.h"
#include "editor/qt/strings_part.h"
#include "editor/qt/wait_cursor.h"
#include "keycodes/serial_listing.h"
#include "logging/program_version.h"
#include "logging/qt/qt_text.h"

namespace {
// The device the window works with follows the caption, so that two windows on two identical
// devices, or one on the virtual device, can be told apart.
QString mainWindowTitle(const std::string& connection = {}) {
    // [*] is Qt's placeholder for the modified mark that setWindowModified shows or hides.
    QString title = Tmainfrm::tr("Tapperdoon & Clunkel configuration tool %1[*]")
                        .arg(toQString(PROGRAM_VERSION));
    if (!connection.empty()) {
        title += QStringLiteral(" - ") + shownText(connection);
    }
    return title;
}
}  // namespace

Tmainfrm::Tmainfrm(ProgramState& state, MainWindowEffects& effects, std::string exeDir,
                   MainWindowLinks links, QWidget* parent)
    : QWidget(parent),
      state_(state),
      effects_(effects),
      exeDir_(std::move(exeDir)),
      links_(std::move(links)),
      actions_(this) {
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(mainWindowTitle());
    // The editor starts over with a configuration whose list count is ACTLIST_COUNT_MAX, before
    // arrange builds the parts that read it.
    state_.editor.restart([](ButtonConfig& config) { config.setActlist_count(ACTLIST_COUNT_MAX); });
    const MainWindowMenus menus = buildMainWindowMenus(actions_, links_.followCheck, this);
    arrange(menus);
    recent_ = new RecentFilesMenu(menus.recentFiles, links_.recentFiles, links_.keepRecentFiles);
    // With handlers_ as the context, this connection is cut when handlers_ goes, before the
    // window's widgets are taken apart.
    connect(recent_, &RecentFilesMenu::chosen, &handlers_,
            [this](const std::string& file) { loadRecentFile(file); });
    addLanguageMenu(menus.help, links_.storedLanguage, links_.storeLanguage, this);
    // From here on, the effects' status texts and boxes go to this window; the destructor detaches
    // it again.
    effects_.attachWindow(this, status_);
    effects_.setDeviceLostHandler([this] { showDeviceLost(); });
    connect(commands_, &CommandsPart::refused, status_, &QLabel::setText);
    connect(strings_, &StringsPart::refused, status_, &QLabel::setText);
    bindDeviceCommands();
    bindFileCommands();
    bindWindowCommands();
    bindEditCommands();
    editorChanges_ = state_.editor.subscribe([this](ConfigUpdate update) { followEditor(update); });
    // The first showing is done by hand here rather than waiting for an editor change.
    commands_->showConfig();
    showEditState();
}

Tmainfrm::~Tmainfrm() {
    // Cleared first, so a device loss reported while the window goes no longer reaches
    // showDeviceLost.
    effects_.setDeviceLostHandler({});
    effects_.detachWindow(this);
}

void Tmainfrm::bindFresh(WindowCommand command, std::function<void()> handler) {
    // The wrapper clears the status before running the handler, so a message left by an earlier
    // command never stays beside a new one's.
    actions_.bind(command, [this, handler = std::move(handler)] {
        status_->clear();
        handler();
    });
}

void Tmainfrm::bindDeviceCommands() {
    // Wraps a MainCommands member pointer so that the four device commands share the wait cursor
    // and the loss check.
    const auto device = [this](WindowCommand command, void (MainCommands::*step)()) {
        bindFresh(command, [this, step] {
            WaitCursor wait;
            (state_.commands.*step)();
            // The steps after the one that met the vanished device said their own failures.
            if (state_.session.lost()) {
                // Checked once after the whole step, so the loss is shown once and not for each
                // failing sub-step.
                showDeviceLost();
            }
        });
    };
    device(WindowCommand::LoadFromBtn, &MainCommands::loadFromBtn);
    device(WindowCommand::SaveToDevMem, &MainCommands::saveToDevMem);
    device(WindowCommand::WriteToBtnFlash, &MainCommands::writeToBtnFlash);
    device(WindowCommand::Factory, &MainCommands::factorySettings);
    // Reconnect gets a handler here only when a reconnect callback is linked.
    if (links_.reconnect) {
        bindFresh(WindowCommand::Reconnect, [this] { reconnect(); });
    }
}

void Tmainfrm::bindFileCommands() {
    bindFresh(WindowCommand::SaveFile, [this] { saveFile(); });
    bindFresh(WindowCommand::LoadFile, [this] { loadFile(); });
    if (links_.listing.available()) {
        // Listing and Quit are bound without bindFresh, so the status line keeps its last message.
        actions_.bind(WindowCommand::ShowSerialCMDs, [this] { showListing(); });
    }
    actions_.bind(WindowCommand::Quit, [this] { close(); });
}

void Tmainfrm::bindWindow(WindowCommand command, WindowOnDemand<QWidget> window) {
    if (window.available()) {
        // A command whose window is not available is left unbound.
        actions_.bind(command, [window]() mutable { showAndRaise(window.get()); });
    }
}

void Tmainfrm::bindWindowCommands() {
    bindWindow(WindowCommand::ShowSerTerm, links_.terminal);
    bindWindow(WindowCommand::KeyProbTables, links_.keyProbing);
    bindWindow(WindowCommand::Backups, links_.backups);
    bindWindow(WindowCommand::Manual, links_.manual);
    bindWindow(WindowCommand::FollowWindow, links_.follow);
    if (links_.pins.available()) {
        actions_.bind(WindowCommand::Pins, [this] {
            QWidget* pins = links_.pins.get();
            showAndRaise(pins);
            // Unlike the other windows, the pins window also takes the keyboard focus once it is
            // raised.
            pins->setFocus();
        });
    }
    actions_.bind(WindowCommand::About, [this] { showAbout(); });
}

void Tmainfrm::bindEditCommands() {
    actions_.bind(WindowCommand::Undo, [this] { state_.editor.undo(); });
    actions_.bind(WindowCommand::Redo, [this] { state_.editor.redo(); });
    if (links_.changes.available()) {
        actions_.bind(WindowCommand::ShowChanges, [this] { showAndRaise(links_.changes.get()); });
    }
    // The list comes from the commands part at the moment the command runs, not when it was bound.
    bindFresh(WindowCommand::ClearList,
              [this] { state_.commands.clearList(commands_->currentList()); });
}

void Tmainfrm::refreshCommands() {
    const EditHistory& history = state_.editor.history();
    // The device counts as ready while the session is not lost; undo and redo follow the history.
    actions_.refresh({.deviceReady = !state_.session.lost(),
                      .canUndo = history.canUndo(),
                      .canRedo = history.canRedo()});
}

void Tmainfrm::followEditor(ConfigUpdate update) {
    if (update == ConfigUpdate::Field) {
        // An accepted edit ends what a refused one said.
        status_->clear();
    }
    // Every update, whether Field or not, refreshes the captions, the enabled commands and the
    // modified mark.
    showEditState();
}

void Tmainfrm::showEditState() {
    const EditHistory& history = state_.editor.history();
    // A step's name is shown as it is: an '&' in it is no mnemonic.
    const auto caption = [](const QString& verb, const QString& verbWithStep, bool can,
                            const std::string& name) {
        // For a step named "Drag & drop", Undo reads "&Undo Drag && drop", which shows one literal
        // '&' and keeps U as the mnemonic.
        return can ? verbWithStep.arg(shownText(name).replace('&', QStringLiteral("&&"))) : verb;
    };
    actions_.action(WindowCommand::Undo)
        ->setText(caption(tr("&Undo"), tr("&Undo %1"), history.canUndo(), history.undoName()));
    actions_.action(WindowCommand::Redo)
        ->setText(caption(tr("&Redo"), tr("&Redo %1"), history.canRedo(), history.redoName()));
    refreshCommands();
    // The title's [*] shows while the editor holds changes that are not yet flashed.
    setWindowModified(state_.editor.unflashedChanges());
}

void Tmainfrm::saveFile() {
    if (const auto file =
            saveConfigToFileFlow(state_.editor.config(), effects_, userTemplatesFolder())) {
        // When the flow gives no file, the recent list stays as it was.
        recent_->used(utf8Of(*file));
    }
}

void Tmainfrm::loadFile() {
    const auto apply = [this](const ButtonConfig& imported) { applyLoaded(imported); };
    // The flow offers both the program's template folder and the user's, and passes what it
    // imports to apply.
    if (const auto file =
            loadConfigFromFileFlow(state_.editor.config(), effects_, templatesFolder(exeDir_),
                                   userTemplatesFolder(), apply)) {
        recent_->used(utf8Of(*file));
    }
}

void Tmainfrm::loadRecentFile(const std::string& file) {
    // Cleared by hand, because recent-file choices do not pass through bindFresh.
    status_->clear();
    const std::filesystem::path path = pathFromUtf8(file);
    const auto apply = [this](const ButtonConfig& imported) { applyLoaded(imported); };
    if (loadConfigFileFlow(state_.editor.config(), effects_, path, apply)) {
        recent_->used(file);
        return;
    }
    std::error_code error;
    // Only a file that cannot be found leaves the recent list; one that exists but failed to load
    // stays. This overload reports errors through `error` instead of throwing and returns false
    // then, so a file whose check fails is dropped too.
    if (!std::filesystem::exists(path, error)) {
        recent_->gone(file);
    }
}

void Tmainfrm::applyLoaded(const ButtonConfig& imported) {
    // Replacing the whole configuration inside one edit makes the load a single undoable step
    // named "load file", announced to subscribers as a Whole update.
    state_.editor.edit("load file", ConfigUpdate::Whole,
                       [&imported](ButtonConfig& config) { config = imported; });
}

void Tmainfrm::showListing() {
    TFormSerialExplorer* listing = links_.listing.get();
    // Each call appends a fresh listing of the current configuration below the earlier ones
    // instead of replacing them.
    listing->appendListing(serialCommandListing(state_.editor.config()));
    showAndRaise(listing);
}

void Tmainfrm::showChanges() {
    if (links_.changes.available()) {
        // Runs the changes window modally; closeQuery receives this as its way to show the pending
        // changes.
        links_.changes.get()->exec();
    }
}

void Tmainfrm::reconnect() {
    // The question is asked only when unflashed changes exist; its default answer is No, and any
    // answer but Yes cancels the reconnect.
    if (state_.editor.unflashedChanges() &&
        effects_.ask({.text = reconnectQuestion, .defaultAnswer = QuestionAnswer::No}) !=
            QuestionAnswer::Yes) {
        return;
    }
    links_.reconnect();
}

void Tmainfrm::showDeviceLost() {
    effects_.showStatus(deviceLostText(state_.session.portName()));
    refreshCommands();
    // The title now names the connection as connectionText describes it.
    setWindowTitle(mainWindowTitle(connectionText(state_.session)));
    // Once the event that met the loss is done: the list box, say, takes the focus back while
    // it finishes handling its Enter.
    if (auto* button = findChild<QWidget*>(QStringLiteral("ButtonReconnect"))) {
        // A zero-time single shot runs after the current event finishes; tied to the button, it is
        // dropped if the button goes first.
        QTimer::singleShot(0, button, [button] { button->setFocus(Qt::OtherFocusReason); });
    }
}

bool Tmainfrm::FirstTimeUpdate() {
    WaitCursor busy;
    // Reads the device for the list the commands part shows, then refreshes the enabled commands
    // and puts the connection in the title.
    const bool read = state_.commands.firstTimeUpdate(commands_->currentList());
    refreshCommands();
    setWindowTitle(mainWindowTitle(connectionText(state_.session)));
    return read;
}

void Tmainfrm::closeEvent(QCloseEvent* event) {
    WaitCursor busy;
    // closeQuery decides whether the close goes ahead; a refused close is ignored, so the window
    // stays open.
    if (state_.commands.closeQuery([this] { showChanges(); })) {
        event->accept();
    } else {
        event->ignore();
    }
}
