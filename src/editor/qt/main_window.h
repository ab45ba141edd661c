#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/backup_store.h"
#include "config/button_config.h"
#include "device/device_backup.h"
#include "device/device_protocol.h"
#include "device/device_session.h"
#include "editor/config_editor.h"
#include "editor/main_commands.h"
#include "editor/qt/main_window_controls.h"
#include "editor/qt/main_window_effects.h"
#include "editor/qt/window_on_demand.h"
#include "keycodes/key_copy.h"
#include "logging/logger.h"

class CommandTableModel;
class StringTableModel;
class TCallbackLogSink;
class TFormBackups;
class TFormChanges;
class TFormSerialExplorer;

// The main window: the command grid of one list, the flags of a keyboard word, the strings, the
// buttons of the device and file operations, and the log.
class Tmainfrm : public QWidget, public MainWindowView {
    Q_OBJECT
  public:
    Tmainfrm(ButtonConfig& config, DeviceSession& session, std::string exeDir,
             QWidget* parent = nullptr);
    ~Tmainfrm() override;

    void updateGUI() override;
    void pinsToGrid() override;
    void listCountChanged(int count) override;
    void showChanges() override;
    // Opens the connect window in this window's stead: how the program starts.
    void FormActivate();
    // The first exchange after the connect window has accepted a device.
    void FirstTimeUpdate();

    // The windows the buttons open; each may be left unset, and each but the connect window may
    // be made when it is first opened.
    void setListingWindow(WindowOnDemand<TFormSerialExplorer> window) { listingWindow_ = window; }
    // `reconnect` starts a new search; the window it shows reports back through FirstTimeUpdate.
    void setConnectWindow(QWidget* window, std::function<void()> reconnect = {});
    // `pinsToGrid` fills the pins window once it is made.
    void setPinsWindow(WindowOnDemand<QWidget> window, std::function<void()> pinsToGrid);
    void setTerminalWindow(WindowOnDemand<QWidget> window);
    void setKeyProbingWindow(WindowOnDemand<QWidget> window);

    ConfigEditor& configEditor() { return editor_; }
    DeviceProtocol& protocol() { return protocol_; }
    MainWindowEffects& effects() { return effects_; }
    DeviceBackup& deviceBackup() { return deviceBackup_; }
    int currentList() const;
    // The command grid's current cell, for the key probing window.
    std::optional<CommandCell> currentCommandCell() const;
    void setCurrentCommandCell(CommandCell cell);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void connectEditor();
    void connectButtons();
    void connectHistory();
    void showEditState();
    void restoreFromHistory(bool undo);
    void changeEditorOnly(const std::function<bool()>& change);
    void showBackups();
    TFormChanges* changesWindow();
    void reconnect();

    void CheckGroupFlagsItemClick(int item);
    void ButtonShowSerialCMDsClick();
    void updateFlags();
    Action* currentDataCell(int& dataIndex) const;
    void showLogLine(LogLevel level, std::string_view line);

    ButtonConfig& config_;
    DeviceSession& session_;
    std::string exeDir_;
    ConfigEditor editor_;
    MainWindowEffects effects_;
    DeviceProtocol protocol_;
    BackupStore backups_;
    DeviceBackup deviceBackup_;
    MainCommands commands_;
    CommandTableModel* commandModel_ = nullptr;
    StringTableModel* stringModel_ = nullptr;
    MainWindowControls ui_;
    TCallbackLogSink* logSink_ = nullptr;  // owned by the logger
    TFormChanges* changesWindow_ = nullptr;
    TFormBackups* backupsWindow_ = nullptr;
    WindowOnDemand<TFormSerialExplorer> listingWindow_;
    QWidget* connectWindow_ = nullptr;
    std::function<void()> reconnect_;
    WindowOnDemand<QWidget> pinsWindow_;
    std::function<void()> pinsToGrid_;
    WindowOnDemand<QWidget> terminalWindow_;
    WindowOnDemand<QWidget> keyProbingWindow_;
};
