/*
 * Table tests of parseLoggerSwitches plus its helpers. "-log" takes the next argument as a level
 * name in any case; an unknown or missing value is ignored, and each valid one is kept in order.
 * "-logfile" takes the next argument as it stands, even one that looks like a switch. The flag
 * switches match exactly, with case, and other arguments are ignored. It also checks argumentText,
 * logLevelFromName and the default log file name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "logging/logger_switches.h"
#include "logging/path_text.h"

namespace {
// One argument list and the result it must parse to.
struct SwitchCase {
    std::vector<std::string> args;
    std::optional<std::string> logFile;
    bool console;
    bool noLogFile;
    bool constantFlush;
    std::vector<LogLevel> levels;
};

// Prints the quoted arguments, so a failing row can be told apart.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    for (const auto& arg : c.args) {
        *os << '"' << arg << "\" ";
    }
}

class SwitchTable : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchTable, ParsesAsTheRulesSay) {
    const SwitchCase& c = GetParam();
    const LoggerSwitches s = parseLoggerSwitches(c.args);
    EXPECT_EQ(s.logFile, c.logFile);
    EXPECT_EQ(s.console, c.console);
    EXPECT_EQ(s.noLogFile, c.noLogFile);
    EXPECT_EQ(s.constantFlush, c.constantFlush);
    EXPECT_EQ(s.levels, c.levels);
}

using L = LogLevel;
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchTable,
    testing::Values(
        SwitchCase{{}, std::nullopt, false, false, false, {}},
        SwitchCase{{"-log", "info"}, std::nullopt, false, false, false, {L::INFO}},
        SwitchCase{{"-log", "Warning"}, std::nullopt, false, false, false, {L::WARNING}},
        SwitchCase{{"-log", "DEBUG2"}, std::nullopt, false, false, false, {L::DEBUG2}},
        SwitchCase{{"-log", "nOnE"}, std::nullopt, false, false, false, {L::NONE}},
        SwitchCase{{"-log", "verbose"}, std::nullopt, false, false, false, {}},
        SwitchCase{{"-log"}, std::nullopt, false, false, false, {}},
        SwitchCase{{"-log", "error", "-log", "report"},
                   std::nullopt,
                   false,
                   false,
                   false,
                   {L::ERROR, L::REPORT}},
        // the value of "-log" is not read as a switch
        SwitchCase{{"-log", "-console"}, std::nullopt, false, false, false, {}},
        SwitchCase{{"-logfile", "/tmp/x.txt"}, "/tmp/x.txt", false, false, false, {}},
        SwitchCase{{"-console", "-logfile"}, std::nullopt, true, false, false, {}},
        SwitchCase{{"-logfile", "-console"}, "-console", false, false, false, {}},
        SwitchCase{{"-nologfile", "-console"}, std::nullopt, true, true, false, {}},
        SwitchCase{{"-constantflush"}, std::nullopt, false, false, true, {}},
        // names match exactly and with case
        SwitchCase{{"-Console", "-NOLOGFILE", "--log", "info", "-LogFile", "x", "-constantFlush"},
                   std::nullopt,
                   false,
                   false,
                   false,
                   {}},
        SwitchCase{{"-skipversionchk", "-demo", "-port", "/dev/pts/3"},
                   std::nullopt,
                   false,
                   false,
                   false,
                   {}}));

TEST(SwitchParsing, ArgumentTextIsEveryArgumentWithOneBlank) {
    EXPECT_EQ(parseLoggerSwitches({}).argumentText, "");
    // Each argument is followed by one blank, and an argument holding a blank is not quoted.
    EXPECT_EQ(parseLoggerSwitches({"-log", "info", "x y"}).argumentText, "-log info x y ");
}

TEST(LogLevelNames, MatchInAnyCase) {
    EXPECT_EQ(logLevelFromName("debug2"), LogLevel::DEBUG2);
    EXPECT_EQ(logLevelFromName("Report"), LogLevel::REPORT);
    // The name must match exactly apart from case, so an inner blank or empty text gives no level.
    EXPECT_EQ(logLevelFromName("DEBUG 2"), std::nullopt);
    EXPECT_EQ(logLevelFromName(""), std::nullopt);
}

TEST(DefaultLogFile, IsLowerCaseWithFirstExeRemoved) {
    EXPECT_EQ(logFileBaseName("Setup.EXE"), "setup_log.txt");
    EXPECT_EQ(logFileBaseName("tapperconfig"), "tapperconfig_log.txt");
    EXPECT_EQ(logFileBaseName("A.exe.exe"), "a.exe_log.txt");
    // Only the first ".exe", in any case and anywhere in the name, is removed before lowercasing,
    // so "my.executor" loses ".exe" from its middle.
    EXPECT_EQ(logFileBaseName("my.executor"), "mycutor_log.txt");
    // A folder without a trailing delimiter gets PATH_DELIMITER, and one that already ends in "/"
    // gets none.
    EXPECT_EQ(defaultLogFileName("/opt/tools", "Setup.EXE"),
              std::string("/opt/tools") + PATH_DELIMITER + "setup_log.txt");
    EXPECT_EQ(defaultLogFileName("/opt/tools/", "Setup.EXE"), "/opt/tools/setup_log.txt");
}
}  // namespace
