#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/button_config.h"
#include "console_effects.h"
#include "device/connect_options.h"
#include "device/device_session.h"
#include "device/discovery.h"

// Searches as the connect window does and keeps the accepted device's session. Throws
// CtlFailure saying why no device was found, or that its firmware is too old.
std::unique_ptr<DeviceSession> connectDevice(const SearchPlan& plan, ConsoleEffects& effects,
                                             bool skipVersionCheck);

// Why no device was found on `ports`: none at all, the one port's fault, or the ports that
// answered nothing with the causes the link knows.
std::string noDeviceText(const std::vector<std::string>& ports,
                         const std::vector<PortOpenFailure>& failures);

// The refusal of a device whose firmware is older than MIN_FIRMWARE_VERSION.
std::string firmwareTooOldText(const std::string& port, std::string_view versionText);

// Reads the device's configuration ("o;"); throws CtlFailure.
ButtonConfig readDevice(DeviceSession& session, ConsoleEffects& effects);

// Writes `cfg` into working memory ("i;"), reads it back and compares; sends "s;" only after a
// good comparison and when `flash` asks for it. Throws CtlFailure naming the differences.
void writeDevice(DeviceSession& session, ConsoleEffects& effects, const ButtonConfig& cfg,
                 bool flash);

void flashDevice(DeviceSession& session, ConsoleEffects& effects);

// Asks first; a No changes nothing and throws CtlFailure. `beforeReset` runs after a Yes.
void factoryResetDevice(DeviceSession& session, ConsoleEffects& effects,
                        const std::function<void()>& beforeReset = {});

// What one port answered to "h;".
struct PortProbe {
    std::string port;
    bool opened = false;
    LinkError openCode = LinkError::Ok;
    std::string openError;
    bool found = false;
    std::string versionText;
    bool accepted = false;
};

// Opens `port` on a new link in `session` and asks for a device; the link stays open, and
// `session` names the port, only when a device answered.
PortProbe probePort(DeviceSession& session, const std::string& port, const LinkFactory& makeLink,
                    ConsoleEffects& effects, bool skipVersionCheck);
