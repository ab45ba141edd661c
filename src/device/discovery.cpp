#include "device/discovery.h"

#include <algorithm>

#include "device/quiet_receive.h"
#include "logging/logger.h"

namespace {
constexpr std::chrono::milliseconds IDENTIFY_SEND_TIMEOUT{100};
constexpr std::chrono::milliseconds IDENTIFY_WAIT{100};
constexpr std::chrono::milliseconds IDENTIFY_RECEIVE{100};
constexpr int MIN_MAJOR = 2;
constexpr int MIN_MINOR = 2;

constexpr std::string_view TOO_OLD_TEXT =
    ".\r\rThe tapperdoon/clunkel firmware version must be >=2.2.0 to work with this software."
    " Please update the firmware. Note: Please write down/copy the screen of your current "
    "configuration (\"?;\" cmd) in your serial terminal.";
constexpr std::string_view NO_DEVICE_TEXT =
    ": no USB tapperdoon or clunkel found. Please plug in your USB tapperdoon or clunkel and "
    "click on connect.";

#if defined(_WIN32)
constexpr std::string_view PERMISSION_HINT = "Close the program that is using it and try again.";
#elif defined(__APPLE__)
constexpr std::string_view PERMISSION_HINT =
    "Give your user read and write access to the port, then try again.";
#else
constexpr std::string_view PERMISSION_HINT =
    "Add your user to the group that owns the port, usually \"dialout\" (sudo usermod -aG "
    "dialout $USER), then log out and in again.";
#endif

#if defined(__linux__)
// ModemManager opens every new ttyACM port to ask it for a modem, and the port is busy meanwhile.
constexpr std::string_view BUSY_HINT =
    " On Linux, ModemManager often holds a new ttyACM port for a while: wait a minute, or stop it "
    "(sudo systemctl stop ModemManager).";
constexpr std::string_view NEW_PORT_HINT =
    "\r\nJust plugged in? ModemManager may hold a new ttyACM port for a few seconds: wait ten "
    "seconds and click on connect again. If it keeps the port, stop it (sudo systemctl stop "
    "ModemManager) or tell it to ignore the device (a udev rule with "
    "ENV{ID_MM_DEVICE_IGNORE}=\"1\").";
#else
constexpr std::string_view BUSY_HINT = "";
constexpr std::string_view NEW_PORT_HINT;
#endif

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
    return lower;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::string noDeviceText(const std::vector<std::string>& ports,
                         const std::vector<std::string>& refused) {
    std::string text = portRangeText(ports) + std::string(NO_DEVICE_TEXT);
    if (!refused.empty()) {
        text +=
            "\r\nNo permission to open " + joined(refused) + ". " + std::string(PERMISSION_HINT);
    }
    return text + std::string(NEW_PORT_HINT);
}

// One port of a search: opened, configured and asked for the device; closed unless it answers.
struct PortTrial {
    DeviceSession& session;
    DeviceEffects& effects;
    std::vector<PortOpenFailure>* openFailures;
    std::vector<std::string> refused;

    bool identifies(const std::string& port) {
        SerialLink& link = *session.link;
        effects.processEvents();
        effects.showConnectStatus("checking " + port);
        effects.processEvents();
        link.Open(port);
        if (link.LastErrorCode() != LinkError::Ok) {
            if (link.LastErrorCode() == LinkError::PermissionDenied) {
                refused.push_back(port);
            }
            if (openFailures != nullptr) {
                openFailures->push_back({port, link.LastErrorCode(), link.LastErrorDesc()});
            }
            link.Close();
            return false;
        }
        link.Configure(DEVICE_LINE_SETTINGS);
        if (!IdentifyDevice(session, effects)) {
            link.Close();
            return false;
        }
        return true;
    }
};

// Returns whether the firmware passed the version check.
bool reportConnected(const DeviceSession& session, DeviceEffects& effects,
                     const std::vector<std::string>& args) {
    const std::string caption =
        session.versionText + " successfully connected on " + session.portName;
    effects.showConnectStatus(caption);
    logger().log(LogLevel::INFO, caption);
    for (std::size_t i = 0; i < args.size(); ++i) {
        logger().logFmt(LogLevel::INFO, "Paramstr%d=%s", i + 1, args[i]);
    }
    effects.showStatus(caption);
    if (firmwareAccepted(session.versionText, args)) {
        return true;
    }
    effects.showConnectStatus(caption + std::string(TOO_OLD_TEXT));
    return false;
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
    link.DeadlockTimeout = IDENTIFY_SEND_TIMEOUT;
    link.SendText("h;");
    if (link.LastErrorCode() != LinkError::Ok) {
        return false;
    }
    effects.wait(IDENTIFY_WAIT);
    LinkError errorCode = LinkError::Ok;
    const std::string answer = receiveUntilQuiet(link, IDENTIFY_RECEIVE, errorCode, bannerComplete);
    if (errorCode != LinkError::Ok) {
        return false;
    }
    const auto found = answer.find(COMPANY_STRING);
    if (found == std::string::npos) {
        return false;
    }
    const auto start = found + COMPANY_STRING.size();
    const auto cr = answer.find('\r', start);
    session.versionText = cr == std::string::npos ? "" : answer.substr(start, cr - start);
    session.connected = true;
    return true;
}

bool firmwareAccepted(std::string_view versionText, const std::vector<std::string>& args) {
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
    if (!args.empty() && asciiLower(args.front()) == "-skipversionchk") {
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

std::string openFailureText(const PortOpenFailure& failure) {
    const std::string& port = failure.port;
    switch (failure.code) {
        case LinkError::NoSuchPort:
            return "there is no port " + port;
        case LinkError::PortBusy:
            return port + " is in use by another program: close it and try again." +
                   std::string(BUSY_HINT);
        case LinkError::PermissionDenied:
            return "no permission to open " + port + ". " + std::string(PERMISSION_HINT);
        default:
            return "cannot open " + port + ": " + failure.description;
    }
}

SearchOutcome SearchDevice(DeviceSession& session, DeviceEffects& effects,
                           const std::vector<std::string>& ports, const LinkFactory& makeLink,
                           const std::vector<std::string>& args,
                           std::vector<PortOpenFailure>* openFailures, const PortMemory* memory) {
    session.connected = false;
    session.versionText.clear();
    session.portName.clear();
    session.link.reset();
    session.link = makeLink();
    const std::optional<std::string> remembered =
        memory != nullptr ? memory->recall() : std::nullopt;
    std::vector<std::string> order = rememberedFirst(ports, remembered);
    order.resize(std::min(order.size(), MAX_SEARCHED_PORTS));
    PortTrial trial{session, effects, openFailures, {}};
    for (const std::string& port : order) {
        if (!trial.identifies(port)) {
            continue;
        }
        session.portName = port;
        if (memory != nullptr && remembered != port) {
            memory->remember(port);
        }
        if (!reportConnected(session, effects, args)) {
            session.link->Close();
            return SearchOutcome::FirmwareTooOld;
        }
        return SearchOutcome::DeviceAccepted;
    }
    session.link->Close();
    effects.showConnectStatus(noDeviceText(ports, trial.refused));
    return SearchOutcome::NoDevice;
}

std::string portRangeText(const std::vector<std::string>& ports) {
    if (ports.empty()) {
        return "No serial ports";
    }
    const std::string& first = ports.front();
    const std::string& last = ports[std::min(ports.size(), MAX_SEARCHED_PORTS) - 1];
    if (ports.size() == 1) {
        return first;
    }
    std::size_t common = 0;
    while (common < first.size() && common < last.size() && first[common] == last[common] &&
           !isDigit(first[common])) {
        ++common;
    }
    const std::string_view lastRest = std::string_view(last).substr(common);
    const bool numbered =
        !lastRest.empty() && std::all_of(lastRest.begin(), lastRest.end(), isDigit);
    return first + ".." + (numbered ? std::string(lastRest) : last);
}
