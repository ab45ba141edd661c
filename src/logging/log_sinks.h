#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/log_file.h"
#include "logging/logger.h"

using LogCallback = std::function<void(LogLevel, std::string_view)>;

class TCallbackLogSink : public TLogSink {
  public:
    TCallbackLogSink(LogLevel sinkLevel, LogCallback cb)
        : TLogSink(sinkLevel), callback(std::move(cb)) {}

    // Empty once the receiver is gone: the logger owns the sink until the program ends.
    LogCallback callback;

  protected:
    void emit(LogLevel msgLevel, std::string_view line) override {
        if (callback) {
            callback(msgLevel, line);
        }
    }
};

// The console attribute the level's name is shown in.
std::uint8_t levelConsoleAttribute(LogLevel level);

// The level's name in its colour, the line in bright white, on standard output.
class TConsoleLogSink : public TLogSink {
  public:
    explicit TConsoleLogSink(LogLevel sinkLevel) : TLogSink(sinkLevel) {}

  protected:
    void emit(LogLevel msgLevel, std::string_view line) override;
};

// "%-8s: " with the level's name, the line and CR LF in UTF-8. The file is created anew; when it
// cannot be, the sink stays but is not `enabled`. The fatal-signal path writes to it as well.
class TTextFileLogSink : public TLogSink {
  public:
    TTextFileLogSink(LogLevel sinkLevel, std::string path, bool flushEveryLine);
    ~TTextFileLogSink() override;

    const std::string& fileName() const { return fileName_; }
    bool constantFlush() const { return constantFlush_; }

  protected:
    void emit(LogLevel msgLevel, std::string_view line) override;

  private:
    LogFile file_;
    bool constantFlush_;
    std::string fileName_;
};

// The files the logger writes to, in the order their sinks were added.
std::vector<std::string> logFileNames();
