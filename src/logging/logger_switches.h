#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logger.h"

// What the command line asks of the logger.
struct LoggerSwitches {
    std::optional<std::string> logFile;  // "-logfile" path; none: the default file
    bool console = false;                // "-console"
    bool noLogFile = false;              // "-nologfile"
    bool constantFlush = false;          // "-constantflush"
    std::vector<LogLevel> levels;        // each "-log" value that names a level, in order
    std::string argumentText;            // every argument followed by one blank
};

// Switch names match exactly and with case; a value-taking switch at the end is ignored.
LoggerSwitches parseLoggerSwitches(const std::vector<std::string>& args);

// The level whose name equals `name` in any case.
std::optional<LogLevel> logLevelFromName(std::string_view name);

// "Setup.EXE" -> "setup_log.txt": lower case, the first ".exe" removed.
std::string logFileBaseName(const std::string& exeFileName);

// exeDir (with a trailing separator added if missing) and `logFileBaseName`.
std::string defaultLogFileName(const std::string& exeDir, const std::string& exeFileName);
