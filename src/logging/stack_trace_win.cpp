/*
 * Windows versions of the stack-trace functions. Both captures go through CaptureStackBackTrace,
 * skip one frame (the function's own) so the caller comes first, and take at most 64 addresses.
 * Throw stacks are never recorded and symbol lookups find nothing, so callers get empty traces and
 * unnamed frames.
 */
#include <windows.h>

#include <algorithm>
#include <array>

#include "logging/stack_trace.h"

// The Windows runtime offers no hook into its throw; stacks are taken where exceptions are
// handled, and addresses are shown without names.

__declspec(noinline) StackTrace currentStackTrace() {
    std::array<void*, 64> frames{};
    const USHORT count =
        CaptureStackBackTrace(1, static_cast<DWORD>(frames.size()), frames.data(), nullptr);
    StackTrace trace;
    for (USHORT i = 0; i < count; ++i) {
        trace.push_back(reinterpret_cast<std::uintptr_t>(frames[i]));
    }
    return trace;
}

void recordThrowStacks() {}

StackTrace throwStackTrace(const void*) {
    return {};
}

std::optional<SymbolInfo> lookupSymbol(std::uintptr_t) {
    return std::nullopt;
}

__declspec(noinline) int captureFramesInto(std::uintptr_t* frames, int capacity) {
    std::array<void*, 64> addresses{};
    // The count is capped at the 64-slot array, so a larger capacity still yields at most 64
    // frames.
    const USHORT count = CaptureStackBackTrace(
        1, static_cast<DWORD>(std::min<int>(capacity, static_cast<int>(addresses.size()))),
        addresses.data(), nullptr);
    for (USHORT i = 0; i < count; ++i) {
        frames[i] = reinterpret_cast<std::uintptr_t>(addresses[i]);
    }
    return count;
}

SafeSymbol safeSymbolOf(std::uintptr_t) {
    return {};
}
