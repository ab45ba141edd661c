/*
 * Drives the protocol's configuration read, getCfgStrFromBtn and Readconfig, against the virtual
 * device and canned links. It checks the send, wait and receive steps recorded in the trace and
 * when the session counts as awaiting an answer. It also checks how an answer arriving in pieces
 * is judged whole, how a long answer is trimmed to the configuration string, and the reason each
 * failure reports.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "config/config_string.h"
#include "protocol_fixture.h"
#include "test_configs.h"

namespace {
// The byte that a kept configuration string starts at; the tests place it to mark where trimming
// begins.
constexpr char EE = static_cast<char>(magic_header_id);
// The virtual device's echo before its configuration string and its trailer after it.
const std::string ECHO = "o;\r\n";
const std::string TRAILER = "\r\nEND\r\n";

using ConfigReadTest = ProtocolFixture;

// The duringWait hook records the session's flag during the 100 ms wait. This shows the answer
// counts as awaited between sending o; and receiving, and that the flag is cleared once the read
// ends.
TEST_F(ConfigReadTest, ReadsTheWholeConfigurationWhileTheAnswerIsAwaited) {
    effects.duringWait = [this] {
        trace.push_back(session.awaitingAnswer() ? "answer awaited" : "line free");
    };
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
    EXPECT_EQ(configStr, device->workingConfigStr());
    EXPECT_EQ(session.lastConfigStr(), configStr);
    EXPECT_EQ(trace, (Trace{"send o; dl=100", "wait 100", "answer awaited", "recv 2000"}));
    EXPECT_FALSE(session.awaitingAnswer());
    EXPECT_TRUE(log.contains("getCfgStrFromBtn - configStr")) << log.dump();
}

// A flag the caller had already set is kept rather than cleared.
TEST_F(ConfigReadTest, AnAnswerAwaitedBeforeIsStillAwaitedAfter) {
    session.setAwaitingAnswer(true);
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(session.awaitingAnswer());
}

// The first piece arrives in the 2000 ms receive and each later piece in a 50 ms receive. So the
// 50 ms receives number one less than the answer length divided by VIRTUAL_PIECE_SIZE, rounded up.
// No output may be left on the device.
TEST_F(ConfigReadTest, AnswerInSlowPiecesEndsWithItsLastPiece) {
    device->faults.slowPieces = true;
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_EQ(configStr, device->workingConfigStr());
    const std::size_t answer = ECHO.size() + configStr.size() + TRAILER.size();
    const std::size_t pieces = (answer + VIRTUAL_PIECE_SIZE - 1) / VIRTUAL_PIECE_SIZE;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "recv 50"), static_cast<long>(pieces - 1));
    EXPECT_FALSE(device->hasOutput());
}

// An answer cut into pieces at the given sizes (the rest in pieces of the last size), and how
// many receives follow its last piece: none once it is whole, one that finds the line quiet
// while it never becomes whole. Either way the result is what the whole answer trims to.
struct PiecesCase {
    const char* name;
    std::string answer;
    std::vector<std::size_t> pieceSizes;
    std::size_t quietReads;
};

// full, reset and tiny are the strings of a full, a default and a one-entry configuration.
// stringEnd is where the trailer starts in an answer built around full.
std::vector<PiecesCase> piecesCases() {
    const std::string full = getConfigStr(fullConfig());
    const std::string reset = getConfigStr(ButtonConfig{});
    ButtonConfig small;
    small.ACTLIST_COUNT = 1;
    small.ACTION_COUNT = 1;
    small.btnPinsCnt = 0;
    small.strLst_Count = 1;
    const std::string tiny = getConfigStr(small);
    std::string overCount = reset;
    // Changing the byte at index 1 to 9 leaves an answer that never becomes whole, as the case's
    // quietReads of 1 shows.
    overCount[1] = 9;
    const std::size_t stringEnd = ECHO.size() + full.size();
    return {
        {"ByteByByte", ECHO + tiny + TRAILER, {1}, 0},
        {"StringThenTrailer", ECHO + full + TRAILER, {stringEnd, TRAILER.size()}, 0},
        {"TrailerSplit", ECHO + full + TRAILER, {stringEnd + 3, 4}, 0},
        {"EvenPieces", ECHO + reset + TRAILER, {100}, 0},
        {"ShortAnswerUntrimmed", ECHO + tiny + TRAILER, {10}, 0},
        {"NoTrailerWaitsForQuiet", ECHO + full, {300}, 1},
        {"ShortTrailerWaitsForQuiet", ECHO + reset + "\r\n", {64}, 1},
        {"CountClaimingMoreWaitsForQuiet", ECHO + overCount + TRAILER, {64}, 1},
        {"GarbageWaitsForQuiet", "o;\r\n" + std::string(700, '\x7F'), {128}, 1},
        {"ErrorTextWaitsForQuiet", "o;\r\nerror: busy\r\n", {5}, 1},
    };
}

// Splits the answer by the given sizes, reusing the last size once the list runs out; the final
// piece may be shorter. Example: 10 bytes cut by {3, 4} give pieces of 3, 4 and 3.
std::deque<std::string> cut(const std::string& answer, const std::vector<std::size_t>& sizes) {
    std::deque<std::string> pieces;
    std::size_t at = 0;
    for (std::size_t i = 0; at < answer.size(); ++i) {
        const std::size_t size = sizes[std::min(i, sizes.size() - 1)];
        pieces.push_back(answer.substr(at, size));
        at += size;
    }
    return pieces;
}

class AnswerPiecesTest : public ProtocolFixture,
                         public ::testing::WithParamInterface<PiecesCase> {};

// The canned link hands out one piece per receive. The expected trace has the 2000 ms receive for
// the first piece, a 50 ms receive for each further piece, and one more per quiet read.
TEST_P(AnswerPiecesTest, ReadEndsRightAfterTheLastPieceOfAWholeAnswer) {
    const PiecesCase& c = GetParam();
    const std::deque<std::string> pieces = cut(c.answer, c.pieceSizes);
    connectTo(std::make_unique<CannedLink>(pieces));
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
    EXPECT_EQ(configStr, trimConfigAnswer(c.answer));
    Trace expected{"send o; dl=100", "wait 100", "recv 2000"};
    expected.insert(expected.end(), pieces.size() - 1 + c.quietReads, "recv 50");
    EXPECT_EQ(trace, expected);
}

INSTANTIATE_TEST_SUITE_P(Protocol, AnswerPiecesTest, ::testing::ValuesIn(piecesCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the virtual device's own answer to o; to show configAnswerComplete turns true only at the
// answer's full length and stays true with bytes added after it.
TEST(ConfigAnswerTest, EveryPrefixOfTheDevicesAnswerIsIncomplete) {
    LogCapture log;
    VirtualDevice device;
    device.receive("o;");
    const std::string answer = device.takeOutput();
    for (std::size_t n = 0; n < answer.size(); ++n) {
        ASSERT_FALSE(configAnswerComplete(answer.substr(0, n))) << n;
    }
    EXPECT_TRUE(configAnswerComplete(answer));
    EXPECT_TRUE(configAnswerComplete(answer + "more"));
}

// On timeout the out parameter is emptied, while the session keeps the configuration string it
// held before.
TEST_F(ConfigReadTest, SilentDeviceTimesOutAndKeepsLastString) {
    device->faults.silent = true;
    session.keepConfigStr("earlier");
    std::string configStr = "stale";
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(configStr.empty());
    EXPECT_EQ(session.lastConfigStr(), "earlier");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command data receive timeout")) << log.dump();
    EXPECT_FALSE(session.awaitingAnswer());
}

// failedSends maps send index 0, the o; command, to a timeout, so no wait or receive follows.
TEST_F(ConfigReadTest, SendTimeoutStopsBeforeWaiting) {
    link->failedSends = {{0, LinkError::Timeout}};
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_EQ(trace, (Trace{"send o; dl=100"}));
    EXPECT_FALSE(session.awaitingAnswer());
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command send timeout")) << log.dump();
}

TEST_F(ConfigReadTest, WithoutConnectionNothingHappens) {
    disconnect();
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(trace.empty()) << "every send would be traced";
}

// Unplugging after connecting makes the o; send itself fail, and the log carries the link's
// "Device disconnected" text.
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

// goneWhenEmpty makes the link report the device gone once its only piece, a partial answer, is
// used up. This counts as a receive error, not a timeout.
TEST_F(ConfigReadTest, DeviceGoneWhileAnsweringIsAReadError) {
    auto canned = std::make_unique<CannedLink>(std::deque<std::string>{"o;\r\n\xEE\x08"});
    canned->goneWhenEmpty = true;
    connectTo(std::move(canned));
    session.keepConfigStr("earlier");
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(configStr.empty());
    EXPECT_EQ(session.lastConfigStr(), "earlier");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command data receive error: Device disconnected"))
        << log.dump();
}

// 600 bytes with the marker at index 10. Trimming keeps from the marker and drops the last 7
// bytes: 600 - 10 - 7 = 583.
TEST_F(ConfigReadTest, SixHundredByteAnswerIsTrimmedToTheString) {
    std::string answer(600, 'a');
    answer[10] = EE;
    connectTo(std::make_unique<CannedLink>(std::deque<std::string>{answer}));
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_EQ(configStr, answer.substr(10, 583));
}

// One trimming case: an answer of length bytes of 'x' with the marker at markerAt, and the span
// expected to survive.
struct TrimCase {
    const char* name;
    std::size_t length;
    std::size_t markerAt;  // npos: no marker
    std::size_t keptFrom;
    std::size_t keptLength;
};

// Only answers longer than 500 bytes that hold the marker are trimmed, to the span from the marker
// up to 7 bytes before the end. At 501 bytes with the marker at 0 that leaves 494 bytes. A marker
// at 596 lies inside those last 7 bytes, so nothing is kept.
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

// The virtual device takes serial commands, so this sets list 2 entry 3, str4 and the polling
// interval before Readconfig reads them back. The success text comes back in status and is not
// shown by Readconfig itself.
TEST_F(ConfigReadTest, ReadconfigFillsTheModelAndReports) {
    device->receive("2,3,5,0x8000,0x0,0x1F;str4=Hello;bsp=250;");
    ButtonConfig cfg;
    const ProtocolOutcome read = protocol.Readconfig(cfg);
    ASSERT_TRUE(read) << log.dump();
    EXPECT_EQ(cfg.lists[2][3], (Action{5, {0x8000, 0, 0x1F}}));
    EXPECT_EQ(cfg.strings[4], "Hello");
    EXPECT_EQ(cfg.buttonStatePollingInterval, 250);
    EXPECT_EQ(read.status, "Button configuration successfully read");
    EXPECT_EQ(effects.mainStatus, "") << "the caller shows it";
}

// A failed read leaves cfg untouched and puts the outcome's reason after the error prefix in
// status.
TEST_F(ConfigReadTest, ReadconfigFailureLeavesModelAndShowsReadError) {
    device->faults.silent = true;
    ButtonConfig cfg;
    cfg.strings[0] = "mine";
    const ProtocolOutcome read = protocol.Readconfig(cfg);
    EXPECT_FALSE(read);
    EXPECT_EQ(cfg.strings[0], "mine");
    EXPECT_EQ(read.status, "Button configuration read error: " + read.reason);
}

TEST_F(ConfigReadTest, ReadconfigWithoutConnectionSendsNothing) {
    disconnect();
    ButtonConfig cfg;
    const ProtocolOutcome read = protocol.Readconfig(cfg);
    EXPECT_FALSE(read);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(read.status, "Button configuration read error: not connected");
}
}  // namespace

namespace {
// Each way a read fails, with the reason the outcome gives for it.
struct ReadFailureCase {
    const char* name;
    // Prepares the fixture for the failure before Readconfig runs.
    std::function<void(TracedDeviceSession&)> arrange;
    std::string reason;
    // The link error carried in the outcome; it is Ok where the failure did not come from the
    // link.
    LinkError code;
};

// NotConnected and NoConfiguration carry LinkError::Ok. The first never reaches the link, and the
// second receives an answer that is no valid configuration.
const ReadFailureCase readFailureCases[] = {
    {"Silent", [](TracedDeviceSession& s) { s.device->faults.silent = true; },
     "no answer to \"o;\": Timeout during operation", LinkError::Timeout},
    {"SendTimeout",
     [](TracedDeviceSession& s) {
         s.link->failedSends = {{0, LinkError::Timeout}};
     },
     "\"o;\" was not sent: Timeout during operation", LinkError::Timeout},
    {"NotConnected", [](TracedDeviceSession& s) { s.disconnect(); }, "not connected",
     LinkError::Ok},
    {"GoneWhileAnswering",
     [](TracedDeviceSession& s) {
         auto canned = std::make_unique<CannedLink>(std::deque<std::string>{"o;\r\n\xEE\x08"});
         canned->goneWhenEmpty = true;
         s.connectTo(std::move(canned));
     },
     "no answer to \"o;\": Device disconnected", LinkError::DeviceGone},
    {"NoConfiguration",
     [](TracedDeviceSession& s) {
         s.connectTo(std::make_unique<CannedLink>(std::deque<std::string>{"o;\r\nunknown\r\n"}));
     },
     "the device's answer is no valid configuration", LinkError::Ok},
};

class ReadFailureTest : public ProtocolFixture,
                        public ::testing::WithParamInterface<ReadFailureCase> {};

// The fixture itself is passed to arrange as a TracedDeviceSession, so arrange can reach its
// device and link or reconnect it.
TEST_P(ReadFailureTest, OutcomeSaysWhy) {
    const ReadFailureCase& c = GetParam();
    c.arrange(*this);
    ButtonConfig cfg;
    const ProtocolOutcome outcome = protocol.Readconfig(cfg);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.link.code, c.code);
    EXPECT_EQ(outcome.status, "Button configuration read error: " + c.reason);
}

INSTANTIATE_TEST_SUITE_P(Protocol, ReadFailureTest, ::testing::ValuesIn(readFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
