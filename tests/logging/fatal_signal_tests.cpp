/*
 * Runs a child program that crashes in one of three ways and checks the log it leaves: exit code
 * 217 within five seconds, an ERROR line with the fault's description, a stack trace whose first
 * frame is where the fault happened, and the same lines on standard error. A second test starts
 * the child at warning level: the stack lines, logged at INFO, stay out of the file but still
 * reach standard error.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "child_process.h"

namespace {
// One crash: the argument that tells the child how to crash, followed by the expected text.
struct CrashCase {
    const char* how;
    const char* description;  // after "EXCEPTION (global): "
    const char* firstFrame;   // part of the first line of the stack
    const char* environment;  // one more variable, or empty
};

// The double free fails inside free() while the heap's lock is held: a handler that allocates
// waits for that lock forever.
constexpr CrashCase crashCases[] = {
    {"null", "Access violation (SIGSEGV)", "crashFromChild", ""},
    {"overflow", "Stack overflow (SIGSEGV)", "crashing_child+0x", ""},
    {"heap", "Abort (SIGABRT)", "libc.so", "GLIBC_TUNABLES=glibc.malloc.tcache_count=0"},
};

// Lets gtest print a case as its crash argument.
void PrintTo(const CrashCase& crash, std::ostream* out) {
    *out << crash.how;
}

// Text from `at` up to the next CR LF. Without one, npos minus `at` is so large that substr takes
// the rest.
std::string lineAt(const std::string& text, std::size_t at) {
    return text.substr(at, text.find("\r\n", at) - at);
}

// Seconds since midnight of the first " hh:mm:ss " after a colon, or -1 when the line has none.
// For example, 09:05:07 gives 32707.
int secondsOfDay(const std::string& line) {
    std::smatch time;
    std::regex_search(line, time, std::regex(R"(: (\d\d):(\d\d):(\d\d) )"));
    return time.empty() ? -1
                        : std::stoi(time[1]) * 3600 + std::stoi(time[2]) * 60 + std::stoi(time[3]);
}

class FatalSignal : public testing::TestWithParam<CrashCase> {
  protected:
    TempFolder dir;
};

TEST_P(FatalSignal, IsLoggedWithTheStackFromTheFaultAndEndsWith217InTime) {
    const CrashCase& crash = GetParam();
    ChildOptions options;
    // A handler that blocks, for example on the heap lock, shows up as a timeout instead of
    // hanging the run.
    options.limit = std::chrono::seconds(5);
    if (*crash.environment != '\0') {
        options.environment.emplace_back(crash.environment);
    }
    const ChildRun run = runLoggingChild(CRASHING_CHILD, dir, crash.how, options);
    ASSERT_FALSE(run.timedOut) << run.log;
    EXPECT_EQ(run.exitCode, 217);
    const std::string description = std::string("EXCEPTION (global): ") + crash.description;
    const auto error = run.log.find(description + "\r\n");
    ASSERT_NE(error, std::string::npos) << run.log;
    // The CR LF before the description ends the previous line, so two past it is where the error
    // line starts.
    const std::size_t lineStart = run.log.rfind("\r\n", error) + 2;
    const std::string errorLine = lineAt(run.log, lineStart);
    // The level padded to eight, the time, the thread id, blanks, then the "E" of "EXCEPTION".
    EXPECT_TRUE(std::regex_search(errorLine, std::regex(R"(^ERROR   : \d\d:\d\d:\d\d \d+ +E)")))
        << errorLine;
    EXPECT_TRUE(errorLine.ends_with(description)) << errorLine;
    // Local time, as the logger's own line before it has it.
    const int before = secondsOfDay(lineAt(run.log, run.log.rfind("\r\n", lineStart - 3) + 2));
    // Adding 86400 keeps the gap right across midnight: 23:59:58 before and 00:00:03 after give (3
    // - 86398 + 86400) % 86400 = 5.
    EXPECT_LE((secondsOfDay(errorLine) - before + 86400) % 86400, 10) << run.log;

    // The stack trace header is the line right after the error line.
    const std::size_t trace = run.log.find("\r\n", error) + 2;
    EXPECT_TRUE(lineAt(run.log, trace).ends_with("   Stack trace:")) << run.log.substr(error);
    const std::string firstFrame = lineAt(run.log, run.log.find("\r\n", trace) + 2);
    EXPECT_TRUE(firstFrame.starts_with("INFO    : ")) << firstFrame;
    EXPECT_NE(firstFrame.find("  $"), std::string::npos) << firstFrame;
    EXPECT_NE(firstFrame.find(crash.firstFrame), std::string::npos) << run.log.substr(trace);
    // Dropping the first eight characters, the padded level name, lets the search match however
    // standard error shows the level.
    EXPECT_NE(run.standardError.find(errorLine.substr(8)), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find(firstFrame.substr(8)), std::string::npos);
}

// The stack lines are logged at INFO, like those of any other exception.
TEST(FatalSignalLevel, LogBelowInfoGetsTheDescriptionOnly) {
    TempFolder dir;
    ChildOptions options;
    // WARNING is above INFO, so the stack lines are filtered out of the file.
    options.arguments = {"-log", "warning"};
    const ChildRun run = runLoggingChild(CRASHING_CHILD, dir, "null", options);
    EXPECT_EQ(run.exitCode, 217);
    // The description must be the file's last line.
    EXPECT_TRUE(run.log.ends_with("EXCEPTION (global): Access violation (SIGSEGV)\r\n")) << run.log;
    EXPECT_NE(run.standardError.find("  Stack trace:"), std::string::npos) << run.standardError;
}

// Each instance is named by its crash argument, for example "Crashes/FatalSignal.X/null".
INSTANTIATE_TEST_SUITE_P(Crashes, FatalSignal, testing::ValuesIn(crashCases),
                         [](const auto& info) { return std::string(info.param.how); });
}  // namespace
