#pragma once

#include <functional>

#include "config/button_config.h"
#include "device/device_backup.h"
#include "device/device_effects.h"
#include "device/device_protocol.h"
#include "editor/config_editor.h"

// The main window's buttons as sequences of device operations and questions. Every step reports
// for itself on the status line, with the reason of a failure; a sequence goes on after a failed
// step, except a flash after a failed write. Each change of the editor's content goes
// through the editor under the name of what caused it, and the windows follow it from there.
// Whatever replaces the device's configuration is preceded by its backup; a backup that fails
// stops it unless the user chooses to go on.
// The status after a flash whose write failed, with the write's reason.
inline constexpr UiText NOT_FLASHED_STATUS =
    TAPPER_TEMPLATE("Device", "Not flashed: the configuration could not be written: %1");

class MainCommands {
  public:
    MainCommands(ConfigEditor& editor, DeviceProtocol& protocol, DeviceEffects& effects,
                 DeviceBackup& backup)
        : editor_(editor), protocol_(protocol), effects_(effects), backup_(backup) {}

    void loadFromBtn();
    void saveToDevMem();
    void writeToBtnFlash();
    void factorySettings();
    void clearList(int listNumber);
    void listNumberChanged(int listNumber);
    // Whether the device's configuration was read.
    bool firstTimeUpdate(int listNumber);
    // True when the window may close; asks first when there are unflashed changes, and runs
    // `showChanges` (which returns once the user has seen them) when asked to.
    bool closeQuery(const std::function<void()>& showChanges);

  private:
    // Reads the device into the editor as one step.
    // Shows the outcome's status; whether the operation succeeded.
    bool report(const ProtocolOutcome& outcome);
    bool readIntoEditor(const char* stepName);
    // Writes, reads back and flashes. False when it stopped before flashing: for want of a
    // backup, or because the write failed. `announce` shows the success in a box besides the
    // status.
    bool flashEditor(bool announce);

    bool readBefore_ = false;
    ConfigEditor& editor_;
    DeviceProtocol& protocol_;
    DeviceEffects& effects_;
    DeviceBackup& backup_;
};
