/*
 * A test sink that appends each line it is given, with the message's level, to a Lines vector the
 * caller owns. endsWith lets tests check the end of a line without matching its leading stamp.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "logging/logger.h"

// Keeps every finished line it is given.
class RecordingSink : public TLogSink {
  public:
    using Lines = std::vector<std::pair<LogLevel, std::string>>;

    RecordingSink(LogLevel sinkLevel, Lines& target) : TLogSink(sinkLevel), lines_(target) {}

  protected:
    void emit(LogLevel msgLevel, std::string_view line) override {
        lines_.emplace_back(msgLevel, std::string(line));
    }

  private:
    // The vector is borrowed and must outlive the sink.
    Lines& lines_;
};

inline bool endsWith(const std::string& text, const std::string& tail) {
    // The size check comes first so that text.size() - tail.size() cannot wrap around.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
