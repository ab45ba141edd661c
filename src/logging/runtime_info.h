#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "logging/logger.h"
#include "logging/platform.h"

// Fixed when the program is built.
struct BuildFacts {
    std::string time;  // "hh:mm:ss"
    std::string date;  // "YYYY/MM/DD" with the date separator in force
    std::string compilerVersion;
    std::string targetOs;
    std::string targetCpu;
    std::string programVersion;
};

struct VolumeSpace {
    std::string root;
    DiskSpace space;
};

// Everything the start-up banner reports.
struct RuntimeFacts {
    BuildFacts build;
    std::string executable;
    std::string executableDir;
    std::string currentDir;
    std::string osVersion;
    DateTime localTime;
    DateTime utcTime;
    MemoryStatus memory;
    std::vector<VolumeSpace> volumes;
    std::uint64_t threadId = 0;
    std::uint64_t mainThreadId = 0;
    std::uint64_t processId = 0;
};

using BannerLine = std::pair<LogLevel, std::string>;

// "1.50Kb of 3.00Kb (50.00 %)": a total of 0 or less counts as 1, a negative free as 0.
std::string formatFreeOfTotal(std::int64_t freeBytes, std::int64_t totalBytes);

// "MM/DD/YYYY hh:nn:ss" with the separators in force.
std::string bannerDateTime(const DateTime& time);

// "Dec 16 2026" (as the compiler writes the build date) -> "2026/12/16".
std::string buildDateText(const char* compilerDate);

// The drives the banner reports: drive C, and the root file system where drives have no letters.
std::vector<std::string> bannerDrives(const std::vector<std::string>& drives);

// `executablePath` up to and including its last separator.
std::string executableDir();

BuildFacts buildFacts();
RuntimeFacts gatherRuntimeFacts();

// The banner's lines, formatted with the separators in force.
std::vector<BannerLine> bannerLines(const RuntimeFacts& facts);

// Writes the banner through the global logger with the separators forced to ".", "/" and ":".
void logRuntimeInfo();
