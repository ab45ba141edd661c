#include "device/discovery.h"

#include <algorithm>

#include "device/quiet_receive.h"
#include "logging/logger.h"
#include "logging/path_text.h"
#include "logging/ui_text.h"

namespace {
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
bool reportConnected(const DeviceSession& session, DeviceEffects& effects,
                     const SearchRequest& request) {
    const std::string caption =
        session.versionText + " successfully connected on " + session.portName;
    effects.showConnectStatus(caption);
    logger().log(LogLevel::INFO, caption);
    const std::vector<std::string>& args = request.loggedArguments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        logger().logFmt(LogLevel::INFO, "Paramstr%d=%s", i + 1, args[i]);
    }
    effects.showStatus(caption);
    if (firmwareAccepted(session.versionText, request.skipVersionCheck)) {
        return true;
    }
    effects.showConnectStatus(caption + ".\r\r" + std::string(TOO_OLD_TEXT));
    return false;
}

// The ports in the order the search tries them: the last port, then the remembered one, then
// the rest.
std::vector<std::string> searchOrder(const SearchRequest& request,
                                     const std::optional<std::string>& remembered) {
    std::vector<std::string> order =
        rememberedFirst(rememberedFirst(request.ports, remembered), request.lastPort);
    order.resize(std::min(order.size(), MAX_SEARCHED_PORTS));
    return order;
}

// One port after the other on the session's one link, each given its full time.
PortsAsked askInTurn(DeviceSession& session, DeviceEffects& effects,
                     const std::vector<std::string>& ports) {
    PortsAsked asked;
    for (const std::string& port : ports) {
        asked.probes.push_back(probePort(session, effects, port));
        if (asked.probes.back().found) {
            asked.device = asked.probes.size() - 1;
            break;
        }
    }
    return asked;
}

// The port the last device answered on, or the remembered one, first in `order`, is asked alone
// first, so that a device that stays plugged in is found after one question; the others are
// asked together after it.
PortsAsked askPreferredFirst(const std::vector<std::string>& order, bool preferred,
                             const SearchRequest& request, DeviceEffects& effects) {
    if (!preferred || order.size() < 2) {
        return askTogether(order, request.makeLink, effects, request.clock, request.workers);
    }
    PortsAsked asked =
        askTogether({order.front()}, request.makeLink, effects, request.clock, request.workers);
    if (asked.device) {
        return asked;
    }
    PortsAsked rest = askTogether({order.begin() + 1, order.end()}, request.makeLink, effects,
                                  request.clock, request.workers);
    asked.probes.insert(asked.probes.end(), rest.probes.begin(), rest.probes.end());
    if (rest.device) {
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

// The ports that could not be opened, also handed out with every answer as the request asks.
std::vector<PortOpenFailure> handOut(const SearchRequest& request,
                                     const std::vector<PortProbe>& probes) {
    std::vector<PortOpenFailure> failures;
    for (const PortProbe& probe : probes) {
        if (!probe.opened()) {
            failures.push_back(openFailureOf(probe));
        }
    }
    if (request.openFailures != nullptr) {
        request.openFailures->insert(request.openFailures->end(), failures.begin(), failures.end());
    }
    if (request.probes != nullptr) {
        *request.probes = probes;
    }
    return failures;
}
}  // namespace

bool bannerComplete(std::string_view answer) {
    const auto found = answer.find(COMPANY_STRING);
    return found != std::string_view::npos &&
           answer.find(BANNER_LINE_END, found + COMPANY_STRING.size()) != std::string_view::npos;
}

LinkResult askIdentity(SerialLink& link) {
    return link.Send("h;", IDENTIFY_SEND_DEADLINE);
}

bool IdentifyDevice(DeviceSession& session, DeviceEffects& effects) {
    session.connected = false;
    if (session.link == nullptr) {
        return false;
    }
    SerialLink& link = *session.link;
    if (!askIdentity(link).ok()) {
        return false;
    }
    effects.wait(IDENTIFY_WAIT);
    const Received answer = receiveUntilQuiet(link, IDENTIFY_RECEIVE, bannerComplete);
    if (!answer.result.ok()) {
        return false;
    }
    std::optional<std::string> versionText = versionTextIn(answer.data);
    if (!versionText) {
        return false;
    }
    session.versionText = std::move(*versionText);
    session.connected = true;
    return true;
}

std::optional<std::string> versionTextIn(std::string_view answer) {
    const auto found = answer.find(COMPANY_STRING);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    const auto start = found + COMPANY_STRING.size();
    const auto cr = answer.find('\r', start);
    return cr == std::string_view::npos ? std::string()
                                        : std::string(answer.substr(start, cr - start));
}

bool firmwareAccepted(std::string_view versionText, bool skipVersionCheck) {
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
    return version && (version->major < MIN_MAJOR ||
                       (version->major == MIN_MAJOR && version->minor < MIN_MINOR));
}

std::string firmwareVersionOf(std::string_view versionText) {
    std::string_view rest = versionText;
    if (const auto at = asciiLower(versionText).find("version"); at != std::string::npos) {
        rest.remove_prefix(at + 7);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        rest = rest.substr(0, rest.find(' '));
    }
    const auto first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(rest.substr(first, rest.find_last_not_of(' ') - first + 1));
}

PortProbe probePort(DeviceSession& session, DeviceEffects& effects, const std::string& port) {
    PortProbe probe{port, {LinkError::NotOpen}};
    if (session.link == nullptr) {
        return probe;
    }
    SerialLink& link = *session.link;
    effects.processEvents();
    effects.showConnectStatus("checking " + port);
    effects.processEvents();
    probe.open = link.Open(port);
    // A port that cannot be configured fails the identification as well.
    probe.found = probe.opened() && link.Configure(DEVICE_LINE_SETTINGS).ok() &&
                  IdentifyDevice(session, effects);
    if (!probe.found) {
        link.Close();
        return probe;
    }
    session.portName = port;
    probe.versionText = session.versionText;
    return probe;
}

SearchOutcome SearchDevice(DeviceSession& session, DeviceEffects& effects,
                           const SearchRequest& request) {
    session.connected = false;
    session.versionText.clear();
    session.portName.clear();
    session.serialNumber.clear();
    session.lost = false;
    session.link.reset();
    const std::optional<std::string> remembered =
        request.memory != nullptr ? request.memory->recall() : std::nullopt;
    const std::vector<std::string> order = searchOrder(request, remembered);
    PortsAsked asked;
    if (request.together) {
        const bool preferred =
            !order.empty() && (order.front() == request.lastPort || order.front() == remembered);
        asked = askPreferredFirst(order, preferred, request, effects);
        session.link = std::move(asked.link);
    } else {
        session.link = request.makeLink();
        asked = askInTurn(session, effects, order);
    }
    logProbes(asked.probes, request.skipVersionCheck);
    const std::vector<PortOpenFailure> failures = handOut(request, asked.probes);
    if (!asked.device) {
        if (session.link != nullptr) {
            session.link->Close();
        }
        effects.showConnectStatus(
            noDeviceText(request.ports, failures, NoDeviceReader::ConnectWindow));
        return SearchOutcome::NoDevice;
    }
    const PortProbe& device = asked.probes[*asked.device];
    session.portName = device.port;
    session.versionText = device.versionText;
    session.serialNumber = portInfoOf(request.known, device.port).serialNumber;
    session.connected = true;
    if (request.memory != nullptr && remembered != device.port) {
        request.memory->remember(device.port);
    }
    if (!reportConnected(session, effects, request)) {
        session.link->Close();
        return SearchOutcome::FirmwareTooOld;
    }
    return SearchOutcome::DeviceAccepted;
}
