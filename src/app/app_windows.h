#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/stray_click_filter.h"
#include "device/qt/connect_window.h"
#include "device/qt/serial_terminal_window.h"
#include "editor/program_state.h"
#include "editor/qt/backups_window.h"
#include "editor/qt/changes_window.h"
#include "editor/qt/listing_window.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_effects.h"
#include "editor/qt/main_window_key_host.h"
#include "editor/qt/manual_window.h"
#include "editor/qt/pin_window.h"
#include "editor/qt/window_places.h"
#include "follow/qt/follow_controller.h"
#include "follow/qt/follow_window.h"
#include "keycodes/qt/key_probing_window.h"

// The program's state and its windows, wired to each other. The state is made first and each
// window is handed what it shows of it; the connect window is made at start, the main window
// while the first search waits for the device, the others when they are first opened. All go in the
// reverse order of the members, the windows before the state they show. Every window is made here.
struct AppWindows {
    AppWindows(const std::string& exeDir, const std::vector<std::string>& args);
    // Opens the connect window; the main window is shown once a device has been accepted.
    void start();
    // Told after each device accepted whether the main window shows what was read from it.
    std::function<void(bool read)> mainWindowFilled;
    // Made when first asked for.
    Tmainfrm& mainWindow();

    MainWindowEffects effects;
    ProgramState state;
    WindowPlaces places;
    // Switches the device's list as the window in front changes; its Follow check (the
    // followAction) belongs in the Device menu too.
    FollowController follow;
    TFormConnect formConnect;
    StrayClickFilter strayClicks;
    std::unique_ptr<Tmainfrm> mainfrm;
    std::unique_ptr<MainWindowKeyHost> keyHost;
    std::unique_ptr<TFormSerial> formSerial;
    std::unique_ptr<TFormKeyTbls> formKeyTbls;
    std::unique_ptr<TFormPins> formPins;
    std::unique_ptr<TFormSerialExplorer> formSerialExplorer;
    std::unique_ptr<TFormFollow> formFollow;
    // Shown over the main window, as its dialogs.
    std::unique_ptr<TFormBackups> formBackups;
    std::unique_ptr<TFormChanges> formChanges;
    std::unique_ptr<ManualWindow> manual;

  private:
    std::string exeDir_;
    MainWindowLinks mainWindowLinks();
    // The windows of the device and of the keys, and those over the editor.
    void linkToolWindows(MainWindowLinks& links);
    void linkEditorWindows(MainWindowLinks& links);
    void searchAgain();
    void deviceAccepted();
    // The program ends when the main window closes, whatever else is still open; each window
    // remembers its place.
    template <typename Window>
    Window* made(std::unique_ptr<Window>& slot, std::unique_ptr<Window> window);
};
