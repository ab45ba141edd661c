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

// Runs `program` with a log file in `dir` and `how` as its arguments, the environment plus
// `extraEnvironment`, and standard error into a file in `dir`. A child still running after
// `limit` is killed and reported as timed out.
ChildRun runLoggingChild(const std::string& program, const TempFolder& dir, const std::string& how,
                         const std::vector<std::string>& extraEnvironment = {},
                         std::chrono::seconds limit = std::chrono::seconds(60));
