/*
 * Keeps the newest limit_ pane lines in a deque, drops the oldest on overflow, and filters them by
 * level on each read.
 */
#include "logging/log_pane_lines.h"

const std::string& LogPaneLines::add(LogLevel level, std::string_view text) {
    std::string line(logLevelName(level));
    line += ": ";
    line += text;
    lines_.emplace_back(level, std::move(line));
    // One line is added per call, so popping one keeps the count at limit_.
    if (lines_.size() > limit_) {
        lines_.pop_front();
    }
    return lines_.back().second;
}

std::vector<std::string> LogPaneLines::lines(LogLevel shown) const {
    std::vector<std::string> result;
    for (const auto& [level, line] : lines_) {
        if (shows(shown, level)) {
            result.push_back(line);
        }
    }
    return result;
}
