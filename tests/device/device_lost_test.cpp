/*
 * Checks what protocol operations do when the serial link has vanished. Each case in lostCases
 * runs twice on an unplugged virtual link. Every run must fail, leave the session lost, end the
 * trace with the loss and return a status not meant for showing, while the log records the
 * disconnect only once. A timeout or another send error must leave the session connected. The last
 * test checks the texts that name a connected device's serial number and a lost device's port.
 */
#include <gtest/gtest.h>

#include <functional>

#include "device/connection_text.h"
#include "protocol_fixture.h"

namespace {
using Operation = std::function<ProtocolOutcome(DeviceProtocol&)>;

struct LostCase {
    const char* name;
    Operation operation;
    const char* status;  // the start of the operation's own status text, not shown
};

// Each case wraps one protocol call; a null status means the operation's own status text is not
// checked.
const LostCase lostCases[] = {
    {"Read",
     [](DeviceProtocol& p) {
         ButtonConfig cfg;
         return p.Readconfig(cfg);
     },
     "Button configuration read error"},
    {"ConfigString",
     [](DeviceProtocol& p) {
         std::string configStr;
         return p.getCfgStrFromBtn(configStr);
     },
     nullptr},
    {"Write", [](DeviceProtocol& p) { return p.WriteConfigToSer(ButtonConfig{}); },
     "Button configuration write error"},
    {"WriteString", [](DeviceProtocol& p) { return p.WriteConfigStrToSer("x"); }, nullptr},
    {"Flash", [](DeviceProtocol& p) { return p.SendFlashCMD(); },
     "Error flashing button memory to EEPROM"},
    {"Factory", [](DeviceProtocol& p) { return p.SendFactoryCMD(); },
     "Error sending factory command"},
    {"ListIndex", [](DeviceProtocol& p) { return p.SendCLI_CMD(3); }, "Error sending CLI command"},
    {"Interval", [](DeviceProtocol& p) { return p.SendBSP_CMD(20); }, "Error sending BSP command"},
};

class DeviceLostTest : public ProtocolFixture, public ::testing::WithParamInterface<LostCase> {
  protected:
    DeviceLostTest() {
        // The raw pointer is taken before ownership moves into the session, so the test can still
        // unplug this link later.
        auto inner = std::make_unique<VirtualDeviceLink>(device);
        unplugged = inner.get();
        connectTo(std::move(inner), {.portName = "/dev/ttyACM3"});
    }
    VirtualDeviceLink* unplugged = nullptr;
};

// The loss is told by every operation that meets it, and is the last word: the operation's own
// status is not for showing then. The log says it once.
TEST_P(DeviceLostTest, ALinkThatVanishedMarksTheSessionLost) {
    const LostCase& c = GetParam();
    unplugged->unplug();
    // The second attempt meets a session that is already lost; it must still report the loss,
    // while the log line below stays at one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        trace.clear();
        const ProtocolOutcome outcome = c.operation(protocol);
        EXPECT_FALSE(outcome.ok());
        EXPECT_TRUE(session.lost());
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), "lost: /dev/ttyACM3");
        EXPECT_FALSE(showsStatus(outcome));
        if (c.status != nullptr) {
            EXPECT_TRUE(outcome.status.starts_with(c.status)) << outcome.status;
        }
    }
    EXPECT_EQ(log.count("Device disconnected from /dev/ttyACM3"), 1u) << log.dump();
    EXPECT_EQ(connectionText(session), "/dev/ttyACM3 (disconnected)");
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Protocol, DeviceLostTest, ::testing::ValuesIn(lostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A device that is only slow, or a port that fails otherwise, is not taken for vanished.
TEST_F(ProtocolFixture, OtherFailuresAreNoVanishedDevice) {
    reconnect({.portName = "COM4"});
    // The two commands meet a timeout and another error, and neither may count as a vanished
    // device.
    link->failedSends = {{0, LinkError::Timeout}, {1, LinkError::OtherError}};
    EXPECT_FALSE(protocol.SendFlashCMD().ok());
    EXPECT_FALSE(protocol.SendFactoryCMD().ok());
    EXPECT_FALSE(session.lost());
    EXPECT_TRUE(session.connected());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "lost: COM4"), 0);
}

TEST(ConnectionTextTest, NamesTheSerialNumberWhereKnownAndALostDevice) {
    DeviceSession session;
    // The third identity field is the serial number, which is shown after the firmware.
    session.accept(std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>()),
                   {"/dev/ttyACM0", " firmware version 2.3.0", "85439313"});
    EXPECT_EQ(connectionText(session), "/dev/ttyACM0, firmware 2.3.0, serial 85439313");
    EXPECT_EQ(deviceLostText("COM7"), "Device disconnected from COM7");
}
}  // namespace
