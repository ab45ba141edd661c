#include "device/discovery.h"

#include <algorithm>

#include "device/quiet_receive.h"
#include "logging/logger.h"
#include "logging/path_text.h"

namespace {
constexpr std::chrono::milliseconds IDENTIFY_SEND_DEADLINE{100};
constexpr std::chrono::milliseconds IDENTIFY_WAIT{100};
constexpr std::chrono::milliseconds IDENTIFY_RECEIVE{100};
constexpr int MIN_MAJOR = 2;
constexpr int MIN_MINOR = 2;

constexpr std::string_view TOO_OLD_TEXT =
    ".\r\rThe tapperdoon/clunkel firmware version must be >=2.2.0 to work with this software."
    " Please update the firmware. Note: Please write down/copy the screen of your current "
    "configuration (\"?;\" cmd) in your serial terminal.";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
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
    effects.showConnectStatus(caption + std::string(TOO_OLD_TEXT));
    return false;
}

// The ports in the order the search tries them.
std::vector<std::string> searchOrder(const SearchRequest& request,
                                     const std::optional<std::string>& remembered) {
    std::vector<std::string> order = rememberedFirst(request.ports, remembered);
    order.resize(std::min(order.size(), MAX_SEARCHED_PORTS));
    return order;
}
}  // namespace

bool bannerComplete(std::string_view answer) {
    const auto found = answer.find(COMPANY_STRING);
    return found != std::string_view::npos &&
           answer.find(BANNER_LINE_END, found + COMPANY_STRING.size()) != std::string_view::npos;
}

bool IdentifyDevice(DeviceSession& session, DeviceEffects& effects) {
    session.connected = false;
    if (session.link == nullptr) {
        return false;
    }
    SerialLink& link = *session.link;
    if (!link.Send("h;", IDENTIFY_SEND_DEADLINE).ok()) {
        return false;
    }
    effects.wait(IDENTIFY_WAIT);
    const Received answer = receiveUntilQuiet(link, IDENTIFY_RECEIVE, bannerComplete);
    if (!answer.result.ok()) {
        return false;
    }
    const auto found = answer.data.find(COMPANY_STRING);
    if (found == std::string::npos) {
        return false;
    }
    const auto start = found + COMPANY_STRING.size();
    const auto cr = answer.data.find('\r', start);
    session.versionText = cr == std::string::npos ? "" : answer.data.substr(start, cr - start);
    session.connected = true;
    return true;
}

bool firmwareAccepted(std::string_view versionText, bool skipVersionCheck) {
    const auto at = asciiLower(versionText).find("version");
    if (at == std::string::npos || at + 8 + 2 >= versionText.size()) {
        return true;
    }
    const std::size_t numbers = at + 8;
    const char major = versionText[numbers];
    const char minor = versionText[numbers + 2];
    if (!isDigit(major) || !isDigit(minor)) {
        return true;
    }
    if (skipVersionCheck) {
        logger().log(LogLevel::INFO, "Skipping button version check");
        return true;
    }
    const int majorNumber = major - '0';
    const int minorNumber = minor - '0';
    return majorNumber > MIN_MAJOR || (majorNumber == MIN_MAJOR && minorNumber >= MIN_MINOR);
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
    session.link.reset();
    session.link = request.makeLink();
    const std::optional<std::string> remembered =
        request.memory != nullptr ? request.memory->recall() : std::nullopt;
    std::vector<PortOpenFailure> failures;
    for (const std::string& port : searchOrder(request, remembered)) {
        const PortProbe probe = probePort(session, effects, port);
        if (!probe.opened()) {
            failures.push_back({port, probe.open.code, probe.open.describe()});
            if (request.openFailures != nullptr) {
                request.openFailures->push_back(failures.back());
            }
        }
        if (!probe.found) {
            continue;
        }
        if (request.memory != nullptr && remembered != port) {
            request.memory->remember(port);
        }
        if (!reportConnected(session, effects, request)) {
            session.link->Close();
            return SearchOutcome::FirmwareTooOld;
        }
        return SearchOutcome::DeviceAccepted;
    }
    session.link->Close();
    effects.showConnectStatus(noDeviceText(request.ports, failures, NoDeviceReader::ConnectWindow));
    return SearchOutcome::NoDevice;
}
