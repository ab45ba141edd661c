#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_effects.h"
#include "device/device_session.h"
#include "device/port_info.h"
#include "device/port_memory.h"
#include "device/port_probe.h"
#include "device/search_texts.h"
#include "device/search_together.h"

inline constexpr std::string_view COMPANY_STRING = "Morq GmbH Hardware&Software Solutions";
inline constexpr std::size_t MAX_SEARCHED_PORTS = 63;
inline constexpr std::string_view MIN_FIRMWARE_VERSION = "2.2.0";

enum class SearchOutcome { DeviceAccepted, NoDevice, FirmwareTooOld };

// The end of the banner line that holds the company string; it is the banner's last line.
inline constexpr std::string_view BANNER_LINE_END = "\r\n";

// Whether an answer to "h;" is whole: the line with the company string has come with its line
// end, so nothing of the banner is left to arrive in front of the next answer. A banner without
// it is read until the line is quiet.
bool bannerComplete(std::string_view answer);

// How the device is asked who it is: "h;" must leave within the send deadline, and the answer is
// read after the wait, for up to the receive time.
inline constexpr std::chrono::milliseconds IDENTIFY_SEND_DEADLINE{100};
inline constexpr std::chrono::milliseconds IDENTIFY_WAIT{100};
inline constexpr std::chrono::milliseconds IDENTIFY_RECEIVE{100};

// Sends "h;".
LinkResult askIdentity(SerialLink& link);

// Sends "h;" on the open link and looks for the company string in the answer: the version text
// that followed it, or nothing when no device answered.
std::optional<std::string> IdentifyDevice(SerialLink& link, DeviceEffects& effects);

// The version text in an answer to "h;": what follows the company string up to the next carriage
// return (empty without one); nothing when the answer lacks the company string.
std::optional<std::string> versionTextIn(std::string_view answer);

// The firmware check on the text after the company string; `skipVersionCheck` accepts any
// version, and says so in the log.
bool firmwareAccepted(std::string_view versionText, bool skipVersionCheck);

// Whether the version text names a firmware older than MIN_FIRMWARE_VERSION. Logs nothing.
bool firmwareTooOld(std::string_view versionText);

// "2.1.0" out of " firmware version 2.1.0 (virtual device)": the word after "version" (any
// case), or the whole text, trimmed, when it names no version.
std::string firmwareVersionOf(std::string_view versionText);

// Opens `port` on `link`, configures it and asks it for a device, after telling `effects` which
// port it checks. The link stays open only when a device answered. Whether its firmware will do
// is the caller's to ask (firmwareAccepted).
PortProbe probePort(SerialLink& link, DeviceEffects& effects, const std::string& port);

// What a search tries, and how.
struct SearchRequest {
    // Tried in order, at most MAX_SEARCHED_PORTS of them, on one new link from `makeLink`.
    std::vector<std::string> ports = {};
    LinkFactory makeLink = {};
    // Accepts firmware older than MIN_FIRMWARE_VERSION.
    bool skipVersionCheck = false;
    // Asked before every other port, the remembered one too, when it is among `ports` or
    // `portExists` finds it: the port the program last worked with.
    std::optional<std::string> lastPort = std::nullopt;
    // Whether a last or remembered port the system does not list is there to be asked.
    PortCheck portExists = portFileExists;
    // Asks every port at once, each on a link of its own (askTogether); the first port in order
    // whose device answers within the identification wait is taken, and ports silent until then
    // are not waited for. The last or remembered port is asked alone before the others. Otherwise
    // one port after the other on one link, each given its full time.
    bool together = false;
    // When given, opens and asks the ports and closes those left over, for a search of them
    // together.
    LinkWorkers* workers = nullptr;
    // How askTogether counts the identification wait from the first "h;".
    SearchClock clock = std::chrono::steady_clock::now;
    // What the system tells of the ports; the accepted port's USB serial number is kept.
    std::vector<PortInfo> known = {};
    // The program's command-line arguments, logged once a device has answered.
    std::vector<std::string> loggedArguments = {};
};

// What a search came to.
struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NoDevice;
    // The device that answered, accepted or refused for its firmware.
    std::optional<DeviceIdentity> device = std::nullopt;
    // What each port asked answered, in the order asked.
    std::vector<PortProbe> probes = {};
    // The ports that could not be opened, in the order asked.
    std::vector<PortOpenFailure> openFailures = {};
};

// Tries the request's ports and stops at the first device; logs one line per port asked, in
// the order asked. Reports on both status texts. Whatever `session` held is dropped first; an
// accepted device goes into it with its open link, any other link is closed. With `memory`, the
// port it recalls is asked first when it is among the ports, and the port a device answered on
// is kept in it.
SearchResult SearchDevice(DeviceSession& session, DeviceEffects& effects,
                          const SearchRequest& request, const PortMemory* memory = nullptr);
