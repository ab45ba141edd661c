#include <dlfcn.h>
#include <unwind.h>

#include <array>
#include <atomic>
#include <cstdlib>

#include "logging/stack_trace.h"
#include "logging/type_name.h"

namespace {
constexpr int maxFrames = 64;

std::atomic<bool> recording{false};

struct ThrowRecord {
    const void* object = nullptr;
    std::array<std::uintptr_t, maxFrames> frames{};
    int count = 0;
};
thread_local ThrowRecord lastThrow;

struct FrameCollector {
    std::uintptr_t* frames;
    int capacity;
    int skip;  // the unwinder's callers of their own
    int count = 0;
};

_Unwind_Reason_Code collectFrame(_Unwind_Context* context, void* argument) {
    auto* collector = static_cast<FrameCollector*>(argument);
    if (collector->count >= collector->capacity) {
        return _URC_END_OF_STACK;
    }
    const _Unwind_Ptr address = _Unwind_GetIP(context);
    if (address == 0) {
        return _URC_END_OF_STACK;
    }
    if (collector->skip > 0) {
        --collector->skip;
        return _URC_NO_REASON;
    }
    collector->frames[collector->count++] = address;
    return _URC_NO_REASON;
}

// Return addresses from the caller's caller outwards. The unwinder is asked directly: the
// sanitizers wrap backtrace(), which would add frames of their own.
__attribute__((noinline)) int captureFrames(std::uintptr_t* frames, int capacity) {
    FrameCollector collector{frames, capacity, 2};
    _Unwind_Backtrace(collectFrame, &collector);
    return collector.count;
}

StackTrace toTrace(const std::uintptr_t* frames, int count) {
    return StackTrace(frames, frames + count);
}

// The type argument is a std::type_info*; the compiler declares it as void* itself.
using CxaThrow = void (*)(void*, void*, void (*)(void*));

CxaThrow runtimeThrow() {
    static const auto next = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return next;
}
}  // namespace

// Every throw passes here first, so that a handler that catches the exception far away can
// still tell where it was raised. The runtime's own throw does the rest.
extern "C" [[noreturn]] void __cxa_throw(void* object, void* type, void (*destroy)(void*)) {
    if (recording.load(std::memory_order_relaxed)) {
        lastThrow.object = object;
        lastThrow.count = captureFrames(lastThrow.frames.data(), maxFrames);
    }
    const CxaThrow next = runtimeThrow();
    if (next == nullptr) {
        std::abort();
    }
    next(object, type, destroy);
    std::abort();
}

__attribute__((noinline)) StackTrace currentStackTrace() {
    std::array<std::uintptr_t, maxFrames> frames{};
    const int count = captureFrames(frames.data(), maxFrames);
    return toTrace(frames.data(), count);
}

__attribute__((noinline)) int captureFramesInto(std::uintptr_t* frames, int capacity) {
    FrameCollector collector{frames, capacity, 1};
    _Unwind_Backtrace(collectFrame, &collector);
    return collector.count;
}

void recordThrowStacks() {
    // The first unwind sets up the unwinder's caches; do that now rather than in a throw.
    std::array<std::uintptr_t, maxFrames> warmUp{};
    captureFrames(warmUp.data(), maxFrames);
    runtimeThrow();
    recording = true;
}

StackTrace throwStackTrace(const void* thrownObject) {
    if (thrownObject == nullptr || lastThrow.object != thrownObject) {
        return {};
    }
    return toTrace(lastThrow.frames.data(), lastThrow.count);
}

std::optional<SymbolInfo> lookupSymbol(std::uintptr_t address) {
    Dl_info info{};
    // A return address may already belong to the next function; look up the call itself.
    if (dladdr(reinterpret_cast<void*>(address - 1), &info) == 0 || info.dli_sname == nullptr) {
        return std::nullopt;
    }
    return SymbolInfo{demangledName(info.dli_sname), {}, 0};
}
