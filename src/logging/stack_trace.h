#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Return addresses, the innermost first.
using StackTrace = std::vector<std::uintptr_t>;

// The stack of the caller, starting with the caller's own frame.
StackTrace currentStackTrace();

// From now on every throw on every thread records its stack (stack_trace_posix.cpp hooks the
// C++ runtime's throw); where the platform offers no such hook, nothing is recorded.
void recordThrowStacks();

// The stack recorded when this thread threw `thrownObject`, starting at the throw site; empty
// when the thread's last throw was of another object or nothing was recorded.
StackTrace throwStackTrace(const void* thrownObject);

struct SymbolInfo {
    std::string function;
    std::string sourceFile;
    int line = 0;
};

// What the program's symbol information tells of a code address.
std::optional<SymbolInfo> lookupSymbol(std::uintptr_t address);
