/*
 * A single logger sink, installed when the first capture is made, forwards each line it receives
 * to whichever LogCapture is active. Captures nest as a stack: each remembers the one active
 * before it and restores it on destruction, so they must end in reverse order of creation.
 */
#include "log_capture.h"

#include <memory>

#include "logging/log_sinks.h"

namespace {
LogCapture* active = nullptr;

void installSinkOnce() {
    // The static initialiser runs this lambda once per process, so later captures reuse the same
    // sink. Buffering is ended right after the sink is added.
    static const bool installed = [] {
        logger().addSink(std::make_unique<TCallbackLogSink>(
            LogLevel::DEBUG2, [](LogLevel level, std::string_view line) {
                // Lines logged while no capture lives are dropped.
                if (active != nullptr) {
                    active->lines.emplace_back(level, std::string(line));
                }
            }));
        logger().endBuffering();
        return true;
    }();
    (void)installed;
}

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}
}  // namespace

LogCapture::LogCapture() : previous_(active) {
    installSinkOnce();
    active = this;
}

LogCapture::~LogCapture() {
    active = previous_;
}

// Trailing CR and LF are removed before matching, so a line "port opened\r\n" matches "opened".
bool LogCapture::has(LogLevel level, std::string_view text) const {
    for (const auto& [lineLevel, line] : lines) {
        if (lineLevel == level && withoutLineEnd(line).ends_with(text)) {
            return true;
        }
    }
    return false;
}

// Counts lines, not occurrences: a line containing part twice adds one.
std::size_t LogCapture::count(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& entry : lines) {
        if (entry.second.find(part) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

std::string LogCapture::dump() const {
    std::string all;
    for (const auto& entry : lines) {
        all.append(logLevelName(entry.first)).append(": ").append(entry.second).append("\n");
    }
    return all;
}
