#pragma once

#include <string>
#include <vector>

#include "config/button_config.h"
#include "device/qt/connect_window.h"
#include "device/device_session.h"
#include "device/qt/serial_terminal_window.h"
#include "keycodes/qt/key_probing_window.h"
#include "editor/qt/main_window_key_host.h"
#include "editor/qt/pin_window.h"
#include "editor/qt/listing_window.h"
#include "editor/qt/main_window.h"

// The program's windows, created once in this order and wired to each other; they are destroyed
// in the reverse order.
struct AppWindows {
    AppWindows(ButtonConfig& config, DeviceSession& session, const std::string& exeDir,
               const std::vector<std::string>& args);

    Tmainfrm mainfrm;
    TFormSerial formSerial;
    TFormConnect formConnect;
    MainWindowKeyHost keyHost;
    TFormKeyTbls formKeyTbls;
    TFormPins formPins;
    TFormSerialExplorer formSerialExplorer;
};
