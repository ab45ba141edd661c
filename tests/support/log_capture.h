#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logging/logger.h"

// Collects what the logger emits while it lives; an inner capture takes over until it ends.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A line at `level` whose text ends with `text`.
    bool has(LogLevel level, std::string_view text) const;
    // Lines whose text contains `part`.
    std::size_t count(std::string_view part) const;
    bool contains(std::string_view part) const { return count(part) > 0; }
    std::string dump() const;

    std::vector<std::pair<LogLevel, std::string>> lines;

  private:
    LogCapture* previous_;
};
