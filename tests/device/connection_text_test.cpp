/*
 * Checks that connectionText shows an open session as its port plus the firmware number taken from
 * the version text, dropping any trailing note; just the port when the version text is empty; and
 * an empty string when no device was accepted.
 */
#include "device/connection_text.h"

#include <gtest/gtest.h>

#include "device/virtual_device_link.h"

namespace {

struct ConnectionCase {
    const char* port;
    const char* versionText;
    bool open;
    const char* shown;
};

TEST(ConnectionText, NamesThePortAndTheFirmwareOfAConnectedDevice) {
    const ConnectionCase cases[] = {
        {"/dev/ttyACM0", " firmware version 2.3.0", true, "/dev/ttyACM0, firmware 2.3.0"},
        {"virtual device", " firmware version 2.3.0 (virtual device)", true,
         "virtual device, firmware 2.3.0"},
        {"COM5", "", true, "COM5"},
        {"COM5", " firmware version 2.3.0", false, ""},
    };
    for (const ConnectionCase& c : cases) {
        DeviceSession session;
        // The closed case accepts nothing, so its port and version text never reach the session.
        if (c.open) {
            session.accept(std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>()),
                           {c.port, c.versionText});
        }
        EXPECT_EQ(connectionText(session), c.shown) << c.port << c.versionText;
    }
}

}  // namespace
