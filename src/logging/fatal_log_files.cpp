/*
 * Keeps a fixed four-entry table of log file handles with their sinks. The entries are atomics, so
 * the fatal path can read the table without allocating.
 */
#include "logging/fatal_log_files.h"

#include <array>
#include <atomic>

namespace {
struct Entry {
    std::atomic<std::intptr_t> handle{-1};
    std::atomic<const TLogSink*> sink{nullptr};
};

// Written by the thread that creates and destroys sinks, read by the fatal path.
std::array<Entry, 4> entries;
}  // namespace

void addFatalLogFile(std::intptr_t handle, const TLogSink& sink) {
    for (Entry& entry : entries) {
        const TLogSink* none = nullptr;
        // Claims the first free entry by swapping its sink from null. When all four entries are
        // taken, the file is not added.
        if (entry.sink.compare_exchange_strong(none, &sink)) {
            entry.handle = handle;
            return;
        }
    }
}

void removeFatalLogFile(const TLogSink& sink) {
    for (Entry& entry : entries) {
        if (entry.sink.load() == &sink) {
            entry.handle = -1;
            entry.sink = nullptr;
        }
    }
}

std::size_t fatalLogFiles(std::span<FatalLogFile> files) {
    std::size_t count = 0;
    for (const Entry& entry : entries) {
        const TLogSink* sink = entry.sink.load();
        // Disabled sinks give no entry, and filling stops once the span is full.
        if (sink != nullptr && sink->enabled && count < files.size()) {
            files[count++] = {entry.handle.load(), sink->level};
        }
    }
    return count;
}
