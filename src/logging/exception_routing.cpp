#include "logging/exception_routing.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include "logging/logger.h"
#include "logging/type_name.h"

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
#if defined(SIGBUS)
    FatalSignal{SIGBUS, "Bus error", "SIGBUS"},
#endif
};

std::atomic<bool> endingOnException{false};
bool appHandlerInstalled = false;

// The object a standard exception lives in, to find the stack recorded when it was thrown.
const void* thrownObject(const std::exception_ptr& error) {
    if (!error) {
        return nullptr;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return dynamic_cast<const void*>(&e);
    } catch (...) {
        return nullptr;
    }
}

// A second failure while the first is being logged ends the program at once.
bool firstToEnd() {
    return !endingOnException.exchange(true);
}

[[noreturn]] void terminateHandler() {
    if (firstToEnd()) {
        onGlobalException(std::current_exception());
        std::exit(GLOBAL_EXCEPTION_EXIT_CODE);  // the logger's destructor closes the file
    }
    std::_Exit(GLOBAL_EXCEPTION_EXIT_CODE);
}

extern "C" void fatalSignalHandler(int number) {
    if (firstToEnd()) {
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

std::string exceptionDescription(const std::exception_ptr& error) {
    if (!error) {
        return "Unknown";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return fmt::format("{} ({})", e.what(), typeNameOf(e));
    } catch (...) {
        return "Unknown";
    }
}

void onGlobalException(const std::exception_ptr& error) {
    logger().logFmt(LogLevel::ERROR, "EXCEPTION (global): %s", exceptionDescription(error));
    logStackTrace(stackTraceOf(error));
}

void installGlobalExceptionHandler() {
    recordThrowStacks();
    std::set_terminate(terminateHandler);
    for (const FatalSignal& signal : fatalSignals) {
        std::signal(signal.number, fatalSignalHandler);
    }
}

void installExceptionHandler() {
    if (appHandlerInstalled) {
        return;
    }
    logger().log(
        LogLevel::INFO,
        "TLogger.installExceptionHandler (exceptions not catched are routed to logger now)");
    appHandlerInstalled = true;
}

bool appExceptionHandlerInstalled() {
    return appHandlerInstalled;
}

void onAppException(std::string_view /*sender*/, const std::exception_ptr& error) {
    logger().logFmt(LogLevel::ERROR, "EXCEPTION (app): %s", exceptionDescription(error));
    logStackTrace(stackTraceOf(error));
}

void logStackTrace(const StackTrace& trace) {
    logger().log(LogLevel::INFO, "  Stack trace:");
    for (const std::uintptr_t address : trace) {
        logger().log(LogLevel::INFO, describeAddress(address));
    }
}

StackTrace stackTraceOf(const std::exception_ptr& error) {
    StackTrace trace = throwStackTrace(thrownObject(error));
    return trace.empty() ? currentStackTrace() : trace;
}

std::string formatAddressLine(std::uintptr_t address, const SymbolInfo* symbol) {
    std::string line = fmt::format("  ${:08X}", address);
    if (symbol != nullptr) {
        if (!symbol->function.empty()) {
            line += "  " + symbol->function;
        }
        if (!symbol->sourceFile.empty()) {
            line += symbol->function.empty() ? "" : ", ";
            line += symbol->line != 0 ? fmt::format(" line {}", symbol->line) : "";
            line += " of " + symbol->sourceFile;
        }
    }
    return line.substr(0, 255);
}

std::string describeAddress(std::uintptr_t address) {
    const std::optional<SymbolInfo> symbol = lookupSymbol(address);
    return formatAddressLine(address, symbol ? &*symbol : nullptr);
}
