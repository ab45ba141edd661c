#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ctl_logger.h"
#include "device/connect_options.h"

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

// Where a command's status lines and questions go.
struct CtlConsole {
    std::ostream& err;
    std::istream& in;
    bool interactive = false;  // `in` is a terminal a question may be asked on
};

struct CtlIo {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    bool interactive = false;  // `in` is a terminal a question may be asked on

    CtlConsole console() const { return {err, in, interactive}; }
};

// What the executable supplies and tests replace.
struct CtlEnvironment {
    // The ports and links for --port / --demo / a search of every port.
    std::function<SearchPlan(const ConnectOptions&)> searchPlan;
    std::function<void(const CtlLogOptions&)> startLogger;
    // The waits the device protocol prescribes.
    std::function<void(std::chrono::milliseconds)> wait;
    // Runs the tasks at once, each on a thread of its own, and returns when all have ended.
    std::function<void(const std::vector<std::function<void()>>&)> runTogether;
};

// `args` are the arguments after the program's path. Returns the exit code: 0 success, 1 a
// device or file error (one line on `io.err`), 2 a usage error; diff: 0 equal, 1 different, 2
// an error.
int runTapperctl(const std::vector<std::string>& args, CtlIo& io, const CtlEnvironment& env);
