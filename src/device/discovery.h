#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_effects.h"
#include "device/device_session.h"
#include "device/port_memory.h"

inline constexpr std::string_view COMPANY_STRING = "Morq GmbH Hardware&Software Solutions";
inline constexpr std::size_t MAX_SEARCHED_PORTS = 63;
inline constexpr std::string_view MIN_FIRMWARE_VERSION = "2.2.0";

enum class SearchOutcome { DeviceAccepted, NoDevice, FirmwareTooOld };

using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

// The end of the banner line that holds the company string; it is the banner's last line.
inline constexpr std::string_view BANNER_LINE_END = "\r\n";

// Whether an answer to "h;" is whole: the line with the company string has come with its line
// end, so nothing of the banner is left to arrive in front of the next answer. A banner without
// it is read until the line is quiet.
bool bannerComplete(std::string_view answer);

// Sends "h;" on the open link and looks for the company string in the answer; on success sets
// `connected` and the version text that followed the company string.
bool IdentifyDevice(DeviceSession& session, DeviceEffects& effects);

// The firmware check on the text after the company string; `args` are the command-line
// arguments after the program's path ("-skipversionchk" counts only as the first).
bool firmwareAccepted(std::string_view versionText, const std::vector<std::string>& args);

// "2.1.0" out of " firmware version 2.1.0 (virtual device)": the word after "version" (any
// case), or the whole text, trimmed, when it names no version.
std::string firmwareVersionOf(std::string_view versionText);

// A port that could not be opened, with the link's code and description.
struct PortOpenFailure {
    std::string port;
    LinkError code = LinkError::Ok;
    std::string description;
};

// Why the port could not be used and what helps: no such port, held by another program, no
// permission (with the fix for this system), or the link's own description.
std::string openFailureText(const PortOpenFailure& failure);

// Tries `ports` in order (at most 63) on a new link from `makeLink` and stops at the first
// device. Reports on both status labels; the link stays open only when the device is accepted.
// `openFailures`, when given, receives the ports that could not be opened. With a `memory`, the
// port it recalls is tried first when it is among `ports`, and the port a device identified
// itself on is kept in it.
SearchOutcome SearchDevice(DeviceSession& session, DeviceEffects& effects,
                           const std::vector<std::string>& ports, const LinkFactory& makeLink,
                           const std::vector<std::string>& args,
                           std::vector<PortOpenFailure>* openFailures = nullptr,
                           const PortMemory* memory = nullptr);

// "COM1..63" for the Windows names, "first..last" elsewhere.
std::string portRangeText(const std::vector<std::string>& ports);
