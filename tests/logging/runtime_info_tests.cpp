/*
 * Checks how the runtime banner is built: the free-of-total size texts, dates in the separators in
 * force, which drives are listed, and the exact line table produced from fixed RuntimeFacts.
 * UserSeparators swaps the global formatSettings for a user's comma and dot separators and
 * restores them in TearDown. NeutralFormatScope forces neutral separators for its own scope.
 * BannerTest additionally resets the global logger and records what logRuntimeInfo writes,
 * checking that the user's separators survive it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "logging/format_settings.h"
#include "logging/logger.h"
#include "logging/runtime_info.h"
#include "recording_sink.h"

namespace {
// The separators of a user whose locale writes "1,5" and "09.05.07".
class UserSeparators : public testing::Test {
  protected:
    // The settings in force are saved before being overwritten, so TearDown can restore them and
    // later tests do not inherit the comma.
    void SetUp() override {
        saved = formatSettings();
        formatSettings() = user;
    }
    void TearDown() override { formatSettings() = saved; }

    const FormatSettings user{',', '.', '.'};
    FormatSettings saved;
};

// Worked rows: 1536 / 1024 = 1.50Kb. A zero total is shown as 1.00Bytes at 0 %, and a negative
// free counts as 0. A total of -1 becomes 1, giving 100 / 1 = 10000 %. 2^32 bytes is 4.00Gb.
TEST(FreeOfTotal, MatchesKnownAnswers) {
    const NeutralFormatScope neutral;
    const struct {
        std::int64_t free;
        std::int64_t total;
        const char* expected;
    } table[] = {
        {1536, 3072, "1.50Kb of 3.00Kb (50.00 %)"},
        {0, 0, "0.00Bytes of 1.00Bytes (0.00 %)"},
        {-5, 100, "0.00Bytes of 100.00Bytes (0.00 %)"},
        {100, -1, "100.00Bytes of 1.00Bytes (10000.00 %)"},
        {1, 3, "1.00Bytes of 3.00Bytes (33.33 %)"},
        {0x100000000LL, 0x400000000LL, "4.00Gb of 16.00Gb (25.00 %)"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(formatFreeOfTotal(row.free, row.total), row.expected) << row.free;
    }
}

TEST_F(UserSeparators, FreeOfTotalUsesTheDecimalSeparatorInForce) {
    EXPECT_EQ(formatFreeOfTotal(1536, 3072), "1,50Kb of 3,00Kb (50,00 %)");
}

TEST_F(UserSeparators, DateTimeUsesTheSeparatorsInForce) {
    // The date is written month first: January 2 gives 01.02.2026 with the user's dots, and
    // 01/02/2026 under neutral separators.
    const DateTime time{2026, 1, 2, 3, 4, 5};
    EXPECT_EQ(bannerDateTime(time), "01.02.2026 03.04.05");
    const NeutralFormatScope neutral;
    EXPECT_EQ(bannerDateTime(time), "01/02/2026 03:04:05");
    // The input has the __DATE__ layout with a space-padded day, and it is turned into
    // year/month/day with zero padding.
    EXPECT_EQ(buildDateText("Dec  6 2026"), "2026/12/06");
    EXPECT_EQ(buildDateText("Jan 31 2027"), "2027/01/31");
}

TEST(BannerDrives, OnlyDriveCOrTheRootFileSystem) {
    using Drives = std::vector<std::string>;
    // Only drive C, in either case, or the root "/" is kept; without one of them the list is
    // empty.
    EXPECT_EQ(bannerDrives({"A:\\", "C:\\", "D:\\", "E:\\"}), Drives{"C:\\"});
    EXPECT_EQ(bannerDrives({"c:\\"}), Drives{"c:\\"});
    EXPECT_EQ(bannerDrives({"D:\\", "E:\\"}), Drives{});
    EXPECT_EQ(bannerDrives({"/"}), Drives{"/"});
}

// Memory figures like these yield 1.00Kb of 4.00Kb, 2.00Kb of 2.00Kb, and a zero total shown as
// 1.00Bytes. Thread ids are written as eight hex digits, so 0xABC appears as 00000ABC.
RuntimeFacts sampleFacts() {
    RuntimeFacts facts;
    facts.build = {"12:34:56", "2026/12/16", "GCC 12.2.0", "Win32", "i386", "1.0.0.2"};
    facts.executable = "C:\\Tools\\tapperconfig.exe";
    facts.executableDir = "C:\\Tools\\";
    facts.currentDir = "C:\\Users\\me";
    facts.osVersion = "10.0.19045 ";
    facts.localTime = {2026, 12, 16, 9, 5, 7};
    facts.utcTime = {2026, 12, 16, 8, 5, 7};
    facts.memory = {4096, 1024, 2048, 2048, 0, 0};
    facts.volumes = {{"C:\\", {3072, 1536}}};
    facts.threadId = 0xABC;
    facts.mainThreadId = 0x1234ABCD;
    facts.processId = 4711;
    return facts;
}

TEST(BannerLines, FollowTheTableLineByLine) {
    const NeutralFormatScope neutral;
    constexpr LogLevel R = LogLevel::REPORT;
    constexpr LogLevel I = LogLevel::INFO;
    const std::vector<BannerLine> expected = {
        {R, "-----------------------Compiler info--------------------------"},
        {R, "This program was compiled at 12:34:56 on 2026/12/16 by "},
        {R, "Compiler version  : GCC 12.2.0"},
        {R, "Target OS         : Win32"},
        {R, "Target CPU        : i386"},
        {R, "Program version   : 1.0.0.2"},
        {R, "-----------------------OS runtime info------------------------"},
        {R, "Executable        : C:\\Tools\\tapperconfig.exe"},
        {R, "Executable dir    : C:\\Tools\\"},
        {R, "Current dir       : C:\\Users\\me"},
        {R, "OS version        : 10.0.19045 "},
        {R, "Local time        : 12/16/2026 09:05:07"},
        {R, "UTC time          : 12/16/2026 08:05:07"},
        {R, "Free physical mem : 1.00Kb of 4.00Kb (25.00 %)"},
        {R, "Free swap mem     : 2.00Kb of 2.00Kb (100.00 %)"},
        {R, "Free user mem     : 0.00Bytes of 1.00Bytes (0.00 %)"},
        {R, "Free disk space:"},
        {R, "Vol C:\\    : 1.50Kb of 3.00Kb (50.00 %)"},
        {I, "ThreadID          : 00000ABC"},
        {I, "MainThreadID      : 1234ABCD"},
        {I, "ProcessID         : 4711"},
        {R, "--------------------------------------------------------------"},
        {I, "Logfile encoding: UTF8"},
        {I,
         "UTF8: (load with UTF8 encoding for correct representation): TestString GERMAN: "
         "\"\u00e4\u00f6\u00fc\u00df\" JAPANESE: \"\u30d8\u30eb\u30d7\u306e\u8d77\u52d5\""},
    };
    EXPECT_EQ(bannerLines(sampleFacts()), expected);
    // The three rule lines at indexes 0, 6 and 21 are all 62 characters wide.
    for (const std::size_t i : {0, 6, 21}) {
        EXPECT_EQ(expected[i].second.size(), 62U);
    }
}

TEST(BannerLines, WithoutDriveCThereIsNoVolumeLine) {
    RuntimeFacts facts = sampleFacts();
    facts.volumes.clear();
    const auto lines = bannerLines(facts);
    // Dropping the single volume line leaves 24 - 1 = 23 lines, and ThreadID moves up to index 17.
    ASSERT_EQ(lines.size(), 23U);
    EXPECT_EQ(lines[16].second, "Free disk space:");
    EXPECT_EQ(lines[17].second.rfind("ThreadID", 0), 0U);
}

class BannerTest : public UserSeparators {
  protected:
    // The user separators are set before the banner is written. endBuffering lets the banner lines
    // reach the recorder at once; TearDown undoes the steps in reverse.
    void SetUp() override {
        UserSeparators::SetUp();
        logger().resetForTests();
        logger().addSink(std::make_unique<RecordingSink>(LogLevel::DEBUG, lines));
        logger().endBuffering();
    }
    void TearDown() override {
        logger().resetForTests();
        UserSeparators::TearDown();
    }

    RecordingSink::Lines lines;
};

TEST_F(BannerTest, IsWrittenWithNeutralSeparatorsWhichAreRestoredAfterwards) {
    logRuntimeInfo();
    // logRuntimeInfo must hand back the user's separators after writing with neutral ones.
    EXPECT_EQ(formatSettings(), user);
    ASSERT_GE(lines.size(), 22U);
    // Every written line is expected to begin with a clock time, a number and padding.
    const std::regex stamp(R"(^\d\d:\d\d:\d\d \d+ +)");
    const std::regex memory(
        R"(: \d+\.\d\d(Bytes|Kb|Mb|Gb|Tb) of \d+\.\d\d(Bytes|Kb|Mb|Gb|Tb) \(\d+\.\d\d %\)$)");
    const std::regex dateTime(R"(time +: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)");
    int memoryLines = 0;
    int timeLines = 0;
    for (const auto& [level, line] : lines) {
        EXPECT_TRUE(std::regex_search(line, stamp)) << line;
        memoryLines += std::regex_search(line, memory) ? 1 : 0;
        timeLines += std::regex_search(line, dateTime) ? 1 : 0;
    }
    // At least three memory lines (physical, swap, user), plus any disk lines. There are exactly
    // two time lines, local and UTC, written with neutral slashes despite the user's dots.
    EXPECT_GE(memoryLines, 3);
    EXPECT_EQ(timeLines, 2);
    EXPECT_NE(lines[1].second.find(" compiled at "), std::string::npos);
    EXPECT_TRUE(
        std::regex_search(lines[1].second, std::regex(R"(\d\d:\d\d:\d\d on \d{4}/\d\d/\d\d by $)")))
        << lines[1].second;
}
}  // namespace
