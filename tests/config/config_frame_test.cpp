/*
 * Tests how completeConfigLength and measureConfigFrame find the end of a configuration string in
 * received bytes, using strings from getConfigStr, hand-made byte sequences and damaged copies.
 * The lengthCases table pairs bytes and a start offset with the expected length. It expects no
 * value where the bytes are cut short, do not hold 0xEE at that offset, announce more entries than
 * follow, carry a count above its maximum or end on a byte other than 0xEF. The prefix tests cut
 * whole answers at every length, and strings full of marker bytes show that the end is found by
 * walking counts and lengths, not by searching for markers.
 */
#include "config/config_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "config/config_string.h"
#include "log_capture.h"
#include "model_support.h"
#include "test_configs.h"

namespace {
// The device's echo before the string and its trailer after it, as an answer to "o;" has them.
const std::string ECHO = "o;\r\n";
const std::string TRAILER = "\r\nEND\r\n";

// A string of the given counts and raw sections, with layout 0, interval 10 and its end.
std::string handMade(int lists, int actions, const std::string& commands, const std::string& pins,
                     const std::string& strings) {
    // The caller supplies the pin and string count bytes inside pins and strings. The tail is
    // 0xDF, layout byte 0, the interval 0x000A written low byte first, and then 0xEF.
    return bytes({0xEE, lists, actions, 3}) + commands + bytes({0xA3}) + pins + bytes({0xB2}) +
           strings + bytes({0xDF, 0, 0x0A, 0, 0xEF});
}

// Only the four counts are set; all entries keep their default contents, and getConfigStr writes
// as many of them as the counts allow.
ButtonConfig withCounts(std::uint8_t lists, std::uint8_t actions, std::uint8_t pins,
                        std::uint8_t strings) {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = lists;
    cfg.ACTION_COUNT = actions;
    cfg.btnPinsCnt = pins;
    cfg.strLst_Count = strings;
    return cfg;
}

// Strings made of the markers themselves: only the counts can tell where the string ends.
ButtonConfig markersInStrings() {
    ButtonConfig cfg;
    // At 255 bytes, this is the longest string getConfigStr writes whole, and every byte equals
    // the end signature.
    cfg.strings[0] = std::string(255, '\xEF');
    cfg.strings[1] = bytes({0xDF, 0xEF, 0xA3, 0xB2, 0xEE, 0});
    cfg.strings[15] = "last";
    return cfg;
}

// One row: the bytes to scan, the offset where the string should begin, and the expected length,
// or nullopt when no complete string is found there.
struct LengthCase {
    const char* name;
    std::string bytes;
    std::size_t start;
    std::optional<std::size_t> length;
};

std::vector<LengthCase> lengthCases() {
    const std::string reset = getConfigStr(ButtonConfig{});
    const std::string full = getConfigStr(fullConfig());
    const std::string empty = getConfigStr(withCounts(0, 0, 0, 0));
    const std::string markers = getConfigStr(markersInStrings());
    // All 14 bytes of the one pin are 0xB2, the pins-end marker, so stopping at the first such
    // byte would end inside the pin.
    const std::string onePin = handMade(0, 0, "", bytes({1}) + std::string(14, '\xB2'), bytes({0}));
    // One command of type 3 whose first two words, read low byte first, are 0xDFEF and 0xB2A3. It
    // is followed by one string with index 0, length 3 and text "abc".
    const std::string oneCommand = handMade(1, 1, bytes({3, 0xEF, 0xDF, 0xA3, 0xB2, 0, 0}),
                                            bytes({0}), bytes({1, 0, 3}) + "abc");
    std::string moreLists = reset;
    moreLists[1] = 9;  // one list more than the bytes hold
    std::string moreStrings = empty;
    // The string count sits right before the five tail bytes 0xDF, layout, interval low, interval
    // high and 0xEF.
    moreStrings[moreStrings.size() - 6] = 2;  // two strings announced, none there
    std::string tooManyLists = reset;
    // 17 is one past the list maximum of 16.
    tooManyLists[1] = 17;
    std::string wrongEnd = reset;
    wrongEnd.back() = 0;
    return {
        {"ResetModel", reset, 0, reset.size()},
        {"EveryCountFull", full, 0, full.size()},
        {"EmptyListsPinsAndStrings", empty, 0, empty.size()},
        {"MarkerBytesInsideStrings", markers, 0, markers.size()},
        {"OnePinOfMarkerBytes", onePin, 0, onePin.size()},
        {"OneCommandAndOneString", oneCommand, 0, oneCommand.size()},
        {"AfterTheEchoWithItsTrailer", ECHO + full + TRAILER, ECHO.size(), full.size()},
        {"TheTrailerIsNotPartOfIt", empty + TRAILER, 0, empty.size()},
        {"StartNotAtTheMarker", ECHO + reset, 0, std::nullopt},
        {"StartPastTheEnd", reset, reset.size(), std::nullopt},
        {"Text", "o;\r\nerror: unknown command\r\n", 0, std::nullopt},
        {"MarkerThenText", "\xEEhello, this is no configuration string\r\n", 0, std::nullopt},
        {"ListCountClaimsMoreThanThere", moreLists, 0, std::nullopt},
        {"StringCountClaimsMoreThanThere", moreStrings, 0, std::nullopt},
        {"ListCountAboveTheMaximum", tooManyLists, 0, std::nullopt},
        {"NoEndSignature", wrongEnd, 0, std::nullopt},
    };
}

class ConfigLengthTest : public ::testing::TestWithParam<LengthCase> {
  protected:
    // Each case runs with a LogCapture held by the fixture.
    LogCapture log;
};

TEST_P(ConfigLengthTest, EndsWhereItsCountsSay) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(completeConfigLength(c.bytes, c.start), c.length);
}

INSTANTIATE_TEST_SUITE_P(ConfigFrame, ConfigLengthTest, ::testing::ValuesIn(lengthCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cut short of the trailer must give no value, including cuts shorter than the start offset
// ECHO.size().
TEST(ConfigLengthPrefixTest, EveryPrefixOfAnAnswerIsIncomplete) {
    LogCapture log;
    for (const ButtonConfig& cfg : {fullConfig(), withCounts(0, 0, 0, 0), markersInStrings()}) {
        const std::string answer = ECHO + getConfigStr(cfg) + TRAILER;
        const std::size_t end = answer.size() - TRAILER.size();
        for (std::size_t n = 0; n < end; ++n) {
            ASSERT_EQ(completeConfigLength(answer.substr(0, n), ECHO.size()), std::nullopt) << n;
        }
        // Once the last 0xEF is present, the length counts from the start offset, so the echo's
        // four bytes are left out.
        EXPECT_EQ(completeConfigLength(answer.substr(0, end), ECHO.size()), end - ECHO.size());
    }
}

TEST(ConfigFrameTest, MeasuresEveryStringAndWaitsForItsEnd) {
    // Every count is at its maximum and the last string is 255 bytes of 0xEF, so the final
    // string's bytes all equal the end signature.
    ButtonConfig full = withCounts(16, 16, 6, 16);
    full.strings[15] = std::string(255, '\xEF');
    const ButtonConfig small = withCounts(1, 1, 0, 0);
    LogCapture log;
    for (const ButtonConfig& cfg : {ButtonConfig{}, full, small}) {
        const std::string s = getConfigStr(cfg);
        EXPECT_EQ(measureConfigFrame(s).state, FrameState::Complete);
        // Bytes after the string do not change the measured length.
        EXPECT_EQ(measureConfigFrame(s + "tail").length, s.size());
        // Every proper prefix, down to the empty one, is Incomplete rather than Malformed, so a
        // reader can keep waiting for more bytes.
        for (std::size_t n = 0; n < s.size(); ++n) {
            ASSERT_EQ(measureConfigFrame(s.substr(0, n)).state, FrameState::Incomplete) << n;
        }
    }
}

// Malformed cases: a first byte that is not 0xEE, a list count of 17, and a last byte other than
// 0xEF.
TEST(ConfigFrameTest, WrongMarkerOrCountIsMalformed) {
    LogCapture log;
    std::string s = getConfigStr(ButtonConfig{});
    EXPECT_EQ(measureConfigFrame("o;").state, FrameState::Malformed);
    std::string badCount = s;
    badCount[1] = 17;
    EXPECT_EQ(measureConfigFrame(badCount).state, FrameState::Malformed);
    s[s.size() - 1] = 0;
    EXPECT_EQ(measureConfigFrame(s).state, FrameState::Malformed);
}
}  // namespace
