/*
 * LogPaneLines keeps the newest lines added, each prefixed with its level name, up to its limit.
 * lines(level) returns those at that level or a more important one, oldest first. logPaneChoices
 * lists the levels a pane can be set to: four, from ERROR to DEBUG, so DEBUG2 lines are never
 * shown.
 */
#include "logging/log_pane_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(LogPaneLinesTest, EachChoiceShowsItsLevelAndTheMoreImportantOnes) {
    LogPaneLines pane(100);
    for (const LogLevel level : {LogLevel::REPORT, LogLevel::ERROR, LogLevel::WARNING,
                                 LogLevel::INFO, LogLevel::DEBUG, LogLevel::DEBUG2}) {
        pane.add(level, "x");
    }
    const std::vector<std::vector<std::string>> expected = {
        {"REPORT: x", "ERROR: x"},
        {"REPORT: x", "ERROR: x", "WARNING: x"},
        {"REPORT: x", "ERROR: x", "WARNING: x", "INFO: x"},
        {"REPORT: x", "ERROR: x", "WARNING: x", "INFO: x", "DEBUG: x"},
    };
    ASSERT_EQ(expected.size(), logPaneChoices.size());
    for (std::size_t i = 0; i < logPaneChoices.size(); ++i) {
        // The choice's caption names a failing row.
        EXPECT_EQ(pane.lines(logPaneChoices[i].level), expected[i]) << logPaneChoices[i].caption;
    }
}

TEST(LogPaneLinesTest, KeepsTheNewestLinesUpToItsLimit) {
    LogPaneLines pane(2);
    // add returns the line as the pane stores it.
    EXPECT_EQ(pane.add(LogLevel::INFO, "one"), "INFO: one");
    pane.add(LogLevel::DEBUG, "two");
    pane.add(LogLevel::INFO, "three");
    // With a limit of two, "one" has been dropped.
    EXPECT_EQ(pane.lines(LogLevel::DEBUG), (std::vector<std::string>{"DEBUG: two", "INFO: three"}));
    EXPECT_EQ(pane.lines(LogLevel::INFO), std::vector<std::string>{"INFO: three"});
}

}  // namespace
