#include "device/search_texts.h"

#include <algorithm>
#include <string_view>

#include "device/discovery.h"

namespace {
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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The ports refused for lack of permission, with the fix.
std::string refusedText(const std::vector<PortOpenFailure>& failures) {
    std::string names;
    for (const PortOpenFailure& failure : failures) {
        if (failure.code == LinkError::PermissionDenied) {
            names += (names.empty() ? "" : ", ") + failure.port;
        }
    }
    if (names.empty()) {
        return {};
    }
    return "\r\nNo permission to open " + names + ". " + std::string(PERMISSION_HINT);
}

std::string windowText(const std::vector<std::string>& ports,
                       const std::vector<PortOpenFailure>& failures) {
    return portRangeText(ports) + std::string(NO_DEVICE_TEXT) + refusedText(failures) +
           std::string(NEW_PORT_HINT);
}

std::string commandLineText(const std::vector<std::string>& ports,
                            const std::vector<PortOpenFailure>& failures) {
    if (ports.empty()) {
        return "no serial ports found: plug the device in, or name its port with --port";
    }
    if (ports.size() == 1 && failures.size() == 1) {
        return openFailureText(failures.front());
    }
    std::string text = "no Tapperdoon or Clunkel answered on " + portRangeText(ports) +
                       (ports.size() == 1 ? ": is the device plugged in, and is this its port?"
                                          : ": plug it in, or name its port with --port.");
    for (const PortOpenFailure& failure : failures) {
        if (failure.code != LinkError::NoSuchPort) {
            text += " " + openFailureText(failure);
        }
    }
    return text;
}
}  // namespace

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

std::string noDeviceText(const std::vector<std::string>& ports,
                         const std::vector<PortOpenFailure>& failures, NoDeviceReader reader) {
    return reader == NoDeviceReader::ConnectWindow ? windowText(ports, failures)
                                                   : commandLineText(ports, failures);
}
