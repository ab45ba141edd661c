/*
 * Starts the global logger with initLogger for a program named "Tapper.EXE" and reads the file it
 * writes. Each test begins and ends with resetForTests, which also closes the file so it can be
 * read. The tests check the order of the first lines, messages logged before the start, the -log,
 * -logfile, -nologfile, -console and -constantflush switches, and, on POSIX, the move of the file
 * to $XDG_STATE_HOME/tapperconfig.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "logging/init_logger.h"
#include "logging/install_dirs.h"
#include "logging/logger.h"
#include "temp_folder.h"

namespace {
// Splits text that ends in CR LF. Text after the last CR LF fails the test instead of becoming a
// line, and empty text gives no lines.
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// "INFO    : hh:mm:ss tid      text" -> level name and text.
void expectLine(const std::string& line, const std::string& level, const std::string& text) {
    // The level padded with blanks to eight, then ": ", so "INFO" must give "INFO    : ".
    EXPECT_EQ(line.substr(0, 10), (level + "        ").substr(0, 8) + ": ") << line;
    // The text is compared with the end of the line. min keeps the start from going below zero
    // when the line is shorter than the text.
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), text.size())), text) << line;
}

class InitLoggerTest : public testing::Test {
  protected:
    // The logger is one shared object, so every test starts and ends with it empty.
    void SetUp() override { logger().resetForTests(); }
    void TearDown() override { logger().resetForTests(); }

    std::vector<std::string> start(const std::vector<std::string>& args) {
        // From "Tapper.EXE" the logger names its file "tapper_log.txt" in the given folder.
        initLogger(dir.dir(), "Tapper.EXE", args);
        return logLines();
    }
    std::vector<std::string> logLines() const {
        logger().resetForTests();  // closes the file
        return splitCrLf(readBytes(defaultFile()));
    }
    std::filesystem::path defaultFile() const { return dir.path() / "tapper_log.txt"; }

    TempFolder dir;
};

TEST_F(InitLoggerTest, WithoutArgumentsTheFileBeginsWithTheThreeLoggerLines) {
    const auto lines = start({});
    ASSERT_GE(lines.size(), 3U);
    expectLine(lines[0], "INFO", " setting loglevel=DEBUG");
    expectLine(lines[1], "INFO",
               " -----------------------logger started--------------------------");
    // With no arguments, the args line ends right after "args: ".
    expectLine(lines[2], "INFO", " args: ");
    ASSERT_GE(lines.size(), 4U);
    expectLine(lines[3], "REPORT",
               " -----------------------Compiler info--------------------------");
}

TEST_F(InitLoggerTest, DebugLinesCarryTheMemoryStamp) {
    initLogger(dir.dir(), "Tapper.EXE", {});
    logger().log(LogLevel::DEBUG, "with stamp");
    const auto lines = logLines();
    // "1:" and an optional "2:" each hold two sizes with two decimals and a unit, followed by the
    // thread id and the text.
    const std::regex shape(
        R"(^DEBUG   : \d\d:\d\d:\d\d 1:\d+\.\d\d(Bytes|Kb|Mb|Gb|Tb)/\d+\.\d\d(Kb|Mb|Gb|Tb))"
        R"(( 2:\d+\.\d\d\w+/\d+\.\d\d\w+)? \d+ +with stamp$)");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines.back(), shape)) << lines.back();
}

TEST_F(InitLoggerTest, FileIsCreatedAnew) {
    { std::ofstream(defaultFile()) << "old content\n"; }
    const auto lines = start({});
    EXPECT_EQ(readBytes(defaultFile()).find("old content"), std::string::npos);
    EXPECT_FALSE(lines.empty());
}

TEST_F(InitLoggerTest, MessagesLoggedBeforeStartComeFirstFilteredByTheLevelsThen) {
    // Logged before initLogger: it is held and written first. DEBUG2 lies below the start level
    // DEBUG and is dropped.
    logger().log(LogLevel::WARNING, "early bird");
    logger().log(LogLevel::DEBUG2, "too detailed");
    const auto lines = start({"-x", "y"});
    ASSERT_GE(lines.size(), 4U);
    expectLine(lines[0], "WARNING", " early bird");
    expectLine(lines[1], "INFO", " setting loglevel=DEBUG");
    expectLine(lines[3], "INFO", " args: -x y ");
    EXPECT_EQ(readBytes(defaultFile()).find("too detailed"), std::string::npos);
}

TEST_F(InitLoggerTest, LogInfoKeepsDebugLinesOutOfTheFile) {
    initLogger(dir.dir(), "Tapper.EXE", {"-log", "info"});
    logger().log(LogLevel::DEBUG, "debug line");
    logger().log(LogLevel::INFO, "info line");
    const auto lines = logLines();
    ASSERT_GE(lines.size(), 4U);
    expectLine(lines[0], "INFO", " setting loglevel=DEBUG");
    expectLine(lines[1], "INFO", " setting loglevel=INFO");
    const std::string text = readBytes(defaultFile());
    // The only "DEBUG" allowed is the one that ends the first line, "loglevel=DEBUG".
    EXPECT_EQ(text.find("DEBUG"), text.find("DEBUG\r\n"));  // only in the level line
    EXPECT_EQ(text.find("debug line"), std::string::npos);
    EXPECT_NE(text.find("info line"), std::string::npos);
}

TEST_F(InitLoggerTest, ConstantFlushWritesItsWarningFirst) {
    const auto lines = start({"-constantflush"});
    ASSERT_GE(lines.size(), 2U);
    // The flush warning is the whole first line, with no time or thread id.
    EXPECT_EQ(lines[0],
              "WARNING : constant flush is active! consider to turn it off if speed is an issue!");
    expectLine(lines[1], "INFO", " setting loglevel=DEBUG");
}

TEST_F(InitLoggerTest, LogfileSwitchNamesTheFile) {
    const auto other = dir.path() / "other.txt";
    initLogger(dir.dir(), "Tapper.EXE", {"-logfile", other.string()});
    // The reset closes the file before checking which files exist.
    logger().resetForTests();
    EXPECT_FALSE(std::filesystem::exists(defaultFile()));
    EXPECT_NE(readBytes(other).find("logger started"), std::string::npos);
}

TEST_F(InitLoggerTest, LogfileAsLastArgumentKeepsTheDefault) {
    // -logfile without a value keeps the default file but is still listed in the args line.
    const auto lines = start({"-logfile"});
    ASSERT_GE(lines.size(), 3U);
    expectLine(lines[2], "INFO", " args: -logfile ");
}

TEST_F(InitLoggerTest, NoLogFileWithConsoleCreatesNoFile) {
    initLogger(dir.dir(), "Tapper.EXE", {"-nologfile", "-console"});
    // The one sink is the console, and the folder stays empty.
    ASSERT_EQ(logger().sinkCount(), 1U);
    logger().resetForTests();
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(InitLoggerTest, UnwritableNamedFileLeavesADisabledSink) {
    initLogger(dir.dir(), "Tapper.EXE", {"-logfile", (dir.path() / "no/such/dir/x.txt").string()});
    ASSERT_EQ(logger().sinkCount(), 1U);
    // A file that cannot be opened still leaves a sink, disabled, and logging to it does not fail.
    EXPECT_FALSE(logger().sink(0).enabled);
    logger().log(LogLevel::ERROR, "goes nowhere");
}

#if !defined(_WIN32)  // there the state folder is the local application data folder
// Starts the logger for a program in `exeDir` with $XDG_STATE_HOME at `state`; the log's lines
// from the file the logger moved to `state`.
std::vector<std::string> startWithStateHome(const std::string& exeDir, const std::string& state) {
    // XDG_STATE_HOME is saved and put back right after initLogger, so later tests see the original
    // environment.
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string savedValue = saved != nullptr ? saved : "";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    initLogger(exeDir, "Tapper.EXE", {});
    saved != nullptr ? setenv("XDG_STATE_HOME", savedValue.c_str(), 1) : unsetenv("XDG_STATE_HOME");
    logger().resetForTests();
    return splitCrLf(readBytes(state + "/tapperconfig/tapper_log.txt"));
}

TEST_F(InitLoggerTest, UnwritableProgramFolderMovesTheFileToTheStateFolder) {
    const std::string state = (dir.path() / "state").string();
    // A program folder that does not exist cannot be written to.
    const auto lines = startWithStateHome(dir.dir() + "missing/", state);
    ASSERT_GE(lines.size(), 4U);
    expectLine(lines[2], "INFO", " args: ");
    expectLine(lines[3], "INFO",
               " Log file: " + state +
                   "/tapperconfig/tapper_log.txt (the program's folder is not writable)");
}

TEST_F(InitLoggerTest, InstalledProgramLogsToTheStateFolderThoughItsFolderIsWritable) {
    const std::string state = (dir.path() / "state").string();
    const std::filesystem::path bin = dir.path() / "usr" / "bin";
    // A data folder beside bin makes the program count as installed (see the install layout
    // tests).
    std::filesystem::create_directories(bin / DATA_DIR_FROM_BIN_DIR);
    const auto lines = startWithStateHome(bin.string() + "/", state);
    ASSERT_GE(lines.size(), 4U);
    expectLine(lines[3], "INFO",
               " Log file: " + state + "/tapperconfig/tapper_log.txt (installed program)");
    // No entry is created in the program folder, so no log file is made there.
    EXPECT_TRUE(std::filesystem::is_empty(bin));
}
#else
TEST_F(InitLoggerTest, UnwritableProgramFolderMovesTheFileToTheStateFolder) {
    GTEST_SKIP() << "the state folder is chosen by POSIX variables here";
}
#endif
}  // namespace
