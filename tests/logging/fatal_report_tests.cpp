/*
 * Tests the pieces a fatal-error report is built from: a fixed-capacity text buffer, the log line
 * and stack address line written into it, the choice of stack frames below the fault, a symbol
 * lookup and the list of open log files. Each piece is checked against the ordinary logging path:
 * numbers against fmt::format, lines against buildLogLine and the bytes a real file sink writes,
 * addresses against formatAddressLine, and symbols against dladdr. The FatalLogFiles test depends
 * on which sinks exist at the moment of each call, so the order of its steps matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "logging/exception_routing.h"
#include "logging/fatal_log_files.h"
#include "logging/fatal_report.h"
#include "logging/log_line.h"
#include "logging/log_sinks.h"
#include "logging/platform.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

// Exported and not inlined, so that the symbol tables name it.
__attribute__((noinline)) int fatalReportProbe(int value) {
    return value * 3 + 1;
}

namespace {
// One row of the number table: the value and the smallest number of digits, filled with leading
// zeros.
struct HexCase {
    std::uint64_t value;
    int minDigits;
};

TEST(FixedText, WritesNumbersAsTheFormatterDoes) {
    constexpr std::uint64_t widest = std::numeric_limits<std::uint64_t>::max();
    // Covers zero at widths one and eight, a value narrower than the width (0xABCD at 8 gives
    // "0000ABCD|00043981") and wider than it (width 2 is not a cut), and the widest 64-bit value,
    // 16 hex or 20 decimal digits.
    for (const HexCase& c : {HexCase{0, 1}, HexCase{0, 8}, HexCase{0xABCD, 8}, HexCase{0xABCD, 2},
                             HexCase{0x7F12ABCD1234, 8}, HexCase{widest, 8}}) {
        FixedText text;
        text.appendHex(c.value, c.minDigits).append("|").appendDecimal(c.value, c.minDigits);
        EXPECT_EQ(text.view(),
                  fmt::format("{:0{}X}|{:0{}}", c.value, c.minDigits, c.value, c.minDigits));
    }
}

TEST(FixedText, CutsWhatDoesNotFit) {
    FixedText text;
    // Capacity minus two leaves room for two characters, so appendDecimal(12345) keeps only "12"
    // and padTo(1000) adds nothing to a full buffer.
    text.append(std::string(FixedText::capacity - 2, 'a')).appendDecimal(12345).padTo(1000);
    EXPECT_EQ(text.size(), FixedText::capacity);
    // The last three characters are the final 'a' and the two digits that fit.
    EXPECT_EQ(text.view().substr(FixedText::capacity - 3), "a12");
    // truncate(3) shrinks the text to "aaa", and padTo(5) then adds blanks up to width five.
    text.truncate(3);
    EXPECT_EQ(text.padTo(5).view(), "aaa  ");
}

// The level paired with the stamp the fatal path uses in place of a full context: seconds since
// midnight, thread id and time separator.
struct StampCase {
    LogLevel level;
    FatalStamp stamp;
};

TEST(FatalLogLine, HasTheFormOfTheLogFileLines) {
    // Midnight with a short thread id, 32707 seconds (09:05:07) with a long one, and 86399 seconds
    // (23:59:59) with '.' between the time fields.
    const std::vector<StampCase> cases = {
        {LogLevel::ERROR, {0, 7, ':'}},
        {LogLevel::INFO, {9 * 3600 + 5 * 60 + 7, 12345678, ':'}},
        {LogLevel::INFO, {86399, 123456789012, '.'}},
    };
    for (const StampCase& c : cases) {
        LogLineContext context;
        // Splits the stamp's seconds the same way for the ordinary path, so 32707 becomes 9, 5 and
        // 7.
        context.time = {2026,
                        1,
                        2,
                        c.stamp.secondsOfDay / 3600,
                        c.stamp.secondsOfDay / 60 % 60,
                        c.stamp.secondsOfDay % 60};
        context.threadId = c.stamp.threadId;
        context.settings.timeSeparator = c.stamp.timeSeparator;
        FixedText line;
        appendFatalLogLine(line, c.level, c.stamp, "  Stack trace:");
        // Expected: the level name padded to eight, ": ", the ordinary line and CR LF.
        EXPECT_EQ(line.view(), fmt::format("{:<8}: ", logLevelName(c.level)) +
                                   buildLogLine(c.level, "  Stack trace:", context) + "\r\n");
    }
}

TEST(FatalLogLine, IsTheLineTheFileSinkWrites) {
    TempFolder dir;
    {
        TTextFileLogSink sink(LogLevel::DEBUG, dir.file("log.txt"), false);
        sink.log(LogLevel::ERROR, "EXCEPTION (global): Abort (SIGABRT)");
    }
    // The sink's scope has ended before this read.
    const std::string written = readBytes(dir.path() / "log.txt");
    // The sink's line is "ERROR   : hh:mm:ss ...", so the hours, minutes and seconds start at 10,
    // 13 and 16, and 18 bytes make those reads valid.
    ASSERT_GE(written.size(), 18U) << written;
    // Uses the second the sink wrote so both lines carry the same time.
    const int seconds = std::stoi(written.substr(10, 2)) * 3600 +
                        std::stoi(written.substr(13, 2)) * 60 + std::stoi(written.substr(16, 2));
    FixedText line;
    appendFatalLogLine(line, LogLevel::ERROR,
                       {seconds, currentThreadId(), formatSettings().timeSeparator},
                       "EXCEPTION (global): Abort (SIGABRT)");
    EXPECT_EQ(line.view(), written);
}

// When the symbol has a name, the fatal line must equal formatAddressLine given that name alone,
// so module and offset are not shown. The 300-character name checks that long names come out the
// same way.
TEST(FatalAddress, HasTheFormOfTheOtherStackLines) {
    const std::string longName(300, 'f');
    for (const std::string& name : {std::string("_Z3foov"), longName}) {
        FixedText text;
        appendFatalAddress(text, 0x7F12ABCD1234, {name, "libfoo.so", 0x1234});
        const SymbolInfo symbol{name, "", 0};
        EXPECT_EQ(text.view(), formatAddressLine(0x7F12ABCD1234, &symbol));
    }
    FixedText unknown;
    // An empty SafeSymbol gives the same line as a null symbol.
    appendFatalAddress(unknown, 0xABCD, {});
    EXPECT_EQ(unknown.view(), formatAddressLine(0xABCD, nullptr));
    FixedText moduleOnly;
    appendFatalAddress(moduleOnly, 0xABCD, {"", "/lib/libfoo.so", 0x1A});
    // With a module and no name, the line shows the address as eight hex digits, then the module
    // and the offset in hex.
    EXPECT_EQ(moduleOnly.view(), "  $0000ABCD  /lib/libfoo.so+0x1A");
}

struct FramesCase {
    std::uintptr_t faultingPc;
    std::vector<std::uintptr_t> expected;
};

// Frames are listed from the innermost outward, and only the frames after the one equal to
// faultingPc are kept. 0x30 leaves 0x40 and 0x50, the last frame or a pc not in the list leaves
// none, and pc 0 keeps them all.
TEST(FramesBelowFault, SkipTheHandlerAndTheSignalFrame) {
    const std::array<std::uintptr_t, 5> frames = {0x10, 0x20, 0x30, 0x40, 0x50};
    const std::vector<FramesCase> cases = {
        {0x30, {0x40, 0x50}}, {0x10, {0x20, 0x30, 0x40, 0x50}},    {0x50, {}},
        {0x99, {}},           {0, {0x10, 0x20, 0x30, 0x40, 0x50}},
    };
    for (const FramesCase& c : cases) {
        const auto below = framesBelowFault(frames, c.faultingPc);
        EXPECT_EQ(std::vector<std::uintptr_t>(below.begin(), below.end()), c.expected)
            << c.faultingPc;
    }
}

// What the loader's own lookup, which takes its lock, says of the same addresses.
TEST(SafeSymbol, AgreesWithTheLoader) {
#ifdef _WIN32
    GTEST_SKIP() << "the loader's lookup (dladdr) is POSIX";
#else
    // The start of the probe, four bytes into it (still the same name), a standard library
    // function, and a function of the loader library itself.
    const std::array<std::uintptr_t, 4> addresses = {
        reinterpret_cast<std::uintptr_t>(&fatalReportProbe),
        reinterpret_cast<std::uintptr_t>(&fatalReportProbe) + 4,
        reinterpret_cast<std::uintptr_t>(&std::terminate),
        reinterpret_cast<std::uintptr_t>(&dlsym),
    };
    for (const std::uintptr_t address : addresses) {
        Dl_info info{};
        // dladdr returns 0 when the address lies in no loaded object, and then the fields below
        // would be empty.
        ASSERT_NE(dladdr(reinterpret_cast<void*>(address), &info), 0);
        const SafeSymbol symbol = safeSymbolOf(address);
        ASSERT_NE(info.dli_sname, nullptr);
        EXPECT_EQ(symbol.name, info.dli_sname);
        // The loader names the program as it was started, the lookup by its full path.
        EXPECT_EQ(std::filesystem::path(symbol.module).filename(),
                  std::filesystem::path(info.dli_fname).filename());
        // The offset counts from the module's load base, not from the symbol's start.
        EXPECT_EQ(symbol.offset, address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    }
    EXPECT_EQ(safeSymbolOf(reinterpret_cast<std::uintptr_t>(&fatalReportProbe)).module,
              executablePath());
    // An address in no module gives an empty module name.
    EXPECT_TRUE(safeSymbolOf(0x10).module.empty());
#endif
}

// fatalLogFiles fills the array with the handle and level of each file sink it counts and returns
// how many it filled. The sink whose folder does not exist is not counted. The level is read again
// on each call, a disabled sink is skipped, and a destroyed sink disappears.
TEST(FatalLogFiles, FollowTheirSinks) {
    TempFolder dir;
    auto sink = std::make_unique<TTextFileLogSink>(LogLevel::INFO, dir.file("a.txt"), false);
    TTextFileLogSink missing(LogLevel::INFO, dir.file("no/such/b.txt"), false);
    std::array<FatalLogFile, 4> files{};
    ASSERT_EQ(fatalLogFiles(files), 1U);
    EXPECT_GE(files[0].handle, 0);
    EXPECT_EQ(files[0].level, LogLevel::INFO);
    sink->level = LogLevel::WARNING;
    ASSERT_EQ(fatalLogFiles(files), 1U);
    EXPECT_EQ(files[0].level, LogLevel::WARNING);
    sink->enabled = false;
    EXPECT_EQ(fatalLogFiles(files), 0U);
    // Enabled again first, so the count of zero below comes from the destruction alone.
    sink->enabled = true;
    sink.reset();
    EXPECT_EQ(fatalLogFiles(files), 0U);
}
}  // namespace
