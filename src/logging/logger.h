#pragma once

#include <fmt/printf.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logging/managed_vector.h"

enum class LogLevel : unsigned char { NONE, REPORT, ERROR, WARNING, INFO, DEBUG, DEBUG2 };

inline constexpr int LOG_LEVEL_COUNT = 7;

// "NONE" .. "DEBUG2".
std::string_view logLevelName(LogLevel level);

class TLogSink {
  public:
    explicit TLogSink(LogLevel sinkLevel) : level(sinkLevel) {}
    virtual ~TLogSink() = default;
    TLogSink(const TLogSink&) = delete;
    TLogSink& operator=(const TLogSink&) = delete;

    // Builds the line (time, thread, memory stamp at the debug levels) and emits it.
    void log(LogLevel msgLevel, std::string_view text);

    LogLevel level;
    bool enabled = true;

  protected:
    virtual void emit(LogLevel msgLevel, std::string_view line) = 0;
};

// Safe to use from several threads at once: each message reaches every sink whole, one after
// the other.
class TLogger {
  public:
    TLogger();
    ~TLogger();
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    void log(LogLevel msgLevel, std::string_view text);

    // printf-style; a format that does not fit its arguments logs a WARNING instead.
    template <typename... Args>
    void logFmt(LogLevel msgLevel, std::string_view format, const Args&... args) {
        logFmtArgs(msgLevel, format, fmt::make_printf_args(args...));
    }

    void logHex(std::string_view caption, std::string_view data);
    void setLogLevel(LogLevel newLevel);
    void addSink(std::unique_ptr<TLogSink> sink);

    // Ends buffering and delivers the held-back messages in order.
    void endBuffering();

    LogLevel level() const { return level_; }
    bool buffering() const { return buffering_; }
    std::size_t sinkCount() const { return sinks_.count(); }
    TLogSink& sink(std::size_t index) const { return sinks_.get(index); }

    // Drops every sink and starts buffering again, as at program start; for tests.
    void resetForTests();

  private:
    void logFmtArgs(LogLevel msgLevel, std::string_view format,
                    fmt::basic_format_args<fmt::printf_context> args);

    void deliver(LogLevel msgLevel, std::string_view text);

    // Recursive: a fatal signal may log while its own thread is in the middle of a message.
    mutable std::recursive_mutex mutex_;
    std::atomic<LogLevel> level_ = LogLevel::NONE;
    TManagedVector<TLogSink> sinks_{16};
    std::atomic<bool> active_ = true;
    std::vector<std::pair<std::string, LogLevel>> pending_;
    std::atomic<bool> buffering_ = true;
};

// The one process-wide logger, alive before main() runs.
TLogger& logger();
