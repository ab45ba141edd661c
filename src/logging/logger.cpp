/*
 * Routes each message from anywhere in the program to the sinks of one process-wide logger, under
 * a recursive mutex. While buffering, which is the start state and the state after resetForTests,
 * log() holds a copy of each message in pending_. endBuffering() then replays them in order
 * through deliver(). deliver() drops messages after destruction and those above level_. addSink
 * only ever raises level_, while setLogLevel sets the logger and every sink to one level.
 */
#include "logging/logger.h"

#include <array>
#include <exception>
#include <typeinfo>

#include "logging/hex_dump.h"
#include "logging/printf_text.h"
#include "logging/type_name.h"

namespace {
constexpr std::array<std::string_view, LOG_LEVEL_COUNT> levelNames = {
    "NONE", "REPORT", "ERROR", "WARNING", "INFO", "DEBUG", "DEBUG2"};
}

std::string_view logLevelName(LogLevel level) {
    const auto index = static_cast<std::size_t>(level);
    // A value outside the table gives "?" instead of reading past its end.
    return index < levelNames.size() ? levelNames[index] : std::string_view("?");
}

TLogger::TLogger() = default;

TLogger::~TLogger() {
    const std::lock_guard lock(mutex_);
    active_ = false;
    sinks_.clear();
}

void TLogger::log(LogLevel msgLevel, std::string_view text) {
    const std::lock_guard lock(mutex_);
    if (buffering_) {
        // A copy is kept because the view may not outlive the call. The level is checked only at
        // delivery, so a level set before endBuffering applies to held messages.
        pending_.emplace_back(std::string(text), msgLevel);
        return;
    }
    deliver(msgLevel, text);
}

void TLogger::deliver(LogLevel msgLevel, std::string_view text) {
    // Levels grow more verbose from NONE to DEBUG2. With level_ INFO, a WARNING passes and a DEBUG
    // is dropped.
    if (!active_ || msgLevel > level_) {
        return;
    }
    for (std::size_t i = 0; i < sinks_.count(); ++i) {
        sinks_.get(i).log(msgLevel, text);
    }
}

void TLogger::logFmtArgs(LogLevel msgLevel, std::string_view format,
                         fmt::basic_format_args<fmt::printf_context> args) {
    // Skips formatting a message that would be dropped. While buffering, every message is
    // formatted, because the level that will apply is not yet known.
    if (!buffering_ && (!active_ || msgLevel > level_)) {
        return;
    }
    try {
        log(msgLevel, vprintfText(format, args));
    } catch (const fmt::format_error&) {
        log(LogLevel::WARNING,
            std::string("Badly formatted log message -- \"").append(format).append("\"!"));
    } catch (const std::exception& e) {
        log(LogLevel::WARNING,
            "Unhandled " + typeNameOf(e) + " exception while logging -- \"" + e.what() + "\"!");
    }
}

void TLogger::logHex(std::string_view caption, std::string_view data) {
    if (!active_) {
        return;
    }
    // The caption stays right above its dump when several threads log.
    const std::lock_guard lock(mutex_);
    log(LogLevel::DEBUG, caption);
    log(LogLevel::DEBUG, hexDump(data));
}

void TLogger::setLogLevel(LogLevel newLevel) {
    // Logged under the old level: going from WARNING to DEBUG drops this INFO line unless the
    // logger is buffering.
    logFmt(LogLevel::INFO, "setting loglevel=%s", logLevelName(newLevel));
    const std::lock_guard lock(mutex_);
    level_ = newLevel;
    for (std::size_t i = 0; i < sinks_.count(); ++i) {
        sinks_.get(i).level = newLevel;
    }
}

void TLogger::addSink(std::unique_ptr<TLogSink> sink) {
    const std::lock_guard lock(mutex_);
    // With level_ INFO, adding a DEBUG sink raises it to DEBUG, while an ERROR sink leaves it at
    // INFO.
    if (sink->level > level_) {
        level_ = sink->level;
    }
    sinks_.add(std::move(sink));
}

void TLogger::endBuffering() {
    const std::lock_guard lock(mutex_);
    buffering_ = false;
    auto held = std::move(pending_);
    // A moved-from vector is valid but unspecified, so it is cleared. Other threads wait on the
    // lock and log after the held messages.
    pending_.clear();
    for (const auto& [text, msgLevel] : held) {
        deliver(msgLevel, text);
    }
}

void TLogger::resetForTests() {
    const std::lock_guard lock(mutex_);
    sinks_.clear();
    active_ = true;
    pending_.clear();
    level_ = LogLevel::NONE;
    buffering_ = true;
}

TLogger& logger() {
    static TLogger instance;
    return instance;
}
