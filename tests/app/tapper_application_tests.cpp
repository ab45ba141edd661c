/*
 * Checks that an exception thrown from a button's click handler is logged with its message, type
 * and a stack trace, and that the button keeps working afterwards. Each test resets the logger,
 * collects every line through a callback sink and installs the exception handlers again, so the
 * lines it reads are its own.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <regex>
#include <stdexcept>
#include <string>

#include "logging/exception_routing.h"
#include "logging/log_sinks.h"
#include "logging/logger.h"

// Exported and not inlined, so that the stack trace can name it.
__attribute__((noinline)) void failInClickHandler() {
    throw std::overflow_error("Division by zero");
}

namespace {
bool endsWith(const std::string& text, const std::string& tail) {
    // The size check comes first; otherwise text.size() - tail.size() would wrap around for a
    // longer tail.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class TapperApplicationTest : public testing::Test {
  protected:
    void SetUp() override {
        logger().resetForTests();
        logger().addSink(std::make_unique<TCallbackLogSink>(
            LogLevel::DEBUG, [this](LogLevel level, std::string_view line) {
                lines.emplace_back(level, std::string(line));
            }));
        logger().endBuffering();
        installGlobalExceptionHandler();
        installExceptionHandler();
        button.setObjectName(QStringLiteral("ButtonDivide"));
        QObject::connect(&button, &QPushButton::clicked, [this] {
            ++clicks;
            // Only the first click throws, so the second click shows whether the window still
            // takes input.
            if (clicks == 1) {
                failInClickHandler();
            }
        });
        button.show();
    }
    void TearDown() override { logger().resetForTests(); }

    QPushButton button{QStringLiteral("Divide")};
    int clicks = 0;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(TapperApplicationTest, ExceptionInAButtonHandlerIsLoggedAndTheWindowStaysUsable) {
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(clicks, 1);

    std::size_t error = 0;
    // The first ERROR line is the exception's; the two lines after it must exist for the
    // stack-trace checks.
    while (error < lines.size() && lines[error].first != LogLevel::ERROR) {
        ++error;
    }
    ASSERT_LT(error + 2, lines.size());
    EXPECT_TRUE(
        endsWith(lines[error].second, " EXCEPTION (app): Division by zero (std::overflow_error)"));
    EXPECT_TRUE(endsWith(lines[error + 1].second, "   Stack trace:"));
#ifdef _WIN32
    // The Windows build carries no symbol information: the frame is its address alone.
    EXPECT_TRUE(std::regex_search(lines[error + 2].second, std::regex(" {3}\\$[0-9A-F]{8,}$")))
        << lines[error + 2].second;
#else
    // On POSIX the frame is named through the dynamic symbol lookup, which works because the
    // function is exported and not inlined.
    EXPECT_NE(lines[error + 2].second.find("  failInClickHandler()"), std::string::npos)
        << lines[error + 2].second;
#endif

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TapperApplicationTest, InstallingTheHandlerAgainLogsNothing) {
    const std::size_t before = lines.size();
    // The handler is already in place from SetUp, so a second installation must add no log lines.
    installExceptionHandler();
    EXPECT_EQ(lines.size(), before);
    EXPECT_TRUE(appExceptionHandlerInstalled());
}
}  // namespace
