#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/button_config.h"
#include "console_effects.h"
#include "device/connect_options.h"
#include "device/device_session.h"

// Searches as the connect window does and keeps the accepted device's session. Throws
// CtlFailure when no device is found or its firmware is too old.
std::unique_ptr<DeviceSession> connectDevice(const SearchPlan& plan, ConsoleEffects& effects,
                                             bool skipVersionCheck);

// Reads the device's configuration ("o;"); throws CtlFailure.
ButtonConfig readDevice(DeviceSession& session, ConsoleEffects& effects);

// Writes `cfg` into working memory ("i;"), reads it back and compares; sends "s;" only after a
// good comparison and when `flash` asks for it. Throws CtlFailure naming the differences.
void writeDevice(DeviceSession& session, ConsoleEffects& effects, const ButtonConfig& cfg,
                 bool flash);

void flashDevice(DeviceSession& session, ConsoleEffects& effects);

// Asks first; a No changes nothing and throws CtlFailure.
void factoryResetDevice(DeviceSession& session, ConsoleEffects& effects);

// What one port answered to "h;".
struct PortProbe {
    std::string port;
    bool opened = false;
    std::string openError;
    bool found = false;
    std::string versionText;
    bool accepted = false;
};

PortProbe probePort(const std::string& port, const LinkFactory& makeLink, ConsoleEffects& effects,
                    bool skipVersionCheck);
