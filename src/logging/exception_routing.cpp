/*
 * Routes exceptions to the logger. The global path records throw stacks and installs a terminate
 * handler and fatal signal handlers; the terminate handler logs the current exception and exits
 * with code 217. The application path only sets a flag, which callers check before calling
 * onAppException. Both paths describe an exception by message and type, and log the stack from its
 * throw site when one was recorded, otherwise the stack where logging happens.
 */
#include "logging/exception_routing.h"

#include <fmt/format.h>

#include <cstdlib>

#include "logging/fatal_signals.h"
#include "logging/logger.h"
#include "logging/program_end.h"
#include "logging/type_name.h"

namespace {
bool appHandlerInstalled = false;

// The object a standard exception lives in, to find the stack recorded when it was thrown.
const void* thrownObject(const std::exception_ptr& error) {
    if (!error) {
        return nullptr;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // dynamic_cast to const void* gives the most-derived object's address, so the lookup uses
        // the same address whichever base class catches it.
        return dynamic_cast<const void*>(&e);
    } catch (...) {
        return nullptr;
    }
}

[[noreturn]] void terminateHandler() {
    // When the program end is already claimed, _Exit ends the process without logging again or
    // running exit handlers.
    if (claimProgramEnd()) {
        onGlobalException(std::current_exception());
        std::exit(GLOBAL_EXCEPTION_EXIT_CODE);  // the logger's destructor closes the file
    }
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
    installFatalSignalHandlers();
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
    // An empty throw-time stack falls back to the stack at this call.
    return trace.empty() ? currentStackTrace() : trace;
}

std::string formatAddressLine(std::uintptr_t address, const SymbolInfo* symbol) {
    std::string line = fmt::format("  ${:08X}", address);
    if (symbol != nullptr) {
        if (!symbol->function.empty()) {
            line += "  " + symbol->function;
        }
        if (!symbol->sourceFile.empty()) {
            // The comma appears only when a function name comes before the file part.
            line += symbol->function.empty() ? "" : ", ";
            line += symbol->line != 0 ? fmt::format(" line {}", symbol->line) : "";
            line += " of " + symbol->sourceFile;
        }
    }
    // The line is cut to at most 255 characters, however long the symbol text is.
    return line.substr(0, 255);
}

std::string describeAddress(std::uintptr_t address) {
    const std::optional<SymbolInfo> symbol = lookupSymbol(address);
    return formatAddressLine(address, symbol ? &*symbol : nullptr);
}
