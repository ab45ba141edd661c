#include <array>
#include <csignal>
#include <cstdlib>

#include "logging/exception_routing.h"
#include "logging/fatal_signals.h"
#include "logging/logger.h"
#include "logging/program_end.h"

// The C runtime's signals; the report goes through the logger.

namespace {
struct FatalSignal {
    int number;
    const char* text;
    const char* name;
};

constexpr std::array fatalSignals = {
    FatalSignal{SIGSEGV, "Access violation", "SIGSEGV"},
    FatalSignal{SIGFPE, "Floating point exception", "SIGFPE"},
    FatalSignal{SIGILL, "Illegal instruction", "SIGILL"},
    FatalSignal{SIGABRT, "Abort", "SIGABRT"},
};

extern "C" void onFatalSignal(int number) {
    if (claimProgramEnd()) {
        for (const FatalSignal& signal : fatalSignals) {
            if (signal.number == number) {
                logger().logFmt(LogLevel::ERROR, "EXCEPTION (global): %s (%s)", signal.text,
                                signal.name);
            }
        }
        logStackTrace(currentStackTrace());
    }
    // Destructors may not run from a signal handler; the log was written straight to the file.
    std::_Exit(GLOBAL_EXCEPTION_EXIT_CODE);
}
}  // namespace

void installFatalSignalHandlers() {
    for (const FatalSignal& signal : fatalSignals) {
        std::signal(signal.number, onFatalSignal);
    }
}
