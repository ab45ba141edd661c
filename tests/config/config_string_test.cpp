/*
 * Tests getConfigStr and parseConfigStr on the byte layout they share. The header is 0xEE with the
 * list, command and data-word counts, followed by seven bytes per command: the type, then three
 * words low byte first. Next come 0xA3 with the pin count and 14 bytes per pin, then 0xB2 with the
 * string count and an index, a length and the text for each string. The string ends with 0xDF, the
 * keyboard layout, the polling interval and 0xEF. Exact byte tests fix this layout, random round
 * trips check that only entries within the counts travel, and table cases check each failure's log
 * text and that a failed parse leaves the model untouched.
 */
#include <gtest/gtest.h>

#include <random>

#include "config/config_string.h"
#include "log_capture.h"
#include "model_support.h"

namespace {

TEST(ConfigStringTest, SmallModelGivesKnownBytes) {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 1;
    cfg.ACTION_COUNT = 2;
    cfg.btnPinsCnt = 1;
    cfg.strLst_Count = 2;
    cfg.lists[0][0] = Action{2, {0x8041, 0x0102, 0xFFFF}};
    cfg.lists[0][1] = Action{5, {500, 0, 0}};
    cfg.lists[1][0] = Action{9, {1, 1, 1}};  // beyond the list count
    // The pin becomes 14 bytes: 18, 2, 1, 1, then -1 as 0xFF, then 0, then 500 as F4 01, the
    // 32-bit value as 04 03 02 01, and 400 as 90 01.
    cfg.pins[0] = BtnPin{18, 2, 1, 1, -1, 0, 500, 0x01020304, 400};
    cfg.strings[0] = "Hi";
    // strings[2] lies past the string count of 2 and must not appear, while the empty strings[1]
    // is still written as index 1, length 0.
    cfg.strings[2] = "unused";
    cfg.keyboardLayout = 2;
    cfg.buttonStatePollingInterval = 0x1234;

    const std::string want = bytes(
        {0xEE, 1,    2,    3, 2,  0x41, 0x80, 0x02, 0x01, 0xFF, 0xFF, 5,    0xF4, 0x01, 0,    0,
         0,    0,    0xA3, 1, 18, 2,    1,    1,    0xFF, 0,    0xF4, 0x01, 0x04, 0x03, 0x02, 0x01,
         0x90, 0x01, 0xB2, 2, 0,  2,    'H',  'i',  1,    0,    0xDF, 2,    0x34, 0x12, 0xEF});
    EXPECT_EQ(getConfigStr(cfg), want);
}

TEST(ConfigStringTest, FullModelWithEmptyStringsIs1921Bytes) {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 16;
    cfg.ACTION_COUNT = 16;
    cfg.btnPinsCnt = 6;
    const std::string s = getConfigStr(cfg);
    // Worked size: 4 header bytes, 16*16*7 = 1796 command bytes, 2 + 6*14 = 86 pin bytes, 2 + 16*2
    // = 34 string bytes and the 5-byte tail give 1921. The default string count is 16, as the
    // bytes 0xB2, 16 show.
    ASSERT_EQ(s.size(), 1921U);
    EXPECT_EQ(s.substr(0, 4), bytes({0xEE, 16, 16, 3}));
    const std::size_t listsEnd = 4 + 16 * 16 * 7;
    EXPECT_EQ(s.substr(listsEnd, 2), bytes({0xA3, 6}));
    const std::size_t pinsEnd = listsEnd + 2 + 6 * 14;
    EXPECT_EQ(s.substr(pinsEnd, 2), bytes({0xB2, 16}));
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(s.substr(pinsEnd + 2 + 2 * k, 2), bytes({k, 0})) << "string " << k;
    }
    EXPECT_EQ(s.substr(1916), bytes({0xDF, 0, 0, 0, 0xEF}));
}

TEST(ConfigStringTest, WriterLogsItsCounts) {
    LogCapture log;
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 16;
    cfg.DATA_COUNT = 2;
    getConfigStr(cfg);
    // ACTION_COUNT was not set, so the logged 8 is the model's default command count.
    EXPECT_TRUE(
        log.has(LogLevel::INFO,
                "getConfigStr: ACTLIST_COUNT_used=16  ACTION_COUNT_used=8  DATA_COUNT_max=2"))
        << log.dump();
}

TEST(ConfigStringTest, RandomModelsSurviveTheRoundTrip) {
    // A fixed seed keeps the 300 rounds repeatable. target starts out random, so withEntriesInUse
    // can check that entries past source's counts keep target's values.
    std::mt19937 rng(20261216);
    for (int round = 0; round < 300; ++round) {
        const ButtonConfig source = randomConfig(rng);
        ButtonConfig target = randomConfig(rng);
        const ButtonConfig want = withEntriesInUse(source, target);
        ASSERT_TRUE(parseConfigStr(getConfigStr(source), target)) << "round " << round;
        ASSERT_TRUE(target == want) << "round " << round;
    }
}

TEST(ConfigStringTest, ResetModelParsesBackUnchanged) {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 16;
    // The default model with 16 lists must come back identical, counts and entries alike.
    const ButtonConfig before = cfg;
    ASSERT_TRUE(parseConfigStr(getConfigStr(cfg), cfg));
    EXPECT_TRUE(cfg == before);
}

TEST(ConfigStringTest, OverlongStringIsCutWithWarning) {
    LogCapture log;
    ButtonConfig cfg;
    cfg.strings[5] = std::string(300, 'a');
    const std::string s = getConfigStr(cfg);
    EXPECT_TRUE(
        log.has(LogLevel::WARNING, "getConfigStr: string 5 is 300 bytes long, cut to 255 bytes"))
        << log.dump();
    ButtonConfig back;
    ASSERT_TRUE(parseConfigStr(s, back));
    EXPECT_EQ(back.strings[5], std::string(255, 'a'));
    // The cut does not shift later strings: string 6 still reads back empty.
    EXPECT_EQ(back.strings[6], "");
}

TEST(ConfigStringTest, LeadingBytesBeforeTheMarkerAreSkipped) {
    LogCapture log;
    ButtonConfig source;
    source.lists[0][0] = Action{3, {1, 2, 3}};
    const std::string s = "o;\n" + getConfigStr(source) + "trailing";
    ButtonConfig cfg;
    ASSERT_TRUE(parseConfigStr(s, cfg));
    EXPECT_EQ(cfg.lists[0][0], source.lists[0][0]);
    // Positions count from 1, so after the three bytes of "o;\n" the 0xEE marker sits at position
    // 4; the trailing text is ignored.
    EXPECT_TRUE(log.has(LogLevel::INFO,
                        fmt::sprintf("Readconfig: magic_header_id pos=4, sLen=%d", s.size())))
        << log.dump();
    EXPECT_TRUE(log.has(LogLevel::INFO, "Button configuration successfully read"));
}

TEST(ConfigStringTest, EndRightAfterStringsMarkerGivesLayout0AndInterval0xFFFF) {
    LogCapture log;
    ButtonConfig cfg;
    cfg.keyboardLayout = 2;
    // Nothing follows 0xDF, yet the parse succeeds, logging an error and setting layout 0 and
    // interval 0xFFFF in place of the earlier layout 2.
    ASSERT_TRUE(parseConfigStr(bytes({0xEE, 0, 0, 3, 0xA3, 0, 0xB2, 0, 0xDF}), cfg));
    EXPECT_EQ(cfg.keyboardLayout, 0);
    EXPECT_EQ(cfg.buttonStatePollingInterval, 0xFFFF);
    EXPECT_TRUE(log.has(LogLevel::ERROR, "Readconfig: end signature $EF not found"));
}

TEST(ConfigStringTest, CountsInTheHeaderAreTakenOnlyOnSuccess) {
    ButtonConfig cfg;
    // This input lacks the 0xDF strings end and fails, so ACTLIST_COUNT keeps its default of 8.
    // With the tail added, the same header sets it to 3.
    EXPECT_FALSE(parseConfigStr(bytes({0xEE, 3, 0, 3, 0xA3, 0, 0xB2, 0}), cfg));
    EXPECT_EQ(cfg.ACTLIST_COUNT, 8);
    ASSERT_TRUE(parseConfigStr(bytes({0xEE, 3, 0, 3, 0xA3, 0, 0xB2, 0, 0xDF, 0, 0, 0, 0xEF}), cfg));
    EXPECT_EQ(cfg.ACTLIST_COUNT, 3);
}

// One row: the input, whether the parse should succeed, and a log entry with its level that must
// appear.
struct ParseCase {
    const char* name;
    std::string input;
    bool ok;
    LogLevel level;
    const char* logText;
};

std::string zeros(std::size_t n) {
    return std::string(n, '\0');
}

// Strings end, layout 0, interval 0 and the end signature.
const std::string emptyTail = bytes({0xDF, 0, 0, 0, 0xEF});

std::string sixteenEmptyStrings() {
    std::string s;
    for (int k = 0; k < 16; ++k) {
        // Index k, then length 0: 32 bytes for all sixteen.
        s += bytes({k, 0});
    }
    return s;
}

std::vector<ParseCase> parseCases() {
    // The log texts count positions from 1. In PinCutShort's 25 bytes, the header takes 1–5, the
    // pin count 6 and pin 0 bytes 7–20, so pin 1 starts at 21 and needs 14 bytes. In
    // StringMissing, string 1 would start at 11, one past the input's 10 bytes. Counts over their
    // limits still parse, with an error logged.
    const std::string header = bytes({0xEE, 0, 0, 3, 0xA3});
    return {
        {"NoStartMarker", "hello", false, LogLevel::ERROR, "Readconfig: no magic_header_id found"},
        {"NoListsEnd", bytes({0xEE, 0, 0, 3}), false, LogLevel::ERROR,
         "Readconfig: no struct end $A3"},
        {"WordPastTheEnd", bytes({0xEE, 1, 1, 3, 5}), false, LogLevel::ERROR,
         "Readconfig: wordAtStrPos failed (i=0, j=0, d=2)"},
        {"TooManyLists", bytes({0xEE, 20, 0, 3, 0xA3, 0, 0xB2, 0}) + emptyTail, true,
         LogLevel::ERROR, "Readconfig: ACTLIST_COUNT=20 wrong (must<=16)"},
        {"TooManyCommands", bytes({0xEE, 0, 17, 3, 0xA3, 0, 0xB2, 0}) + emptyTail, true,
         LogLevel::ERROR, "Readconfig: ACTION_COUNT=17 wrong (must<=16)"},
        {"TooManyDataWords", bytes({0xEE, 0, 0, 4, 0xA3, 0, 0xB2, 0}) + emptyTail, true,
         LogLevel::ERROR, "Readconfig: DATA_COUNT=4 wrong (must be <=3)"},
        {"DataWordsUsed", header + bytes({0, 0xB2, 0}) + emptyTail, true, LogLevel::INFO,
         "Readconfig: data_Cnt_used=3"},
        {"TooManyPins", header + bytes({7}) + zeros(6 * 14) + bytes({0xB2, 0}) + emptyTail, true,
         LogLevel::ERROR, "Readconfig: btnPinsCnt=7 > btnPinsCnt_max=6 !"},
        {"PinsUsed", header + bytes({1}) + zeros(14) + bytes({0xB2, 0}) + emptyTail, true,
         LogLevel::INFO, "Readconfig: btnPinsCnt_used=1"},
        {"PinCutShort", header + bytes({2}) + zeros(14 + 5), false, LogLevel::ERROR,
         "Readconfig: error reading btnPin 1 (string to short); start=21, length(s)=25, "
         "toMove=14"},
        {"NoPinsEnd", header, false, LogLevel::ERROR, "Readconfig: no struct end $B2"},
        {"TooManyStrings", header + bytes({0, 0xB2, 17}) + sixteenEmptyStrings() + emptyTail, true,
         LogLevel::ERROR, "Readconfig: strLst_Count=17 > strLst_Count_max (=16)"},
        {"StringMissing", header + bytes({0, 0xB2, 2, 0, 0}), false, LogLevel::ERROR,
         "Readconfig: string length error: start=11, len=10"},
        {"StringIndexTooHigh", header + bytes({0, 0xB2, 2, 0, 0, 2, 0}) + emptyTail, false,
         LogLevel::ERROR, "Readconfig: string index 2 wrong (must be <2)"},
        {"StringCutShort", header + bytes({0, 0xB2, 1, 0, 5, 'A', 'B'}), false, LogLevel::ERROR,
         "Readconfig: string length error: start=10, j=3, len=12"},
        {"NoStringsEnd", header + bytes({0, 0xB2}), false, LogLevel::ERROR,
         "Readconfig: strings end marker $DF not found"},
        {"NoEndSignature", header + bytes({0, 0xB2, 0, 0xDF, 1, 0xF4, 1}), true, LogLevel::ERROR,
         "Readconfig: end signature $EF not found"},
    };
}

class ParseCaseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCaseTest, LogsItsTextAndKeepsTheModelOnFailure) {
    const ParseCase& c = GetParam();
    std::mt19937 rng(7);
    // The model starts out random with a fixed seed, so a failed parse is shown to change nothing,
    // not merely to keep defaults.
    ButtonConfig cfg = randomConfig(rng);
    const ButtonConfig before = cfg;
    LogCapture log;
    EXPECT_EQ(parseConfigStr(c.input, cfg), c.ok);
    EXPECT_TRUE(log.has(c.level, c.logText)) << log.dump();
    if (!c.ok) {
        EXPECT_TRUE(cfg == before);
        EXPECT_EQ(log.count("Button configuration successfully read"), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseCaseTest, ::testing::ValuesIn(parseCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigStringTest, ClampedCountsAreUsed) {
    ButtonConfig cfg;
    // A list count of 20 is clamped to 16 rather than rejected, and the input's string count of 0
    // replaces the default.
    ASSERT_TRUE(parseConfigStr(bytes({0xEE, 20, 0, 3, 0xA3, 0, 0xB2, 0}) + emptyTail, cfg));
    EXPECT_EQ(cfg.ACTLIST_COUNT, 16);
    EXPECT_EQ(cfg.strLst_Count, 0);
}

TEST(ConfigStringTest, WordAtStrPosCountsFromOne) {
    // Word reads count from 1 and take the low byte first. Position 0, or a position with fewer
    // than two bytes from it, gives -1.
    const std::string s = bytes({0x34, 0x12, 0xFF});
    EXPECT_EQ(wordAtStrPos(s, 1), 0x1234);
    EXPECT_EQ(wordAtStrPos(s, 2), 0xFF12);
    EXPECT_EQ(wordAtStrPos(s, 3), -1);
    EXPECT_EQ(wordAtStrPos(s, 0), -1);
    EXPECT_EQ(wordAtStrPos("", 1), -1);
}

}  // namespace
