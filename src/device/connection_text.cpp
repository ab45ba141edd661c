#include "device/connection_text.h"

#include "device/discovery.h"

std::string connectionText(const DeviceSession& session) {
    if (session.lost) {
        return session.portName + " (disconnected)";
    }
    if (!session.ready()) {
        return {};
    }
    std::string text = session.portName;
    if (const std::string firmware = firmwareVersionOf(session.versionText); !firmware.empty()) {
        text += ", firmware " + firmware;
    }
    if (!session.serialNumber.empty()) {
        text += ", serial " + session.serialNumber;
    }
    return text;
}

std::string deviceLostText(std::string_view port) {
    return "Device disconnected from " + std::string(port);
}
