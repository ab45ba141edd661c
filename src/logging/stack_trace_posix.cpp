#include <dlfcn.h>
#include <unwind.h>

#include <algorithm>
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
    std::array<void*, maxFrames> frames{};
    int count = 0;
};
thread_local ThrowRecord lastThrow;

struct FrameCollector {
    void** frames;
    int count;
};

_Unwind_Reason_Code collectFrame(_Unwind_Context* context, void* argument) {
    auto* collector = static_cast<FrameCollector*>(argument);
    if (collector->count >= maxFrames) {
        return _URC_END_OF_STACK;
    }
    const _Unwind_Ptr address = _Unwind_GetIP(context);
    if (address == 0) {
        return _URC_END_OF_STACK;
    }
    collector->frames[collector->count++] = reinterpret_cast<void*>(address);
    return _URC_NO_REASON;
}

// Return addresses from the caller's frame outwards. The unwinder is asked directly: the
// sanitizers wrap backtrace(), which would add frames of their own.
__attribute__((noinline)) int captureFrames(void** frames) {
    std::array<void*, maxFrames + 1> all{};
    FrameCollector collector{all.data(), 0};
    _Unwind_Backtrace(collectFrame, &collector);
    const int count = collector.count > 0 ? collector.count - 1 : 0;
    std::copy_n(all.begin() + 1, count, frames);
    return count;
}

StackTrace toTrace(void* const* frames, int count, int skip) {
    StackTrace trace;
    for (int i = skip; i < count; ++i) {
        trace.push_back(reinterpret_cast<std::uintptr_t>(frames[i]));
    }
    return trace;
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
        lastThrow.count = captureFrames(lastThrow.frames.data());
    }
    const CxaThrow next = runtimeThrow();
    if (next == nullptr) {
        std::abort();
    }
    next(object, type, destroy);
    std::abort();
}

__attribute__((noinline)) StackTrace currentStackTrace() {
    std::array<void*, maxFrames> frames{};
    const int count = captureFrames(frames.data());
    return toTrace(frames.data(), count, 1);
}

void recordThrowStacks() {
    // The first unwind sets up the unwinder's caches; do that now rather than in a throw.
    std::array<void*, maxFrames> warmUp{};
    captureFrames(warmUp.data());
    runtimeThrow();
    recording = true;
}

StackTrace throwStackTrace(const void* thrownObject) {
    if (thrownObject == nullptr || lastThrow.object != thrownObject) {
        return {};
    }
    return toTrace(lastThrow.frames.data(), lastThrow.count, 1);
}

std::optional<SymbolInfo> lookupSymbol(std::uintptr_t address) {
    Dl_info info{};
    // A return address may already belong to the next function; look up the call itself.
    if (dladdr(reinterpret_cast<void*>(address - 1), &info) == 0 || info.dli_sname == nullptr) {
        return std::nullopt;
    }
    return SymbolInfo{demangledName(info.dli_sname), {}, 0};
}
