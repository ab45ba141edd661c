#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_effects.h"
#include "device/device_session.h"

inline constexpr std::string_view COMPANY_STRING = "Morq GmbH Hardware&Software Solutions";
inline constexpr std::size_t MAX_SEARCHED_PORTS = 63;

enum class SearchOutcome { DeviceAccepted, NoDevice, FirmwareTooOld };

using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

// Sends "h;" on the open link and looks for the company string in the answer; on success sets
// `connected` and the version text that followed the company string.
bool IdentifyDevice(DeviceSession& session, DeviceEffects& effects);

// The firmware check on the text after the company string; `args` are the command-line
// arguments after the program's path ("-skipversionchk" counts only as the first).
bool firmwareAccepted(std::string_view versionText, const std::vector<std::string>& args);

// Tries `ports` in order (at most 63) on a new link from `makeLink` and stops at the first
// device. Reports on both status labels; the link stays open only when the device is accepted.
SearchOutcome SearchDevice(DeviceSession& session, DeviceEffects& effects,
                           const std::vector<std::string>& ports, const LinkFactory& makeLink,
                           const std::vector<std::string>& args);

// "COM1..63" for the Windows names, "first..last" elsewhere.
std::string portRangeText(const std::vector<std::string>& ports);
