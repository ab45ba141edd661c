#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_update.h"
#include "editor/program_state.h"
#include "editor/qt/main_window_controls.h"
#include "editor/qt/main_window_effects.h"
#include "editor/qt/window_on_demand.h"
#include "editor/recent_files.h"
#include "keycodes/key_copy.h"
#include "logging/log_pane_lines.h"
#include "logging/logger.h"

class CommandTableModel;
class StringTableModel;
class TCallbackLogSink;
class TFormBackups;
class TFormChanges;
class TFormSerialExplorer;

// The main window: the command grid of one list, the flags of a keyboard word, the strings, the
// buttons of the device and file operations, and the log. It shows the program's state and
// follows its editor; it owns its widgets only.
// A session's log outgrows any pane; the log file has all of it.
inline constexpr std::size_t maxLogPaneLines = 20000;

class Tmainfrm : public QWidget {
    Q_OBJECT
  public:
    // Takes `effects` over for its status label and its boxes.
    Tmainfrm(ProgramState& state, MainWindowEffects& effects, std::string exeDir,
             QWidget* parent = nullptr);
    ~Tmainfrm() override;

    // Shows the configuration as the editor holds it, in the list the selector names.
    void updateGUI();
    // Shows what writing would change on the device; returns when the user has seen it.
    void showChanges();
    // Opens the connect window in this window's stead: how the program starts.
    void FormActivate();
    // The first exchange after the connect window has accepted a device; whether the window
    // shows the configuration read from it.
    bool FirstTimeUpdate();

    // The windows the buttons open; each may be left unset, and each but the connect window may
    // be made when it is first opened.
    void setListingWindow(WindowOnDemand<TFormSerialExplorer> window) { listingWindow_ = window; }
    // `reconnect` starts a new search; the window it shows reports back through FirstTimeUpdate.
    void setConnectWindow(QWidget* window, std::function<void()> reconnect = {});
    void setPinsWindow(WindowOnDemand<QWidget> window);
    // Help > Language: ticks `stored` (empty: the system's language) and hands each choice to
    // `store`, for the next start.
    void setLanguageChoice(const QString& stored, std::function<void(const QString&)> store);
    void setTerminalWindow(WindowOnDemand<QWidget> window);
    void setKeyProbingWindow(WindowOnDemand<QWidget> window);
    // The files File > Recent files offers; `keep` is told each time the list changes.
    void setRecentFiles(const std::vector<std::string>& files,
                        std::function<void(const std::vector<std::string>&)> keep = {});
    const RecentFiles& recentFiles() const { return recent_; }
    // Told of each tool window this window makes, so that it can be placed beside it.
    void setToolWindowMade(std::function<void(QWidget*)> made) {
        toolWindowMade_ = std::move(made);
    }
    // The grids' area on the screen, which tool windows should leave free.
    QRect gridsOnScreen() const;

    // How the commands, the strings and the log share the window's height, as kept between runs.
    QByteArray splitState() const;
    // False when `state` is not one this window made; the panes then keep their first split.
    bool restoreSplitState(const QByteArray& state);
    // Puts following the application in front into the Device menu: its check and the entry
    // that opens its window.
    void setFollowWindow(WindowOnDemand<QWidget> window, QAction* followCheck);

    int currentList() const;
    // The command grid's current cell, for the key probing window.
    std::optional<CommandCell> currentCommandCell() const;
    void setCurrentCommandCell(CommandCell cell);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // A data word of the command grid: which list, command and word.
    struct DataCell {
        int list = 0;
        int command = 0;
        int word = 0;
    };

    void connectEditor();
    void connectButtons();
    void connectHistory();
    void followEditor(ConfigUpdate update);
    void showListCount();
    // The first split gives the commands a full list's rows and the others share the rest.
    void chooseFirstSplit();
    void showEditState();
    void showBackups();
    void saveFile();
    void loadFile();
    void loadRecentFile(const std::string& file);
    // A file loaded or saved becomes the newest of the recent files.
    void fileUsed(const std::filesystem::path& file);
    void showRecentFiles();
    void showManual();
    void showAbout();
    // Tells of a tool window this window has just made.
    void toolMade(QWidget* window);
    // A configuration read from a file replaces the editor's, as one step of the history.
    void applyLoaded(const ButtonConfig& imported);
    TFormChanges* changesWindow();
    void reconnect();
    // Once the device vanished: the status names its port, the device operations wait for a
    // reconnect, and Reconnect has the focus.
    void showDeviceLost();
    void enableDeviceOperations(bool enabled);

    void CheckGroupFlagsItemClick(int item);
    void ButtonShowSerialCMDsClick();
    void updateFlags();
    std::optional<DataCell> currentDataCell() const;
    void showLogLine(LogLevel level, std::string_view line);
    void showLogLevel();
    LogLevel logLevelShown() const;

    ProgramState& state_;
    MainWindowEffects& effects_;
    std::string exeDir_;
    int listShown_ = -1;
    bool splitChosen_ = false;
    CommandTableModel* commandModel_ = nullptr;
    StringTableModel* stringModel_ = nullptr;
    MainWindowControls ui_;
    TCallbackLogSink* logSink_ = nullptr;  // owned by the logger
    LogPaneLines logLines_{maxLogPaneLines};
    TFormChanges* changesWindow_ = nullptr;
    TFormBackups* backupsWindow_ = nullptr;
    WindowOnDemand<TFormSerialExplorer> listingWindow_;
    QWidget* connectWindow_ = nullptr;
    std::function<void()> reconnect_;
    WindowOnDemand<QWidget> pinsWindow_;
    WindowOnDemand<QWidget> terminalWindow_;
    WindowOnDemand<QWidget> keyProbingWindow_;
    QWidget* manualWindow_ = nullptr;
    RecentFiles recent_;
    std::function<void(const std::vector<std::string>&)> keepRecent_;
    std::function<void(QWidget*)> toolWindowMade_;
    ConfigEditor::Subscription editorChanges_;
    // The context of the connections whose handlers use this window: it goes first, so that
    // nothing its widgets do while they go reaches a window already taken apart.
    QObject handlers_;
};
