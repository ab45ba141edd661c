#include "device/connection_text.h"

#include "device/discovery.h"

std::string connectionText(const DeviceSession& session) {
    if (!session.ready()) {
        return {};
    }
    const std::string firmware = firmwareVersionOf(session.versionText);
    return firmware.empty() ? session.portName : session.portName + ", firmware " + firmware;
}
