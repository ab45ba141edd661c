/*
 * Turns command-line arguments into LoggerSwitches in two passes over the whole list. The first
 * takes the flags and the "-logfile" path. The second collects each level named after "-log" and
 * rebuilds the argument text. The file also maps level names back to levels and derives the
 * default log file name from the program's file name and folder.
 */
#include "logging/logger_switches.h"

#include "logging/path_text.h"

namespace {
// Reads the flags and the file name; values are taken only here.
void readSwitches(const std::vector<std::string>& args, LoggerSwitches& switches) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-logfile" || arg == "-log") {
            // Both switches consume the following argument, but only "-logfile" keeps it. In "-log
            // -console" the "-console" is taken as a value, so console stays false.
            if (hasValue && arg == "-logfile") {
                switches.logFile = args[i + 1];
            }
            i += hasValue ? 1 : 0;
        } else if (arg == "-console") {
            switches.console = true;
        } else if (arg == "-nologfile") {
            switches.noLogFile = true;
        } else if (arg == "-constantflush") {
            switches.constantFlush = true;
        }
    }
}

// Every "-log" followed by an argument counts, wherever it stands.
void readLevels(const std::vector<std::string>& args, LoggerSwitches& switches) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // {"-log", "info"} gives "-log info ".
        switches.argumentText += args[i] + ' ';
        if (args[i] == "-log" && i + 1 < args.size()) {
            // A "-log" value that names no level is skipped.
            if (const auto level = logLevelFromName(args[i + 1])) {
                switches.levels.push_back(*level);
            }
        }
    }
}
}  // namespace

LoggerSwitches parseLoggerSwitches(const std::vector<std::string>& args) {
    LoggerSwitches switches;
    readSwitches(args, switches);
    readLevels(args, switches);
    return switches;
}

std::optional<LogLevel> logLevelFromName(std::string_view name) {
    // Both sides are lowered, so "Debug2" and "debug2" both match DEBUG2.
    const std::string wanted = asciiLower(name);
    for (int i = 0; i < LOG_LEVEL_COUNT; ++i) {
        const auto level = static_cast<LogLevel>(i);
        if (asciiLower(logLevelName(level)) == wanted) {
            return level;
        }
    }
    return std::nullopt;
}

std::string logFileBaseName(const std::string& exeFileName) {
    std::string name = asciiLower(exeFileName);
    // The match is searched after lowering and may stand anywhere in the name: "My.Exe" ->
    // "my_log.txt".
    if (const auto exe = name.find(".exe"); exe != std::string::npos) {
        name.erase(exe, 4);
    }
    return name + "_log.txt";
}

std::string defaultLogFileName(const std::string& exeDir, const std::string& exeFileName) {
    // "/opt/app" and "Tool" give "/opt/app/tool_log.txt" on POSIX.
    return withTrailingSeparator(exeDir) + logFileBaseName(exeFileName);
}
