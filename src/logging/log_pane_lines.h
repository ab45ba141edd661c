#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "logging/logger.h"
#include "logging/ui_text.h"

// A choice of the log pane: the least important level it shows.
struct LogPaneChoice {
    const char* caption;
    LogLevel level;
};

// Coarsest first; the last is what the pane shows unless told otherwise.
inline constexpr std::array<LogPaneChoice, 4> logPaneChoices{{
    {TAPPER_TR("LogPane", "Errors"), LogLevel::ERROR},
    {TAPPER_TR("LogPane", "Warnings"), LogLevel::WARNING},
    {TAPPER_TR("LogPane", "Information"), LogLevel::INFO},
    {TAPPER_TR("LogPane", "Debug (hex dumps)"), LogLevel::DEBUG},
}};

// The newest lines the log pane has been given, each with its level, so that a finer choice
// brings back lines a coarser one hid. The log file is written elsewhere and keeps everything.
class LogPaneLines {
  public:
    explicit LogPaneLines(std::size_t limit) : limit_(limit) {}

    static bool shows(LogLevel shown, LogLevel level) {
        return level != LogLevel::NONE && level <= shown;
    }
    // The line as the pane shows it: "LEVEL: text".
    const std::string& add(LogLevel level, std::string_view text);
    std::vector<std::string> lines(LogLevel shown) const;

  private:
    std::size_t limit_;
    std::deque<std::pair<LogLevel, std::string>> lines_;
};
