/*
 * Gathers memory figures on POSIX. processMemory feeds the log lines' stamp with the virtual
 * totals and glibc's heap counters. getMemoryStatus feeds the banner with physical memory and swap
 * from /proc/meminfo plus the same virtual figures. The virtual total is computed once: RLIMIT_AS
 * when it is set, otherwise the highest mapping. Free virtual memory is that total minus the
 * process size. Any figure the platform cannot give stays 0.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "logging/platform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The top of the user address space: the end of the highest mapping rounded up to a power of
// two (0x7ffc... gives 128 TiB on x86-64, 0xbf... gives 3 GiB on a 32-bit 3/1 split).
std::uint64_t addressSpaceFromMappings() {
#if defined(__linux__)
    std::ifstream maps("/proc/self/maps");
    std::string line;
    std::uint64_t top = 0;
    while (std::getline(maps, line)) {
        if (line.find("[vsyscall]") != std::string::npos) {
            continue;  // a kernel page mapped into every process
        }
        // Each line starts "start-end perms ..."; the end address is the hex text between the dash
        // and the first blank.
        const auto dash = line.find('-');
        const auto space = line.find(' ', dash);
        if (dash == std::string::npos || space == std::string::npos) {
            continue;
        }
        top = std::max<std::uint64_t>(
            top, std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16));
    }
    if (top == 0) {
        return 0;
    }
    // Doubles until size reaches top; the bound stops at 2^63 instead of overflowing. A top of
    // 0x5000 gives 0x8000.
    std::uint64_t size = 1;
    while (size < top && size <= std::numeric_limits<std::uint64_t>::max() / 2) {
        size *= 2;
    }
    return size;
#else
    return 0;
#endif
}

std::uint64_t totalVirtual() {
    // Computed on the first call only; later changes of the limit are not seen.
    static const std::uint64_t total = [] {
        rlimit limit{};
        // RLIM_INFINITY means no limit is set, so the mappings decide instead.
        if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
            return static_cast<std::uint64_t>(limit.rlim_cur);
        }
        return addressSpaceFromMappings();
    }();
    return total;
}

std::uint64_t usedVirtual() {
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    if (statm >> pages) {
        // The first field of statm is the total program size in pages.
        return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    }
#endif
    return 0;
}

std::uint64_t freeVirtual(std::uint64_t total) {
    const std::uint64_t used = usedVirtual();
    // Clamped to 0 when used exceeds total, as when the total is unknown and thus 0.
    return total > used ? total - used : 0;
}

// "MemTotal:  16318684 kB" -> bytes; 0 when the key is missing.
std::uint64_t meminfoBytes(const std::string& meminfo, const std::string& key) {
    // The leading "\n" makes the key match only at a line start, so "SwapFree" cannot match inside
    // a longer key.
    const auto at = meminfo.find("\n" + key + ":");
    if (at == std::string::npos) {
        return 0;
    }
    // Skips the newline, the key and the colon. The stream skips the blanks, and "kB" is left
    // unread.
    std::istringstream in(meminfo.substr(at + key.size() + 2));
    std::uint64_t kib = 0;
    in >> kib;
    return kib * 1024;
}
}  // namespace

ProcessMemory processMemory() {
    ProcessMemory memory;
    memory.totalVirtual = totalVirtual();
    memory.freeVirtual = freeVirtual(memory.totalVirtual);
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // uordblks counts the bytes in use and fordblks the free bytes the allocator still holds.
    memory.heapAllocated = heap.uordblks;
    memory.heapFree = heap.fordblks;
#endif
    return memory;
}

MemoryStatus getMemoryStatus() {
    MemoryStatus status;
#if defined(__linux__)
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    // The added newline lets the first line, MemTotal, match the "\n"-prefixed search as well.
    text << '\n' << file.rdbuf();
    const std::string meminfo = text.str();
    status.totalPhysical = meminfoBytes(meminfo, "MemTotal");
    status.availablePhysical = meminfoBytes(meminfo, "MemAvailable");
    status.totalPageFile = meminfoBytes(meminfo, "SwapTotal");
    status.availablePageFile = meminfoBytes(meminfo, "SwapFree");
#endif
    status.totalVirtual = totalVirtual();
    status.availableVirtual = freeVirtual(status.totalVirtual);
    return status;
}
