#pragma once

// The log files the fatal-signal path writes to besides standard error. Each comes with its
// sink, whose level and enabled flag at the time of the fault decide which lines it gets. A fixed
// table, as the fatal path may not allocate; a file beyond its room is left out.

#include <cstddef>
#include <cstdint>
#include <span>

#include "logging/logger.h"

struct FatalLogFile {
    std::intptr_t handle = -1;
    LogLevel level = LogLevel::NONE;
};

void addFatalLogFile(std::intptr_t handle, const TLogSink& sink);
void removeFatalLogFile(const TLogSink& sink);

// The files whose sinks are enabled now, with their sinks' levels; returns how many it filled in.
std::size_t fatalLogFiles(std::span<FatalLogFile> files);
