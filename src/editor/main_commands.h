#pragma once

#include "config/button_config.h"
#include "device/device_backup.h"
#include "device/device_effects.h"
#include "device/device_protocol.h"
#include "editor/config_editor.h"

// What the main window's sequences need of the windows.
class MainWindowView {
  public:
    virtual ~MainWindowView() = default;
    virtual void updateGUI() = 0;
    // The pin window's PinsToGrid, after every read of the configuration.
    virtual void pinsToGrid() = 0;
    // The list number selector offers 0 .. count - 1 (only 0 below 2).
    virtual void listCountChanged(int count) = 0;
    // Shows what writing would change on the device; returns when the user has seen it.
    virtual void showChanges() = 0;
};

// The main window's buttons as sequences of device operations, questions and refreshes. Every
// step reports for itself; a sequence goes on after a failed step. Each change of the editor's
// content is committed to the editor's history under the name of what caused it. Whatever
// replaces the device's configuration is preceded by its backup; a backup that fails stops it
// unless the user chooses to go on.
class MainCommands : private ButtonConfigObserver {
  public:
    // Becomes the observer of the editor's configuration for as long as it lives.
    MainCommands(ConfigEditor& editor, DeviceProtocol& protocol, DeviceEffects& effects,
                 MainWindowView& view, DeviceBackup& backup);
    ~MainCommands() override;
    MainCommands(const MainCommands&) = delete;
    MainCommands& operator=(const MainCommands&) = delete;

    void loadFromBtn();
    void saveToDevMem();
    void writeToBtnFlash();
    void factorySettings();
    void clearList(int listNumber);
    void listNumberChanged(int listNumber);
    void firstTimeUpdate(int listNumber);
    // True when the window may close; asks first when there are unflashed changes.
    bool closeQuery();

  private:
    void actlistCountChanged(int count) override { view_.listCountChanged(count); }
    void listCleared(int) override {}
    // Reads the device into the editor as one step.
    bool readIntoEditor(const char* stepName);
    // False when it stopped before writing for want of a backup.
    bool flashEditor();

    bool readBefore_ = false;
    ConfigEditor& editor_;
    ButtonConfig& config_;
    DeviceProtocol& protocol_;
    DeviceEffects& effects_;
    MainWindowView& view_;
    DeviceBackup& backup_;
};
