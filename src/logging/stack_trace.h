#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Return addresses, the innermost first.
using StackTrace = std::vector<std::uintptr_t>;

// The stack of the caller, starting with the caller's own frame.
StackTrace currentStackTrace();

// The same into `frames` without touching the heap, for the fatal-signal path: at most
// `capacity` return addresses, the caller's own frame first; returns how many.
int captureFramesInto(std::uintptr_t* frames, int capacity);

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

// What can be learnt of a code address without locks or the heap: the name of the exported
// function that holds it, as the module's symbol table has it (not demangled), and the module
// with the address's offset in it. Empty where unknown; the texts live as long as the module.
struct SafeSymbol {
    std::string_view name;
    std::string_view module;
    std::uintptr_t offset = 0;
};
SafeSymbol safeSymbolOf(std::uintptr_t address);
