/*
 * Runs each short device command (flash, factory reset, list index, polling interval) through one
 * table of expected bytes, deadlines, pauses and texts. Each command is checked for success, a
 * send timeout, no link and an unplugged device. Every call returns a ProtocolOutcome, whose truth
 * value, reason, status and link code the tests read. The protocol itself shows nothing;
 * showsStatus decides whether a caller would show the status. A final group checks the effect of
 * each command on the VirtualDevice's memory.
 */
#include <functional>

#include "protocol_fixture.h"

namespace {
// One command and what it must produce. The deadline and the pause are in milliseconds, and a
// pause of 0 means no wait follows the send.
struct ShortCommandCase {
    const char* name;
    std::function<ProtocolOutcome(DeviceProtocol&)> run;
    std::string bytes;
    int sendDeadline;
    int waitAfter;
    std::string successText;
    std::string failureText;
    std::string errorLine;
    // What the windows show in a box after a success; the protocol leaves the box to them.
    std::string_view informationBox;
};

// Flash and factory reset pause 300 ms after a 100 ms send; list index and polling interval use a
// 50 ms send and no pause. The polling interval cases cover both ends, 0 and 65535.
const ShortCommandCase shortCommandCases[] = {
    {"Flash", [](DeviceProtocol& p) { return p.SendFlashCMD(); }, "s;", 100, 300,
     "Device successfully flashed.", "Error flashing button memory to EEPROM",
     "SendFlashCMD: error!", FLASHED_TEXT},
    {"Factory", [](DeviceProtocol& p) { return p.SendFactoryCMD(); }, "factory;", 100, 300,
     "Device successfully set back to factory settings.", "Error sending factory command",
     "SendFactoryCMD: error!", FACTORY_SETTINGS_TEXT},
    {"ListIndex3", [](DeviceProtocol& p) { return p.SendCLI_CMD(3); }, "cli=3;", 50, 0,
     "CurrentListIdx=3 set", "Error sending CLI command", "SendCLI_CMD: error!", ""},
    {"ListIndex15", [](DeviceProtocol& p) { return p.SendCLI_CMD(15); }, "cli=15;", 50, 0,
     "CurrentListIdx=15 set", "Error sending CLI command", "SendCLI_CMD: error!", ""},
    {"PollingInterval65535", [](DeviceProtocol& p) { return p.SendBSP_CMD(65535); }, "bsp=65535;",
     50, 0, "bsp=65535 set", "Error sending BSP command", "SendBSP_CMD: error!", ""},
    {"PollingInterval0", [](DeviceProtocol& p) { return p.SendBSP_CMD(0); }, "bsp=0;", 50, 0,
     "bsp=0 set", "Error sending BSP command", "SendBSP_CMD: error!", ""},
};

class ShortCommandTest : public ProtocolFixture,
                         public ::testing::WithParamInterface<ShortCommandCase> {};

TEST_P(ShortCommandTest, SendsCommandWaitsAndReportsSuccess) {
    const auto& c = GetParam();
    const ProtocolOutcome outcome = c.run(protocol);
    ASSERT_TRUE(outcome) << outcome.reason;
    EXPECT_EQ(outcome.reason, "");

    // The expected trace is the one send with its deadline, plus a wait entry only when the
    // command has a pause.
    Trace expected{sendEntry(c.bytes, std::chrono::milliseconds{c.sendDeadline})};
    if (c.waitAfter > 0) {
        expected.push_back("wait " + std::to_string(c.waitAfter));
    }
    EXPECT_EQ(trace, expected) << "the caller shows the status";
    EXPECT_EQ(outcome.status, c.successText);
    if (!c.informationBox.empty()) {
        // Where a window shows a box, its text must match the protocol's success status word for
        // word.
        EXPECT_EQ(c.informationBox, c.successText);
    }
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{c.bytes});
    EXPECT_TRUE(log.has(LogLevel::INFO, c.successText)) << log.dump();
}

TEST_P(ShortCommandTest, SendTimeoutReportsFailure) {
    const auto& c = GetParam();
    // Failing send number 0 makes the command's only write time out.
    link->failedSends = {{0, LinkError::Timeout}};
    const ProtocolOutcome outcome = c.run(protocol);
    EXPECT_FALSE(outcome);
    // The reason quotes the bytes and adds the serial error text for the code. The status then
    // puts the command's failure text in front, joined by ": ".
    EXPECT_EQ(outcome.reason, "\"" + c.bytes + "\" was not sent: Timeout during operation");
    EXPECT_EQ(outcome.link.code, LinkError::Timeout);
    EXPECT_EQ(trace, (Trace{sendEntry(c.bytes, std::chrono::milliseconds{c.sendDeadline})}));
    EXPECT_EQ(outcome.status, c.failureText + ": " + outcome.reason);
    EXPECT_TRUE(showsStatus(outcome));
    EXPECT_TRUE(log.has(LogLevel::ERROR, c.errorLine)) << log.dump();
    EXPECT_TRUE(log.has(LogLevel::INFO, c.failureText)) << log.dump();
}

// Without a link, no write is attempted and the reason says so.
TEST_P(ShortCommandTest, WithoutLinkDoesNothing) {
    disconnect();
    const ProtocolOutcome outcome = GetParam().run(protocol);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, "not connected");
    EXPECT_TRUE(trace.empty());
}

// The link is unplugged before use. The reason ends with the disconnect text, and the error line
// gets it appended after one space. The outcome is not to be shown, so the disconnect stays the
// last thing displayed.
TEST_P(ShortCommandTest, VanishedDeviceIsAFailureWithItsReason) {
    const auto& c = GetParam();
    auto gone = std::make_unique<VirtualDeviceLink>(device);
    gone->unplug();
    connectTo(std::move(gone));
    const ProtocolOutcome outcome = c.run(protocol);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.link.code, LinkError::DeviceGone);
    EXPECT_TRUE(outcome.reason.ends_with(": Device disconnected")) << outcome.reason;
    EXPECT_EQ(effects.mainStatus, "") << "the protocol shows nothing itself";
    EXPECT_FALSE(showsStatus(outcome)) << "the loss stays the last word";
    EXPECT_TRUE(log.has(LogLevel::ERROR, c.errorLine + " Device disconnected")) << log.dump();
}

INSTANTIATE_TEST_SUITE_P(Protocol, ShortCommandTest, ::testing::ValuesIn(shortCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ShortCommandEffectTest = ProtocolFixture;

// The command line sets list 1, entry 2 in working memory only. 0x64 becomes the 100 in the
// expected Action, and flash must differ until "s;" is sent.
TEST_F(ShortCommandEffectTest, FlashSavesWorkingMemory) {
    device->receive("1,2,5,0x64,0x0,0x0;");
    ASSERT_NE(device->flash().lists[1][2], device->workingMemory().lists[1][2]);
    ASSERT_TRUE(protocol.SendFlashCMD());
    EXPECT_EQ(device->flash().lists[1][2], (Action{5, {100, 0, 0}}));
}

// Both values sent reach the device: the list index and the full 16-bit polling interval.
TEST_F(ShortCommandEffectTest, DeviceTakesListIndexAndPollingInterval) {
    ASSERT_TRUE(protocol.SendCLI_CMD(3));
    ASSERT_TRUE(protocol.SendBSP_CMD(65535));
    EXPECT_EQ(device->currentListIdx(), 3);
    EXPECT_EQ(device->workingMemory().buttonStatePollingInterval, 65535);
}

// The working memory is changed directly first, so factory reset has to undo a real difference.
TEST_F(ShortCommandEffectTest, FactoryRestoresTheDevicesFirstConfiguration) {
    const std::string original = device->workingConfigStr();
    device->receive("str0=changed;bsp=7;");
    ASSERT_NE(device->workingConfigStr(), original);
    ASSERT_TRUE(protocol.SendFactoryCMD());
    EXPECT_EQ(device->workingConfigStr(), original);
}
}  // namespace
