/*
 * Checks writing a configuration to the device. WriteConfigToSer sends i; and then the
 * configuration string, each with its own send limit and wait. WriteConfigStrToSer sends a given
 * string with longer limits and no pause between. Both are checked for the trace, the log lines,
 * the outcome's status and what the virtual device ends up holding.
 */
#include <fmt/format.h>

#include "config/config_string.h"
#include "protocol_fixture.h"

namespace {
// Nondefault values in lists, a string, a pin, the layout and the interval, so a write that lost
// any of them shows in the read-back test.
ButtonConfig distinctiveConfig() {
    ButtonConfig cfg;
    cfg.lists[0][0] = Action{2, {0x0004, 0, 0}};
    cfg.lists[7][7] = Action{8, {1, 2, 3}};
    cfg.strings[3] = "written by the test";
    cfg.pins[1] = BtnPin{5, 1, 0, 2, -1, 3, 700, 0, 12};
    cfg.keyboardLayout = 2;
    cfg.buttonStatePollingInterval = 20;
    return cfg;
}

class ConfigWriteTest : public ProtocolFixture {
  protected:
    // Members initialise in declaration order, so cfg must come before configStr and configStr
    // before bytesEntry.
    const ButtonConfig cfg = distinctiveConfig();
    const std::string configStr = getConfigStr(cfg);
    // The trace shows a sent string in this form, as its byte count.
    const std::string bytesEntry = fmt::format("<{} bytes>", configStr.size());
};

// Per the trace, i; goes out with a 100 ms limit and a 100 ms wait. The string then goes out with
// a 1000 ms limit, followed by a 300 ms wait.
TEST_F(ConfigWriteTest, WritesCommandThenStringWithTheirLimitsAndWaits) {
    const ProtocolOutcome written = protocol.WriteConfigToSer(cfg);
    ASSERT_TRUE(written) << log.dump();
    EXPECT_EQ(trace,
              (Trace{"send i; dl=100", "wait 100", "send " + bytesEntry + " dl=1000", "wait 300"}));
    EXPECT_EQ(written.status, "Button configuration successfully written");
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"i;", configStr}));
    EXPECT_EQ(device->workingConfigStr(), configStr);
    EXPECT_TRUE(log.has(LogLevel::INFO,
                        fmt::format("WriteConfigToSer:  getConfigStr len={}", configStr.size())))
        << log.dump();
    EXPECT_TRUE(log.contains("WriteConfigToSer - getConfigStr"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "Button configuration successfully written"));
}

// Index 0 is the i; command. Failing it sends nothing more and leaves the device's string
// unchanged.
TEST_F(ConfigWriteTest, TimeoutOnCommandSendsNoString) {
    link->failedSends = {{0, LinkError::Timeout}};
    const ProtocolOutcome written = protocol.WriteConfigToSer(cfg);
    EXPECT_FALSE(written);
    EXPECT_EQ(trace, Trace{"send i; dl=100"});
    EXPECT_EQ(written.status,
              "Button configuration write error: \"i;\" was not sent: Timeout during operation");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "WriteConfigToSer: Send timeout 0")) << log.dump();
    EXPECT_NE(device->workingConfigStr(), configStr);
}

// Index 1 is the configuration string itself, and the trace stops at its send.
TEST_F(ConfigWriteTest, TimeoutOnStringIsAWriteError) {
    link->failedSends = {{1, LinkError::Timeout}};
    const ProtocolOutcome written = protocol.WriteConfigToSer(cfg);
    EXPECT_FALSE(written);
    EXPECT_EQ(trace, (Trace{"send i; dl=100", "wait 100", "send " + bytesEntry + " dl=1000"}));
    EXPECT_EQ(written.status,
              "Button configuration write error: the configuration string was not sent: Timeout "
              "during operation");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "WriteConfigToSer: Send timeout 1")) << log.dump();
    EXPECT_TRUE(log.has(LogLevel::INFO, "Button configuration write error"));
}

TEST_F(ConfigWriteTest, WithoutConnectionStillReportsTheError) {
    disconnect();
    const ProtocolOutcome written = protocol.WriteConfigToSer(cfg);
    EXPECT_FALSE(written);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(written.status, "Button configuration write error: not connected");
    EXPECT_TRUE(log.has(LogLevel::INFO, "Button configuration write error"));
}

// Unlike WriteConfigToSer, no wait follows i; here, and the limits are doubled to 200 and 2000 ms,
// followed by a 500 ms wait.
TEST_F(ConfigWriteTest, GivenStringGoesOutWithoutPauseAndLeavesTheLabel) {
    ASSERT_TRUE(protocol.WriteConfigStrToSer(configStr)) << log.dump();
    EXPECT_EQ(trace, (Trace{"send i; dl=200", "send " + bytesEntry + " dl=2000", "wait 500"}));
    EXPECT_EQ(device->workingConfigStr(), configStr);
    EXPECT_TRUE(log.has(LogLevel::INFO,
                        fmt::format("WriteConfigStrToSer:  configStr len={}", configStr.size())));
    EXPECT_TRUE(log.has(LogLevel::INFO, "WriteConfigStrToSer: Serial data received:"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "-------------"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "WriteConfigStrToSer: res=1"));
}

// The failed write shows nothing in the main status, and its outcome is not one that showsStatus
// reports as shown.
TEST_F(ConfigWriteTest, GivenStringTimeoutLogsResultZero) {
    link->failedSends = {{1, LinkError::Timeout}};
    EXPECT_FALSE(protocol.WriteConfigStrToSer(configStr));
    EXPECT_TRUE(log.has(LogLevel::ERROR, "WriteConfigStrToSer: Send timeout 1")) << log.dump();
    EXPECT_TRUE(log.has(LogLevel::INFO, "WriteConfigStrToSer: res=0"));
    EXPECT_EQ(effects.mainStatus, "");
    EXPECT_FALSE(showsStatus(protocol.WriteConfigStrToSer(configStr)));
}

// With no connection the write still logs res=0, but logs no length line.
TEST_F(ConfigWriteTest, GivenStringWithoutConnectionOnlyLogsResult) {
    disconnect();
    EXPECT_FALSE(protocol.WriteConfigStrToSer(configStr));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.has(LogLevel::INFO, "WriteConfigStrToSer: res=0"));
    EXPECT_FALSE(log.contains("configStr len="));
}

// Writes and then reads through the same virtual device; each part of the model must survive the
// round trip.
TEST_F(ConfigWriteTest, WrittenConfigurationReadsBackEqual) {
    ASSERT_TRUE(protocol.WriteConfigToSer(cfg));
    ButtonConfig readBack;
    ASSERT_TRUE(protocol.Readconfig(readBack));
    EXPECT_EQ(readBack.lists, cfg.lists);
    EXPECT_EQ(readBack.strings, cfg.strings);
    EXPECT_EQ(readBack.pins, cfg.pins);
    EXPECT_EQ(readBack.keyboardLayout, cfg.keyboardLayout);
    EXPECT_EQ(readBack.buttonStatePollingInterval, cfg.buttonStatePollingInterval);
}
}  // namespace
