/*
 * Tests how exceptions are described and logged. exceptionDescription names the message and class,
 * and formatAddressLine formats one stack line from whatever symbol data is known. onAppException
 * logs an error line followed by a stack trace, and the test reads them through a recording sink.
 * Before each test, the fixture resets the logger, adds a DEBUG-level sink, ends buffering and
 * turns on throw stack recording, in that order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "logging/exception_routing.h"
#include "logging/logger.h"
#include "recording_sink.h"

namespace tapper_test {
// Placed in a named namespace so the description must show the fully qualified class name.
class DeviceGone : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
}  // namespace tapper_test

// Exported and not inlined, so that the stack trace can name it.
__attribute__((noinline)) void throwFromHandler() {
    throw tapper_test::DeviceGone("device gone");
}

namespace {
// Returns the exception thrown by `thrower`, or a null pointer when it returns normally.
std::exception_ptr caught(void (*thrower)()) {
    try {
        thrower();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(ExceptionDescription, NamesMessageAndClass) {
    EXPECT_EQ(exceptionDescription(caught([] { throw std::runtime_error("boom"); })),
              "boom (std::runtime_error)");
    EXPECT_EQ(exceptionDescription(caught(throwFromHandler)),
              "device gone (tapper_test::DeviceGone)");
    // A thrown int and a null pointer are both described as "Unknown".
    EXPECT_EQ(exceptionDescription(caught([] { throw 42; })), "Unknown");
    EXPECT_EQ(exceptionDescription(nullptr), "Unknown");
}

TEST(AddressLine, ShowsWhatTheSymbolsKnow) {
    const SymbolInfo function{"foo()", "", 0};
    const SymbolInfo everything{"foo()", "unit.cpp", 12};
    const SymbolInfo fileOnly{"", "unit.cpp", 0};
    // The address is upper-case hex after "$", padded to at least eight digits. Longer addresses
    // are shown in full.
    EXPECT_EQ(formatAddressLine(0xABCD, nullptr), "  $0000ABCD");
    EXPECT_EQ(formatAddressLine(0x7F12ABCD1234, nullptr), "  $7F12ABCD1234");
    EXPECT_EQ(formatAddressLine(0xABCD, &function), "  $0000ABCD  foo()");
    EXPECT_EQ(formatAddressLine(0xABCD, &everything), "  $0000ABCD  foo(),  line 12 of unit.cpp");
    // With only a file known, " of unit.cpp" follows the address directly.
    EXPECT_EQ(formatAddressLine(0xABCD, &fileOnly), "  $0000ABCD of unit.cpp");
    const SymbolInfo longName{std::string(300, 'f'), "", 0};
    // A 300-character function name is cut so the whole line is 255 characters long.
    EXPECT_EQ(formatAddressLine(0xABCD, &longName).size(), 255U);
}

class AppExceptionTest : public testing::Test {
  protected:
    void SetUp() override {
        logger().resetForTests();
        logger().addSink(std::make_unique<RecordingSink>(LogLevel::DEBUG, lines));
        logger().endBuffering();
        recordThrowStacks();
    }
    // Resets again so that the next test starts without this fixture's sink.
    void TearDown() override { logger().resetForTests(); }

    RecordingSink::Lines lines;
};

TEST_F(AppExceptionTest, LogsDescriptionThenStackStartingWhereItWasThrown) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows: no hook into the runtime's throw, and stack lines carry no names";
#endif
    // The first stack line must name throwFromHandler, showing that the trace was recorded where
    // the exception was thrown and not where it was handled.
    onAppException("ButtonX", caught(throwFromHandler));
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0].first, LogLevel::ERROR);
    EXPECT_TRUE(
        endsWith(lines[0].second, " EXCEPTION (app): device gone (tapper_test::DeviceGone)"));
    EXPECT_EQ(lines[1].first, LogLevel::INFO);
    EXPECT_TRUE(endsWith(lines[1].second, "   Stack trace:"));
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, LogLevel::INFO);
        EXPECT_NE(lines[i].second.find("  $"), std::string::npos);
    }
    EXPECT_NE(lines[2].second.find("  throwFromHandler()"), std::string::npos) << lines[2].second;
}

TEST_F(AppExceptionTest, StackLinesStayOutOfTheLogBelowInfo) {
    // At WARNING the stack lines, logged at INFO, are filtered out, and only the ERROR line is
    // left.
    logger().setLogLevel(LogLevel::WARNING);
    lines.clear();
    onAppException("ButtonX", caught(throwFromHandler));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].first, LogLevel::ERROR);
}

TEST_F(AppExceptionTest, ExceptionWithoutRecordGetsTheHandlersStack) {
    const std::exception_ptr error = caught(throwFromHandler);
    // After another exception is thrown, the first one's trace no longer starts at
    // throwFromHandler, yet stackTraceOf still gives a trace that is not empty.
    caught([] { throw std::logic_error("a later one"); });
    const StackTrace trace = stackTraceOf(error);
    EXPECT_FALSE(trace.empty());
    EXPECT_EQ(describeAddress(trace.front()).find("throwFromHandler"), std::string::npos);
}
}  // namespace
