#include "logging/program_end.h"

#include <atomic>
#include <cstdint>

#include "logging/platform.h"

namespace {
// 0 while nobody has claimed the end; read from signal handlers, so it must be lock-free.
std::atomic<std::uint64_t> claimingThread{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
}  // namespace

bool claimProgramEnd() {
    std::uint64_t nobody = 0;
    return claimingThread.compare_exchange_strong(nobody, currentThreadId());
}

bool programEndClaimedHere() {
    return claimingThread.load() == currentThreadId();
}
