/*
 * Words the device for the window title and the status line: the session's state picks the form,
 * and the identity line joins port, firmware and serial number where each is known.
 */
#include "device/connection_text.h"

#include "device/discovery.h"

std::string connectionText(const DeviceSession& session) {
    // Checked first because a lost session still holds its link and so still counts as connected.
    if (session.lost()) {
        return session.portName() + " (disconnected)";
    }
    if (!session.connected()) {
        return {};
    }
    return deviceIdentityText(session.portName(), session.versionText(), session.serialNumber());
}

std::string deviceIdentityText(std::string_view port, std::string_view versionText,
                               std::string_view serialNumber) {
    std::string text(port);
    if (const std::string firmware = firmwareVersionOf(versionText); !firmware.empty()) {
        text += ", firmware " + firmware;
    }
    if (!serialNumber.empty()) {
        text += ", serial " + std::string(serialNumber);
    }
    return text;
}

std::string deviceLostText(std::string_view port) {
    return "Device disconnected from " + std::string(port);
}
