/*
 * Checks buildLogLine at a fixed time and thread id: "hh:mm:ss", a memory stamp only at the debug
 * levels, the padded thread id, then the text. It also checks the console colour attribute of each
 * level and the ANSI escape each attribute maps to.
 */
#include <gtest/gtest.h>

#include <string>

#include "logging/console.h"
#include "logging/log_line.h"
#include "logging/log_sinks.h"

namespace {
constexpr std::uint64_t KiB = 1024;

LogLineContext context(ProcessMemory memory, FormatSettings settings = {}) {
    LogLineContext c;
    c.time = DateTime{2026, 12, 16, 9, 5, 7};
    c.threadId = 4711;
    c.memory = memory;
    c.settings = settings;
    return c;
}

// Shown as "1:1.00Kb/2.00Kb 2:3.00Kb/1.50Kb". The first pair prints the second value before the
// first, and 1536 / 1024 gives 1.50.
const ProcessMemory fullMemory{2 * KiB, KiB, 3 * KiB, 1536};

struct LineCase {
    LogLevel level;
    ProcessMemory memory;
    FormatSettings settings;
    std::string expected;
};

class LogLineTable : public testing::TestWithParam<LineCase> {};

TEST_P(LogLineTable, PrefixesTimeThreadAndMemoryAtTheDebugLevels) {
    const LineCase& c = GetParam();
    EXPECT_EQ(buildLogLine(c.level, "text", context(c.memory, c.settings)), c.expected);
}

// The id 4711 is padded to eight characters and followed by a blank, hence five blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, LogLineTable,
    testing::Values(LineCase{LogLevel::NONE, fullMemory, {}, "09:05:07 4711     text"},
                    LineCase{LogLevel::INFO, fullMemory, {}, "09:05:07 4711     text"},
                    LineCase{LogLevel::DEBUG,
                             fullMemory,
                             {},
                             "09:05:07 1:1.00Kb/2.00Kb 2:3.00Kb/1.50Kb 4711     text"},
                    LineCase{LogLevel::DEBUG2,
                             fullMemory,
                             {',', '.', '.'},
                             "09.05.07 1:1,00Kb/2,00Kb 2:3,00Kb/1,50Kb 4711     text"},
                    LineCase{LogLevel::DEBUG,
                             ProcessMemory{2 * KiB, KiB, 0, 0},
                             {},
                             "09:05:07 1:1.00Kb/2.00Kb 4711     text"},
                    LineCase{LogLevel::DEBUG,
                             ProcessMemory{0, 0, 3 * KiB, 1536},
                             {},
                             "09:05:07  2:3.00Kb/1.50Kb 4711     text"},
                    LineCase{LogLevel::DEBUG, ProcessMemory{}, {}, "09:05:07 4711     text"}));

TEST(LogLine, LongThreadIdIsNotCut) {
    auto c = context({});
    c.threadId = 1234567890;
    // A ten-digit id is kept whole and followed by one blank.
    EXPECT_EQ(buildLogLine(LogLevel::INFO, "x", c), "09:05:07 1234567890 x");
}

TEST(ConsoleColours, LevelsUseTheirAttributes) {
    // Indexed by each level's integer value, for all LOG_LEVEL_COUNT levels.
    const std::uint8_t expected[] = {0x0F, 0x07, 0x0C, 0x0E, 0x0B, 0x0D, 0x05};
    for (int i = 0; i < LOG_LEVEL_COUNT; ++i) {
        EXPECT_EQ(levelConsoleAttribute(static_cast<LogLevel>(i)), expected[i]) << i;
    }
}

TEST(ConsoleColours, AttributesMapToAnsiColours) {
    const struct {
        std::uint8_t attribute;
        const char* ansi;
    } table[] = {{0x07, "\x1b[0m"},  {0x0F, "\x1b[97m"}, {0x0C, "\x1b[91m"},
                 {0x0E, "\x1b[93m"}, {0x0B, "\x1b[96m"}, {0x0D, "\x1b[95m"},
                 {0x05, "\x1b[35m"}, {0x01, "\x1b[34m"}, {0x00, "\x1b[30m"}};
    // 0x07, the default attribute, maps to the reset sequence.
    for (const auto& row : table) {
        EXPECT_EQ(ansiForAttribute(row.attribute), row.ansi) << int(row.attribute);
    }
}
}  // namespace
