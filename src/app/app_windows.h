#pragma once

#include <string>
#include <vector>

#include "config/button_config.h"
#include "device/connectform.h"
#include "device/device_session.h"
#include "device/frmserial.h"
#include "keycodes/keytables.h"
#include "keycodes/main_window_key_host.h"
#include "ui/frmpins.h"
#include "ui/frmserialexplorer.h"
#include "ui/mainform.h"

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
