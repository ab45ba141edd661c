/*
 * Builds the texts a user sees for a device search: why a port could not be opened, a short name
 * for the range of ports searched, what probing one port found, and why a search found no device.
 * The no-device text depends on who reads it. The connect window gets a sentence ending in the
 * connect hint, a list of ports refused for lack of permission and, where ttyACM ports were
 * searched, a line about new ports. The command line gets --port advice and every open failure
 * except a missing port. The platform hints are chosen at compile time.
 */
#include "device/search_texts.h"

#include <algorithm>
#include <string_view>

#include "device/discovery.h"
#include "logging/ui_text.h"

namespace {
// It is appended straight after the port range, which is why it starts with a colon.
constexpr std::string_view NO_DEVICE_TEXT =
    ": no USB Tapperdoon or Clunkel found. Please plug in your USB Tapperdoon or Clunkel and "
    "click on connect.";

constexpr std::string_view NO_DEVICE_ON_PORT_TEXT = TAPPER_TR("Device", "no Tapperdoon or Clunkel");

#if defined(_WIN32)
constexpr std::string_view PERMISSION_HINT =
    TAPPER_TR("Device", "Close the program that is using it and try again.");
#elif defined(__APPLE__)
constexpr std::string_view PERMISSION_HINT =
    TAPPER_TR("Device", "Give your user read and write access to the port, then try again.");
#else
constexpr std::string_view PERMISSION_HINT = TAPPER_TR(
    "Device",
    "Let the logged-in user open it with a udev rule (the device plugged in: sudo tapperctl "
    "udev-rule --install), or add your user to the group that owns the port, usually "
    "\"dialout\" (sudo usermod -aG dialout $USER), then log out and in again.");
#endif

#if defined(__linux__)
// ModemManager opens every new ttyACM port to ask it for a modem, and the port is busy meanwhile.
constexpr std::string_view BUSY_HINT = TAPPER_TR(
    "Device",
    " On Linux, ModemManager often holds a new ttyACM port for a while: wait a minute, stop it "
    "(sudo systemctl stop ModemManager), or have it leave the device alone (sudo tapperctl "
    "udev-rule --install).");
// A line of its own at the end.
constexpr std::string_view NEW_PORT_HINT = TAPPER_TR(
    "Device",
    "Just plugged in? ModemManager may hold a new ttyACM port for a few seconds: wait ten "
    "seconds and click on connect again. If it keeps the port, stop it (sudo systemctl stop "
    "ModemManager) or tell it to ignore the device with a udev rule that sets "
    "ENV{ID_MM_DEVICE_IGNORE}=\"1\" (the device plugged in: sudo tapperctl udev-rule "
    "--install).");
#else
// On other platforms these are empty, so appending them adds nothing and newPortHintApplies is
// always false.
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
            // The names are joined with ", ", so two refused ports A and B give "No permission to
            // open A, B." once, followed by a single hint.
            names += (names.empty() ? "" : ", ") + failure.port;
        }
    }
    if (names.empty()) {
        return {};
    }
    // It starts with CR LF so that the permission sentence stands on a line of its own in the
    // label.
    return "\r\nNo permission to open " + names + ". " + std::string(PERMISSION_HINT);
}

// Why the one port searched could not be opened, as a sentence of its own; empty when it could
// be, or when several ports were searched.
std::string onePortText(const std::vector<std::string>& ports,
                        const std::vector<PortOpenFailure>& failures) {
    // A single port that opened gives no failure, and several ports fall back to the range text.
    if (ports.size() != 1 || failures.size() != 1) {
        return {};
    }
    std::string reason = openFailureText(failures.front());
    // Only an ASCII lower-case first letter is raised; a reason that starts with a port name stays
    // as it is.
    if (reason.front() >= 'a' && reason.front() <= 'z') {
        reason.front() = static_cast<char>(reason.front() - 'a' + 'A');
    }
    return reason;
}

// The kind of port ModemManager holds for a while after it appears.
bool isAcmPort(const std::string& port) {
    return port.find("ttyACM") != std::string::npos;
}

// Only where a ttyACM port was searched.
bool newPortHintApplies(const std::vector<std::string>& ports) {
    return !NEW_PORT_HINT.empty() && std::any_of(ports.begin(), ports.end(), isAcmPort);
}

// A port that could not be opened is no missing device: the reason says what to do.
std::string windowText(const std::vector<std::string>& ports,
                       const std::vector<PortOpenFailure>& failures) {
    const std::string onePort = onePortText(ports, failures);
    if (!onePort.empty()) {
        return onePort;
    }
    // For example, a search of COM1 to COM4 reads "COM1..4", then the no-device sentence, then any
    // permission line, then the new-port line.
    return portRangeText(ports) + std::string(NO_DEVICE_TEXT) + refusedText(failures) +
           (newPortHintApplies(ports) ? "\r\n" + std::string(NEW_PORT_HINT) : std::string());
}

std::string commandLineText(const std::vector<std::string>& ports,
                            const std::vector<PortOpenFailure>& failures) {
    if (ports.empty()) {
        return "no serial ports found: plug the device in, or name its port with --port";
    }
    // With one port and one failure, that failure is the whole text, without the range sentence.
    if (ports.size() == 1 && failures.size() == 1) {
        return openFailureText(failures.front());
    }
    std::string text = "no Tapperdoon or Clunkel answered on " + portRangeText(ports) +
                       (ports.size() == 1 ? ": is the device plugged in, and is this its port?"
                                          : ": plug it in, or name its port with --port.");
    for (const PortOpenFailure& failure : failures) {
        // A missing port adds nothing; every other failure follows as a sentence of its own.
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
            // The busy hint begins with a space and is added only for ttyACM ports.
            return port + " is in use by another program: close it and try again." +
                   (isAcmPort(port) ? std::string(BUSY_HINT) : std::string());
        case LinkError::PermissionDenied:
            return "no permission to open " + port + ". " + std::string(PERMISSION_HINT);
        default:
            // Any other code uses the link's own description, for example "cannot open X: Device
            // disconnected".
            return "cannot open " + port + ": " + failure.description;
    }
}

std::string portRangeText(const std::vector<std::string>& ports) {
    if (ports.empty()) {
        return TAPPER_TR("Device", "No serial ports");
    }
    const std::string& first = ports.front();
    // The range ends at the last port counted up to MAX_SEARCHED_PORTS, which is not necessarily
    // the last port in the list.
    const std::string& last = ports[std::min(ports.size(), MAX_SEARCHED_PORTS) - 1];
    if (ports.size() == 1) {
        return first;
    }
    // The shared prefix stops at the first digit, so the numbers are compared whole. COM3 and
    // COM12 share "COM", which leaves "12" and gives "COM3..12".
    std::size_t common = 0;
    while (common < first.size() && common < last.size() && first[common] == last[common] &&
           !isDigit(first[common])) {
        ++common;
    }
    const std::string_view lastRest = std::string_view(last).substr(common);
    // Where the rest is not all digits, both names are shown in full: /dev/ttyUSB0 and
    // /dev/ttyACM1 give "/dev/ttyUSB0../dev/ttyACM1".
    const bool numbered =
        !lastRest.empty() && std::all_of(lastRest.begin(), lastRest.end(), isDigit);
    return first + ".." + (numbered ? std::string(lastRest) : last);
}

PortOpenFailure openFailureOf(const PortProbe& probe) {
    // It keeps the link's code for the switch in openFailureText and its described text for the
    // default case.
    return {probe.port, probe.open.code, probe.open.describe()};
}

std::string portResultText(const PortProbe& probe, bool skipVersionCheck) {
    // The cases are checked in this order: not opened, opened with no device, then the device with
    // its firmware.
    if (!probe.opened()) {
        return openFailureText(openFailureOf(probe));
    }
    if (!probe.found) {
        return std::string(NO_DEVICE_ON_PORT_TEXT);
    }
    const std::string firmware = firmwareVersionOf(probe.versionText);
    std::string text = firmware.empty() ? TAPPER_TR("Device", "Tapperdoon or Clunkel")
                                        : "Tapperdoon or Clunkel, firmware " + firmware;
    if (!skipVersionCheck && firmwareTooOld(probe.versionText)) {
        text += ", too old (needs " + std::string(MIN_FIRMWARE_VERSION) + ")";
    }
    return text;
}

std::string noDeviceText(const std::vector<std::string>& ports,
                         const std::vector<PortOpenFailure>& failures, NoDeviceReader reader) {
    return reader == NoDeviceReader::ConnectWindow ? windowText(ports, failures)
                                                   : commandLineText(ports, failures);
}
