#include "logging/log_sinks.h"

#include <fmt/format.h>

#include <array>

#include "logging/console.h"
#include "logging/fatal_log_files.h"

namespace {
constexpr std::array<std::uint8_t, LOG_LEVEL_COUNT> levelAttributes = {
    0x0F,  // NONE: bright white
    0x07,  // REPORT: grey
    0x0C,  // ERROR: bright red
    0x0E,  // WARNING: yellow
    0x0B,  // INFO: bright cyan
    0x0D,  // DEBUG: bright magenta
    0x05,  // DEBUG2: magenta
};

std::string fileLinePrefix(LogLevel level) {
    return fmt::format("{:<8}: ", logLevelName(level));
}
}  // namespace

std::uint8_t levelConsoleAttribute(LogLevel level) {
    const auto index = static_cast<std::size_t>(level);
    return index < levelAttributes.size() ? levelAttributes[index] : CONSOLE_GREY;
}

void TConsoleLogSink::emit(LogLevel msgLevel, std::string_view line) {
    try {
        consoleSetAttribute(levelConsoleAttribute(msgLevel));
        consoleWrite(fmt::format("{:<8}:  ", logLevelName(msgLevel)));
        consoleSetAttribute(CONSOLE_BRIGHT_WHITE);
        consoleWrite(std::string(line) + "\r\n");
        consoleSetAttribute(CONSOLE_GREY);
    } catch (...) {
        // A console that fails must not keep the line from the other sinks.
    }
}

TTextFileLogSink::TTextFileLogSink(LogLevel sinkLevel, std::string path, bool flushEveryLine)
    : TLogSink(sinkLevel), constantFlush_(flushEveryLine), fileName_(std::move(path)) {
    enabled = file_.create(fileName_);
    if (enabled && constantFlush_) {
        file_.write(fileLinePrefix(LogLevel::WARNING) +
                    "constant flush is active! consider to turn it off if speed is an issue!\r\n");
    }
    if (enabled) {
        addFatalLogFile(file_.handle(), *this);
    }
}

TTextFileLogSink::~TTextFileLogSink() {
    removeFatalLogFile(*this);
}

void TTextFileLogSink::emit(LogLevel msgLevel, std::string_view line) {
    try {
        file_.write(fileLinePrefix(msgLevel) + std::string(line) + "\r\n");
        if (constantFlush_) {
            file_.flushToDisk();
        }
    } catch (...) {
        // A full disk or a lost file must not keep the line from the other sinks.
    }
}

std::vector<std::string> logFileNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < logger().sinkCount(); ++i) {
        if (const auto* file = dynamic_cast<const TTextFileLogSink*>(&logger().sink(i))) {
            names.push_back(file->fileName());
        }
    }
    return names;
}
