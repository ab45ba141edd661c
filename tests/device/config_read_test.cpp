#include "config/config_string.h"
#include "protocol_fixture.h"

namespace {
constexpr char EE = static_cast<char>(magic_header_id);

using ConfigReadTest = ProtocolFixture;

TEST_F(ConfigReadTest, ReadsTheWholeConfigurationWithPollingPaused) {
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
    EXPECT_EQ(configStr, device->workingConfigStr());
    EXPECT_EQ(session.lastConfigStr, configStr);
    EXPECT_EQ(trace, (Trace{"polling off", "send o; dl=100", "wait 100", "recv 2000", "recv 50",
                            "polling on"}));
    EXPECT_TRUE(log.contains("getCfgStrFromBtn - configStr")) << log.dump();
}

TEST_F(ConfigReadTest, PollingThatWasOffStaysOff) {
    effects.polling = false;
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_FALSE(effects.polling);
}

TEST_F(ConfigReadTest, AnswerInSlowPiecesIsReadWhole) {
    device->faults.slowPieces = true;
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_EQ(configStr, device->workingConfigStr());
    const auto reads = std::count(trace.begin(), trace.end(), "recv 50");
    EXPECT_GT(reads, static_cast<long>(configStr.size() / VIRTUAL_PIECE_SIZE));
}

TEST_F(ConfigReadTest, SilentDeviceTimesOutAndKeepsLastString) {
    device->faults.silent = true;
    session.lastConfigStr = "earlier";
    std::string configStr = "stale";
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(configStr.empty());
    EXPECT_EQ(session.lastConfigStr, "earlier");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command data receive timeout")) << log.dump();
    EXPECT_TRUE(effects.polling);
}

TEST_F(ConfigReadTest, SendTimeoutStopsBeforeWaiting) {
    link->failedSends = {{0, LinkError::Timeout}};
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_EQ(trace, (Trace{"polling off", "send o; dl=100", "polling on"}));
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command send timeout")) << log.dump();
}

TEST_F(ConfigReadTest, WithoutConnectionNothingHappens) {
    session.connected = false;
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(ConfigReadTest, VanishedDeviceGivesAClearError) {
    auto gone = std::make_unique<VirtualDeviceLink>(device);
    VirtualDeviceLink& goneLink = *gone;
    connectTo(std::move(gone));
    goneLink.unplug();
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command send error: Device disconnected"))
        << log.dump();
}

TEST_F(ConfigReadTest, DeviceGoneWhileAnsweringIsAReadError) {
    auto canned = std::make_unique<CannedLink>(std::deque<std::string>{"o;\r\n\xEE\x08"});
    canned->goneWhenEmpty = true;
    connectTo(std::move(canned));
    session.lastConfigStr = "earlier";
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(configStr.empty());
    EXPECT_EQ(session.lastConfigStr, "earlier");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command data receive error: Device disconnected"))
        << log.dump();
}

TEST_F(ConfigReadTest, SixHundredByteAnswerIsTrimmedToTheString) {
    std::string answer(600, 'a');
    answer[10] = EE;
    connectTo(std::make_unique<CannedLink>(std::deque<std::string>{answer}));
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_EQ(configStr, answer.substr(10, 583));
}

struct TrimCase {
    const char* name;
    std::size_t length;
    std::size_t markerAt;  // npos: no marker
    std::size_t keptFrom;
    std::size_t keptLength;
};

const TrimCase trimCases[] = {
    {"ShortAnswerStaysWhole", 500, 3, 0, 500},
    {"LongAnswerWithoutMarkerStaysWhole", 600, std::string::npos, 0, 600},
    {"JustLongerThan500IsTrimmed", 501, 0, 0, 494},
    {"MarkerInsideTheTailKeepsNothing", 600, 596, 0, 0},
    {"ExampleFromTheDevice", 600, 10, 10, 583},
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, KeepsTheStringBetweenMarkerAndTail) {
    const auto& c = GetParam();
    std::string answer(c.length, 'x');
    if (c.markerAt != std::string::npos) {
        answer[c.markerAt] = EE;
    }
    EXPECT_EQ(trimConfigAnswer(answer), answer.substr(c.keptFrom, c.keptLength));
}

INSTANTIATE_TEST_SUITE_P(Protocol, TrimTest, ::testing::ValuesIn(trimCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigReadTest, ReadconfigFillsTheModelAndReports) {
    device->receive("2,3,5,0x8000,0x0,0x1F;str4=Hello;bsp=250;");
    ButtonConfig cfg;
    ASSERT_TRUE(protocol.Readconfig(cfg)) << log.dump();
    EXPECT_EQ(cfg.lists[2][3], (Action{5, {0x8000, 0, 0x1F}}));
    EXPECT_EQ(cfg.strings[4], "Hello");
    EXPECT_EQ(cfg.buttonStatePollingInterval, 250);
    EXPECT_EQ(effects.mainStatus, "Button configuration successfully read");
}

TEST_F(ConfigReadTest, ReadconfigFailureLeavesModelAndShowsReadError) {
    device->faults.silent = true;
    ButtonConfig cfg;
    cfg.strings[0] = "mine";
    EXPECT_FALSE(protocol.Readconfig(cfg));
    EXPECT_EQ(cfg.strings[0], "mine");
    EXPECT_EQ(effects.mainStatus, "Button configuration read error");
}

TEST_F(ConfigReadTest, ReadconfigWithoutConnectionSendsNothing) {
    session.connected = false;
    ButtonConfig cfg;
    EXPECT_FALSE(protocol.Readconfig(cfg));
    EXPECT_EQ(trace, Trace{"status: Button configuration read error"});
}
}  // namespace
