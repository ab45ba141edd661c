#pragma once

#include <optional>
#include <string>

// The logger's switches as the command-line tool takes them.
struct CtlLogOptions {
    std::optional<std::string> level;    // --log LEVEL
    std::optional<std::string> logFile;  // --logfile PATH
    bool console = false;                // --console
    bool noLogFile = false;              // --nologfile
    bool constantFlush = false;          // --constantflush
};

// Unlike the window program, no log file unless one is named; errors (or the --log level) go
// to standard error, a named file and the console get everything down to the --log level,
// beginning with the start-up banner of the machine the tool runs on.
void startCtlLogger(const CtlLogOptions& options);

// Log lines this thread writes to standard error begin with `prefix` (a worker's port).
void setThreadLogPrefix(std::string prefix);
