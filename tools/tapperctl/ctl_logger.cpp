#include "ctl_logger.h"

#include <cstdio>
#include <memory>

#include "logging/log_sinks.h"
#include "logging/logger.h"
#include "logging/logger_switches.h"
#include "logging/printf_text.h"
#include "logging/runtime_info.h"

namespace {

thread_local std::string threadLogPrefix;

class StderrLogSink : public TLogSink {
  public:
    using TLogSink::TLogSink;

  protected:
    void emit(LogLevel msgLevel, std::string_view line) override {
        const std::string text =
            printfText("%-8s: %s%s\n", logLevelName(msgLevel), threadLogPrefix, line);
        std::fputs(text.c_str(), stderr);
    }
};

}  // namespace

void setThreadLogPrefix(std::string prefix) {
    threadLogPrefix = std::move(prefix);
}

void startCtlLogger(const CtlLogOptions& options) {
    TLogger& log = logger();
    // Plain values rather than an optional: GCC 12 warns about an optional read in Release.
    const auto levelOr = [&options](LogLevel fallback) {
        return options.level ? logLevelFromName(*options.level).value_or(fallback) : fallback;
    };
    bool detailedSinks = false;
    if (options.logFile && !options.noLogFile) {
        log.addSink(std::make_unique<TTextFileLogSink>(LogLevel::DEBUG, *options.logFile,
                                                       options.constantFlush));
        detailedSinks = true;
    }
    if (options.console) {
        log.addSink(std::make_unique<TConsoleLogSink>(LogLevel::DEBUG));
        detailedSinks = true;
    }
    if (detailedSinks) {
        log.setLogLevel(levelOr(LogLevel::DEBUG));
    }
    // Added last, so that setLogLevel above leaves its filter alone.
    auto errors = std::make_unique<StderrLogSink>(levelOr(LogLevel::ERROR));
    TLogSink& errorSink = *errors;
    log.addSink(std::move(errors));
    log.endBuffering();
    if (detailedSinks) {
        // The machine's banner, as the window program's log begins, for the file and the console.
        errorSink.enabled = false;
        logRuntimeInfo();
        errorSink.enabled = true;
    }
}
