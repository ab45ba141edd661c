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

// One port asked for a device on a link of its own, and whether its firmware will do.
struct ProbedPort {
    PortProbe probe;
    bool accepted = false;
};

// probePort on a new link from `makeLink`; a device found goes into `session` with the link.
ProbedPort probeOnNewLink(DeviceSession& session, DeviceEffects& effects, const std::string& port,
                          const LinkFactory& makeLink, bool skipVersionCheck);
