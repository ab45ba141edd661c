#include <gtest/gtest.h>

#include <functional>

#include "device/connection_text.h"
#include "protocol_fixture.h"

namespace {
using Operation = std::function<ProtocolOutcome(DeviceProtocol&)>;

struct LostCase {
    const char* name;
    Operation operation;
    const char* statusBefore;  // the operation's own status text, shown before the loss
};

const LostCase lostCases[] = {
    {"Read",
     [](DeviceProtocol& p) {
         ButtonConfig cfg;
         return p.Readconfig(cfg);
     },
     "status: Button configuration read error"},
    {"ConfigString",
     [](DeviceProtocol& p) {
         std::string configStr;
         return p.getCfgStrFromBtn(configStr);
     },
     nullptr},
    {"Write", [](DeviceProtocol& p) { return p.WriteConfigToSer(ButtonConfig{}); },
     "status: Button configuration write error"},
    {"WriteString", [](DeviceProtocol& p) { return p.WriteConfigStrToSer("x"); }, nullptr},
    {"Flash", [](DeviceProtocol& p) { return p.SendFlashCMD(); },
     "status: Error flashing button memory to EEPROM"},
    {"Factory", [](DeviceProtocol& p) { return p.SendFactoryCMD(); },
     "status: Error sending factory command"},
    {"ListIndex", [](DeviceProtocol& p) { return p.SendCLI_CMD(3); },
     "status: Error sending CLI command"},
    {"Interval", [](DeviceProtocol& p) { return p.SendBSP_CMD(20); },
     "status: Error sending BSP command"},
};

class DeviceLostTest : public ProtocolFixture, public ::testing::WithParamInterface<LostCase> {
  protected:
    DeviceLostTest() {
        auto inner = std::make_unique<VirtualDeviceLink>(device);
        unplugged = inner.get();
        connectTo(std::move(inner));
        session.portName = "/dev/ttyACM3";
    }
    VirtualDeviceLink* unplugged = nullptr;
};

// The loss is told after the operation's own status, by every operation that meets it; the log
// says it once.
TEST_P(DeviceLostTest, ALinkThatVanishedMarksTheSessionLost) {
    const LostCase& c = GetParam();
    unplugged->unplug();
    for (int attempt = 0; attempt < 2; ++attempt) {
        trace.clear();
        EXPECT_FALSE(c.operation(protocol).ok());
        EXPECT_TRUE(session.lost);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), "lost: /dev/ttyACM3");
        if (c.statusBefore != nullptr) {
            EXPECT_EQ(trace[trace.size() - 2], c.statusBefore);
        }
    }
    EXPECT_EQ(log.count("Device disconnected from /dev/ttyACM3"), 1u) << log.dump();
    EXPECT_EQ(connectionText(session), "/dev/ttyACM3 (disconnected)");
}

INSTANTIATE_TEST_SUITE_P(Protocol, DeviceLostTest, ::testing::ValuesIn(lostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A device that is only slow, or a port that fails otherwise, is not taken for vanished.
TEST_F(ProtocolFixture, OtherFailuresAreNoVanishedDevice) {
    session.portName = "COM4";
    link->failedSends = {{0, LinkError::Timeout}, {1, LinkError::OtherError}};
    EXPECT_FALSE(protocol.SendFlashCMD().ok());
    EXPECT_FALSE(protocol.SendFactoryCMD().ok());
    EXPECT_FALSE(session.lost);
    EXPECT_TRUE(session.ready());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "lost: COM4"), 0);
}

TEST(ConnectionTextTest, NamesTheSerialNumberWhereKnownAndALostDevice) {
    DeviceSession session;
    session.link = std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>());
    session.connected = true;
    session.portName = "/dev/ttyACM0";
    session.versionText = " firmware version 2.3.0";
    session.serialNumber = "85439313";
    EXPECT_EQ(connectionText(session), "/dev/ttyACM0, firmware 2.3.0, serial 85439313");
    EXPECT_EQ(deviceLostText("COM7"), "Device disconnected from COM7");
}
}  // namespace
