#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "logging/stack_trace.h"

// Exit code of a program that ended on an exception nothing caught.
inline constexpr int GLOBAL_EXCEPTION_EXIT_CODE = 217;

// "%s (%s)" with message and class name for a standard exception, "Unknown" for anything else.
std::string exceptionDescription(const std::exception_ptr& error);

// Logs an exception nothing caught: "EXCEPTION (global): %s" and its stack. The caller ends the
// program afterwards.
void onGlobalException(const std::exception_ptr& error);

// Routes exceptions nothing catches to the logger, then ends the program with exit code 217 after
// the log is closed; fatal signals go the way of fatal_signals.h.
void installGlobalExceptionHandler();

// Makes the application log exceptions that leave an event handler instead of showing them;
// logs that it did so. A second call does nothing.
void installExceptionHandler();
bool appExceptionHandlerInstalled();

// Logs an exception that left an event handler of `sender`: "EXCEPTION (app): %s" and its
// stack. Nothing is shown to the user.
void onAppException(std::string_view sender, const std::exception_ptr& error);

// "  Stack trace:" and one `describeAddress` line per frame, all at INFO.
void logStackTrace(const StackTrace& trace);

// The stack of `error`: where it was thrown when that was recorded, else the caller's stack.
StackTrace stackTraceOf(const std::exception_ptr& error);

// "  $" and the address in upper-case hex, then what `symbol` tells; at most 255 characters.
std::string formatAddressLine(std::uintptr_t address, const SymbolInfo* symbol);
std::string describeAddress(std::uintptr_t address);
