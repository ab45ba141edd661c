#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/button_config.h"
#include "device/device_session.h"
#include "device/qt/connect_window.h"
#include "device/qt/serial_terminal_window.h"
#include "editor/qt/listing_window.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_key_host.h"
#include "editor/qt/pin_window.h"
#include "keycodes/qt/key_probing_window.h"

// The program's windows, wired to each other. The main and connect windows are made at start,
// the others when they are first opened; all are destroyed in the reverse order of the members.
struct AppWindows {
    AppWindows(ButtonConfig& config, DeviceSession& session, const std::string& exeDir,
               const std::vector<std::string>& args);
    // Opens the connect window; the main window is shown once a device has been accepted.
    void start() { mainfrm.FormActivate(); }

    Tmainfrm mainfrm;
    TFormConnect formConnect;
    MainWindowKeyHost keyHost;
    std::unique_ptr<TFormSerial> formSerial;
    std::unique_ptr<TFormKeyTbls> formKeyTbls;
    std::unique_ptr<TFormPins> formPins;
    std::unique_ptr<TFormSerialExplorer> formSerialExplorer;

  private:
    void makeOnDemand(ButtonConfig& config, DeviceSession& session);
};
