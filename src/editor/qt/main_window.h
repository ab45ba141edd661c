#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/program_state.h"
#include "editor/qt/command_actions.h"
#include "editor/qt/main_window_effects.h"
#include "editor/qt/main_window_links.h"
#include "editor/qt/main_window_size.h"
#include "keycodes/key_copy.h"

class CommandsPart;
class QLabel;
class QSplitter;
class RecentFilesMenu;
class StringsPart;
struct MainWindowMenus;

// The main window: the status line above the commands, the strings and the log, with the
// buttons and menus of the program's commands. It arranges its parts, runs its commands and
// shows what they say; the parts follow the editor themselves.
class Tmainfrm : public QWidget {
    Q_OBJECT
  public:
    // Takes `effects` over for its status label and its boxes.
    Tmainfrm(ProgramState& state, MainWindowEffects& effects, std::string exeDir,
             MainWindowLinks links = {}, QWidget* parent = nullptr);
    ~Tmainfrm() override;

    // The first exchange after the connect window has accepted a device; whether the window
    // shows the configuration read from it.
    bool FirstTimeUpdate();

    // The grids' area on the screen, which tool windows should leave free.
    QRect gridsOnScreen() const;
    // How the commands, the strings and the log share the window's height, as kept between runs.
    QByteArray splitState() const;
    // False when `state` is not one this window made; the panes then keep their first split.
    bool restoreSplitState(const QByteArray& state);

    CommandsPart& commands() const { return *commands_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void arrange(const MainWindowMenus& menus);
    QWidget* buildCommandsPane();
    // The first split gives the commands a full list's rows and the others share the rest.
    void chooseFirstSplit();
    void fitToScreen();

    void bindDeviceCommands();
    void bindFileCommands();
    void bindWindowCommands();
    void bindEditCommands();
    // Binds a command that starts with an empty status line: every status text belongs to the
    // latest action.
    void bindFresh(WindowCommand command, std::function<void()> handler);
    void bindWindow(WindowCommand command, WindowOnDemand<QWidget> window);
    void refreshCommands();

    void followEditor(ConfigUpdate update);
    void showEditState();
    void saveFile();
    void loadFile();
    void loadRecentFile(const std::string& file);
    // A configuration read from a file replaces the editor's, as one step of the history.
    void applyLoaded(const ButtonConfig& imported);
    void showListing();
    void showChanges();
    void showAbout();
    void reconnect();
    // Once the device vanished: the status names its port, the device operations wait for a
    // reconnect, and Reconnect has the focus.
    void showDeviceLost();

    ProgramState& state_;
    MainWindowEffects& effects_;
    std::string exeDir_;
    MainWindowLinks links_;
    CommandActions actions_;
    QLabel* status_ = nullptr;
    CommandsPart* commands_ = nullptr;
    StringsPart* strings_ = nullptr;
    QSplitter* splitter_ = nullptr;
    RecentFilesMenu* recent_ = nullptr;
    bool splitChosen_ = false;
    ConfigEditor::Subscription editorChanges_;
    // The context of the connections whose handlers use this window: it goes first, so that
    // nothing its widgets do while they go reaches a window already taken apart.
    QObject handlers_;
};
