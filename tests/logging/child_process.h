#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "temp_folder.h"

struct ChildRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    bool timedOut = false;
    std::string log;
    std::string standardError;
};

struct ChildOptions {
    std::vector<std::string> arguments;    // after the log file and `how`
    std::vector<std::string> environment;  // added to the test's own
    std::chrono::seconds limit = std::chrono::seconds(60);
};

// Runs `program` with a log file in `dir`, `how` and the further arguments, with standard error
// into a file in `dir`. A child still running after the limit is killed and reported as timed out.
ChildRun runLoggingChild(const std::string& program, const TempFolder& dir, const std::string& how,
                         const ChildOptions& options = {});
