/*
 * Finds the device among the serial ports and takes it into the session. SearchDevice orders the
 * ports (the last port, then the remembered one, then the rest, up to a cap) and asks each one in
 * turn or several together. Asking a port means opening it, configuring the line, sending "h;" and
 * reading until the banner with the company string arrives. The first port that answers ends the
 * search. Its version text is checked against the minimum firmware, and the device's link then
 * either goes into the session or is closed. The version helpers read the digits that follow the
 * word "version" in the banner text.
 */
#include "device/discovery.h"

#include <algorithm>

#include "device/quiet_receive.h"
#include "logging/logger.h"
#include "logging/path_text.h"
#include "logging/ui_text.h"

namespace {
// Firmware below 2.2 is refused unless the check is skipped.
constexpr int MIN_MAJOR = 2;
constexpr int MIN_MINOR = 2;

// After the connected caption, parted from it by ".\r\r".
constexpr std::string_view TOO_OLD_TEXT =
    TAPPER_TR("Device",
              "The tapperdoon/clunkel firmware version must be >=2.2.0 to work with this "
              "software. Please update the firmware. Note: Please write down/copy the screen of "
              "your current configuration (\"?;\" cmd) in your serial terminal.");

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct MajorMinor {
    int major = 0;
    int minor = 0;
};

// The two numbers the version check looks at; nothing when the text names no version to check.
std::optional<MajorMinor> checkedVersion(std::string_view versionText) {
    // The word is found case-insensitively. The major digit is read 8 characters after the word's
    // start and the minor digit 2 further, so "Version 2.3.0" gives 2 and 3. Text too short to
    // reach the minor digit, or with no digits at those places, gives nothing, and
    // firmwareAccepted lets that through.
    const auto at = asciiLower(versionText).find("version");
    if (at == std::string::npos || at + 8 + 2 >= versionText.size()) {
        return std::nullopt;
    }
    const std::size_t numbers = at + 8;
    const char major = versionText[numbers];
    const char minor = versionText[numbers + 2];
    if (!isDigit(major) || !isDigit(minor)) {
        return std::nullopt;
    }
    return MajorMinor{major - '0', minor - '0'};
}

// Returns whether the firmware passed the version check.
bool reportConnected(const DeviceIdentity& device, DeviceEffects& effects,
                     const SearchRequest& request) {
    // The caption goes to the connect window, the log and the status line, and the logged
    // arguments are numbered from 1.
    const std::string caption =
        device.versionText + " successfully connected on " + device.portName;
    effects.showConnectStatus(caption);
    logger().log(LogLevel::INFO, caption);
    const std::vector<std::string>& args = request.loggedArguments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        logger().logFmt(LogLevel::INFO, "Paramstr%d=%s", i + 1, args[i]);
    }
    effects.showStatus(caption);
    if (firmwareAccepted(device.versionText, request.skipVersionCheck)) {
        return true;
    }
    // A refused firmware adds the update advice after ".\r\r" to the caption.
    effects.showConnectStatus(caption + ".\r\r" + std::string(TOO_OLD_TEXT));
    return false;
}

// The ports in the order the search tries them: the last port, then the remembered one, then
// the rest; the first two also where the system does not list them but they are there.
std::vector<std::string> searchOrder(const SearchRequest& request,
                                     const std::optional<std::string>& remembered) {
    // Applied inside out: the remembered port is moved first, then the last port, so the last port
    // ends up in front and the remembered one second.
    std::vector<std::string> order =
        rememberedFirst(rememberedFirst(request.ports, remembered, request.portExists),
                        request.lastPort, request.portExists);
    // The cap is applied after ordering, so the preferred ports survive the cut.
    order.resize(std::min(order.size(), MAX_SEARCHED_PORTS));
    return order;
}

// One port after the other on one link, each given its full time.
PortsAsked askInTurn(std::unique_ptr<SerialLink> link, DeviceEffects& effects,
                     const std::vector<std::string>& ports) {
    PortsAsked asked;
    for (const std::string& port : ports) {
        // On the single link, each probe opens its own port, and probePort closes a port that did
        // not answer before the next one is tried.
        asked.probes.push_back(probePort(*link, effects, port));
        // The link stays open on the port that answered, and the loop stops there.
        if (asked.probes.back().found) {
            asked.device = asked.probes.size() - 1;
            break;
        }
    }
    asked.link = std::move(link);
    return asked;
}

// The port the last device answered on, or the remembered one, first in `order`, is asked alone
// first, so that a device that stays plugged in is found after one question; the others are
// asked together after it.
PortsAsked askPreferredFirst(const std::vector<std::string>& order, bool preferred,
                             const SearchRequest& request, DeviceEffects& effects) {
    // With no preferred port, or fewer than two ports, every port is asked together at once.
    if (!preferred || order.size() < 2) {
        return askTogether(order, request.makeLink, effects, request.clock, request.workers);
    }
    PortsAsked asked =
        askTogether({order.front()}, request.makeLink, effects, request.clock, request.workers);
    // When the first port answers, the other ports are not asked.
    if (asked.device) {
        return asked;
    }
    PortsAsked rest = askTogether({order.begin() + 1, order.end()}, request.makeLink, effects,
                                  request.clock, request.workers);
    asked.probes.insert(asked.probes.end(), rest.probes.begin(), rest.probes.end());
    if (rest.device) {
        // Indexes in rest are shifted by one to point into the joined probe list: a device at 2 in
        // rest is at 3 in asked.
        asked.device = *rest.device + 1;
        asked.link = std::move(rest.link);
    }
    return asked;
}

void logProbes(const std::vector<PortProbe>& probes, bool skipVersionCheck) {
    for (const PortProbe& probe : probes) {
        logger().logFmt(LogLevel::INFO, "Search: %s: %s", probe.port,
                        portResultText(probe, skipVersionCheck));
    }
}

std::vector<PortOpenFailure> openFailuresOf(const std::vector<PortProbe>& probes) {
    std::vector<PortOpenFailure> failures;
    for (const PortProbe& probe : probes) {
        // Only the ports that could not be opened are listed, for the no-device text.
        if (!probe.opened()) {
            failures.push_back(openFailureOf(probe));
        }
    }
    return failures;
}

// The ports in `order` asked as the request says, the preferred one (the last or the remembered
// port, when first in `order`) alone first for a search of them together.
PortsAsked askPorts(const std::vector<std::string>& order, bool preferred,
                    const SearchRequest& request, DeviceEffects& effects) {
    if (request.together) {
        return askPreferredFirst(order, preferred, request, effects);
    }
    // makeLink gives one link, and that link is reused for every port in turn.
    return askInTurn(request.makeLink(), effects, order);
}

// A device answered in `asked`: it goes into `session` when its firmware will do, else its link
// is closed.
SearchOutcome takeDevice(DeviceSession& session, DeviceEffects& effects,
                         const SearchRequest& request, const DeviceIdentity& device,
                         PortsAsked& asked) {
    if (!reportConnected(device, effects, request)) {
        // The session was emptied when the search began, so it stays disconnected.
        asked.link->Close();
        return SearchOutcome::FirmwareTooOld;
    }
    session.accept(std::move(asked.link), device);
    return SearchOutcome::DeviceAccepted;
}
}  // namespace

bool bannerComplete(std::string_view answer) {
    // The banner counts as whole once the company string has come and a line end follows it, so
    // reading can stop early.
    const auto found = answer.find(COMPANY_STRING);
    return found != std::string_view::npos &&
           answer.find(BANNER_LINE_END, found + COMPANY_STRING.size()) != std::string_view::npos;
}

LinkResult askIdentity(SerialLink& link) {
    return link.Send("h;", IDENTIFY_SEND_DEADLINE);
}

std::optional<std::string> IdentifyDevice(SerialLink& link, DeviceEffects& effects) {
    // A failed send, a failed receive, or a banner without the company string each give nothing,
    // which probePort takes to mean no device.
    if (!askIdentity(link).ok()) {
        return std::nullopt;
    }
    effects.wait(IDENTIFY_WAIT);
    const Received answer = receiveUntilQuiet(link, IDENTIFY_RECEIVE, bannerComplete);
    if (!answer.result.ok()) {
        return std::nullopt;
    }
    return versionTextIn(answer.data);
}

std::optional<std::string> versionTextIn(std::string_view answer) {
    const auto found = answer.find(COMPANY_STRING);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    const auto start = found + COMPANY_STRING.size();
    // The version text runs from after the company string to the next carriage return. With no
    // carriage return the device still counts as found, but its version text is empty.
    const auto cr = answer.find('\r', start);
    return cr == std::string_view::npos ? std::string()
                                        : std::string(answer.substr(start, cr - start));
}

bool firmwareAccepted(std::string_view versionText, bool skipVersionCheck) {
    // Text with no checkable version passes, and nothing is logged about skipping the check.
    if (!checkedVersion(versionText)) {
        return true;
    }
    if (skipVersionCheck) {
        logger().log(LogLevel::INFO, "Skipping button version check");
        return true;
    }
    return !firmwareTooOld(versionText);
}

bool firmwareTooOld(std::string_view versionText) {
    const auto version = checkedVersion(versionText);
    // Example: 2.1 is too old, while 2.2 and 3.0 are not; 1.9 is too old by its major number.
    return version && (version->major < MIN_MAJOR ||
                       (version->major == MIN_MAJOR && version->minor < MIN_MINOR));
}

std::string firmwareVersionOf(std::string_view versionText) {
    std::string_view rest = versionText;
    // asciiLower keeps the length, so the index applies to the original text. After the 7 letters,
    // the leading blanks are dropped and the first word kept: "Firmware version 2.3.0 build" gives
    // "2.3.0".
    if (const auto at = asciiLower(versionText).find("version"); at != std::string::npos) {
        rest.remove_prefix(at + 7);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        rest = rest.substr(0, rest.find(' '));
    }
    // Without the word, the whole text trimmed of blanks is the firmware. A text of blanks only
    // gives an empty result, which leaves the firmware out of the identity text.
    const auto first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(rest.substr(first, rest.find_last_not_of(' ') - first + 1));
}

PortProbe probePort(SerialLink& link, DeviceEffects& effects, const std::string& port) {
    // The open result starts as NotOpen and is replaced by what Open reports.
    PortProbe probe{port, {LinkError::NotOpen}};
    // Events are processed on both sides of the status so that a window draws "checking PORT"
    // before the open begins.
    effects.processEvents();
    effects.showConnectStatus("checking " + port);
    effects.processEvents();
    probe.open = link.Open(port);
    // A port that cannot be configured fails the identification as well.
    std::optional<std::string> versionText;
    if (probe.opened() && link.Configure(DEVICE_LINE_SETTINGS).ok()) {
        versionText = IdentifyDevice(link, effects);
    }
    probe.found = versionText.has_value();
    // A port that did not answer is closed here, so that the same link can try the next port.
    if (!probe.found) {
        link.Close();
        return probe;
    }
    probe.versionText = std::move(*versionText);
    return probe;
}

SearchResult SearchDevice(DeviceSession& session, DeviceEffects& effects,
                          const SearchRequest& request, const PortMemory* memory) {
    // The session is emptied first; it holds a device again only if takeDevice accepts one.
    session.disconnect();
    const std::optional<std::string> remembered =
        memory != nullptr ? memory->recall() : std::nullopt;
    const std::vector<std::string> order = searchOrder(request, remembered);
    // The front port is asked alone first only when it is the last or the remembered port, not
    // merely because it is listed first.
    const bool preferred =
        !order.empty() && (order.front() == request.lastPort || order.front() == remembered);
    PortsAsked asked = askPorts(order, preferred, request, effects);
    logProbes(asked.probes, request.skipVersionCheck);
    SearchResult result{.probes = asked.probes, .openFailures = openFailuresOf(asked.probes)};
    if (!asked.device) {
        // With no device found, any link askPorts still holds is closed before the no-device text
        // is shown.
        if (asked.link != nullptr) {
            asked.link->Close();
        }
        effects.showConnectStatus(
            noDeviceText(request.ports, result.openFailures, NoDeviceReader::ConnectWindow));
        return result;
    }
    const PortProbe& found = asked.probes[*asked.device];
    // The serial number comes from the system's description of the port that answered.
    result.device = DeviceIdentity{found.port, found.versionText,
                                   portInfoOf(request.known, found.port).serialNumber};
    // The memory is written only when the port that answered differs from the remembered one.
    if (memory != nullptr && remembered != found.port) {
        memory->remember(found.port);
    }
    // The result carries the identity even when the firmware is refused; only the outcome tells
    // the two cases apart.
    result.outcome = takeDevice(session, effects, request, *result.device, asked);
    return result;
}
