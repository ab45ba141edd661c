/*
 * Runs a child program that throws a standard exception, throws something else, or aborts, and
 * checks what the installed handler logs: exit code 217, an "EXCEPTION (global)" line on an ERROR
 * line, and a stack trace whose first frame is the throw site. It also checks that the handler's
 * install message appears once, after the compiler banner.
 */
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"

namespace {
ChildRun runChild(const TempFolder& dir, const std::string& how) {
    return runLoggingChild(THROWING_CHILD, dir, how);
}

// Searching again from at + 1 counts overlapping matches, so "aa" occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class GlobalException : public testing::Test {
  protected:
    TempFolder dir;
};

TEST_F(GlobalException, UncaughtExceptionIsLoggedWithItsStackAndEndsWith217) {
    const ChildRun run = runChild(dir, "throw");
    EXPECT_EQ(run.exitCode, 217);
    const auto error = run.log.find("EXCEPTION (global): child failure (std::runtime_error)\r\n");
    ASSERT_NE(error, std::string::npos) << run.log;
    // The file starts with an INFO line.
    EXPECT_EQ(run.log.substr(0, 8), "INFO    ");
    // The last "ERROR   : " before the description must begin the same line that holds it.
    EXPECT_EQ(run.log.rfind("ERROR   : ", error), run.log.rfind("\r\n", error) + 2);
    const auto trace = run.log.find("  Stack trace:\r\n", error);
    ASSERT_NE(trace, std::string::npos);
    // The first frame is where the exception was thrown.
    const auto firstFrame = run.log.find("\r\n", trace) + 2;
    const auto firstFrameEnd = run.log.find("\r\n", firstFrame);
    EXPECT_NE(run.log.substr(firstFrame, firstFrameEnd - firstFrame).find("  $"),
              std::string::npos);
    // The frame must name the function that threw.
    EXPECT_NE(run.log.substr(firstFrame, firstFrameEnd - firstFrame).find("  failFromChild"),
              std::string::npos)
        << run.log.substr(trace);
}

TEST_F(GlobalException, ApplicationHandlerIsInstalledOnceAfterTheBanner) {
    const ChildRun run = runChild(dir, "throw");
    EXPECT_EQ(occurrences(run.log,
                          "TLogger.installExceptionHandler (exceptions not catched are "
                          "routed to logger now)"),
              1U);
    EXPECT_LT(run.log.find("-----------------------Compiler info"),
              run.log.find("TLogger.installExceptionHandler"));
}

TEST_F(GlobalException, NonStandardExceptionIsUnknown) {
    const ChildRun run = runChild(dir, "unknown");
    // A thrown value that is not a std::exception is described as "Unknown".
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_NE(run.log.find("EXCEPTION (global): Unknown\r\n"), std::string::npos) << run.log;
}

TEST_F(GlobalException, AbortIsLoggedAndEndsWith217) {
    const ChildRun run = runChild(dir, "abort");
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_NE(run.log.find("EXCEPTION (global): Abort (SIGABRT)\r\n"), std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("  Stack trace:\r\n"), std::string::npos);
}
}  // namespace
