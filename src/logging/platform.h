#pragma once

// Queries of the operating system. Each has one implementation per platform
// (platform_posix.cpp, platform_win.cpp); a figure the system does not offer is 0.

#include <cstdint>
#include <string>
#include <vector>

#include "logging/format_settings.h"

// The figures of the log lines' memory stamp.
struct ProcessMemory {
    std::uint64_t totalVirtual = 0;
    std::uint64_t freeVirtual = 0;
    std::uint64_t heapAllocated = 0;
    std::uint64_t heapFree = 0;
};

// The figures of the start-up banner's memory lines, in bytes.
struct MemoryStatus {
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availablePageFile = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t availableVirtual = 0;
};

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct DiskSpace {
    std::int64_t totalBytes = 0;
    std::int64_t freeToCaller = 0;
};

ProcessMemory processMemory();
MemoryStatus getMemoryStatus();

DateTime nowLocal();
DateTime nowUtc();

std::uint64_t currentThreadId();
std::uint64_t mainThreadId();
std::uint64_t currentProcessId();

// Full path of the running program's file in UTF-8; empty when the system cannot tell.
std::string executablePath();

// "major.minor.build " and the system's own text, or "error".
std::string osVersionText();

// Roots of the drives in the system's order ("C:\" ...); on Linux and macOS the one root "/".
std::vector<std::string> getLogicalDrives();

// Both figures stay 0 when the volume cannot be asked.
DiskSpace getDiskSpace(const std::string& driveRoot);

// The user's separators for numbers, dates and times.
FormatSettings userFormatSettings();

// Where a program keeps its state (logs): $XDG_STATE_HOME or ~/.local/state, on Windows the
// local application data folder. Empty when neither is known.
std::string userStateBaseDir();

// Where a program keeps the user's data files: $XDG_DATA_HOME or ~/.local/share, on Windows the
// local application data folder. Empty when neither is known.
std::string userDataBaseDir();
