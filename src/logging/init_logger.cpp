#include "logging/init_logger.h"

#include <memory>

#include "logging/console.h"
#include "logging/exception_routing.h"
#include "logging/log_sinks.h"
#include "logging/logger.h"
#include "logging/logger_switches.h"
#include "logging/long_path.h"
#include "logging/path_text.h"
#include "logging/platform.h"
#include "logging/runtime_info.h"

namespace {
constexpr const char* programFolder = "tapperconfig";

// An installed program's folder is not writable: then the log goes to the user's state folder,
// and `movedTo` names the file that was created there.
std::unique_ptr<TTextFileLogSink> createFileSink(const LoggerSwitches& switches,
                                                 const std::string& exeDir,
                                                 const std::string& exeFileName,
                                                 std::string& movedTo) {
    auto sink = std::make_unique<TTextFileLogSink>(
        LogLevel::DEBUG, switches.logFile.value_or(defaultLogFileName(exeDir, exeFileName)),
        switches.constantFlush);
    const std::string dir = fallbackLogDir();
    if (sink->enabled || switches.logFile || dir.empty()) {
        return sink;
    }
    try {
        longForceDirectories(dir);
    } catch (const EInOutError&) {
        return sink;
    }
    auto moved = std::make_unique<TTextFileLogSink>(
        LogLevel::DEBUG, dir + logFileBaseName(exeFileName), switches.constantFlush);
    if (!moved->enabled) {
        return sink;
    }
    movedTo = moved->fileName();
    return moved;
}
}  // namespace

std::string fallbackLogDir() {
    const std::string base = userStateBaseDir();
    return base.empty() ? std::string()
                        : withTrailingSeparator(base) + programFolder + PATH_DELIMITER;
}

void initLogger(const std::string& exeDir, const std::string& exeFileName,
                const std::vector<std::string>& args) {
    const LoggerSwitches switches = parseLoggerSwitches(args);
    TLogger& log = logger();
    if (switches.console) {
        log.addSink(std::make_unique<TConsoleLogSink>(LogLevel::DEBUG));
    }
    std::string movedTo;
    if (!switches.noLogFile) {
        log.addSink(createFileSink(switches, exeDir, exeFileName, movedTo));
    }
    if (switches.console) {
        allocateConsole();
    }
    log.setLogLevel(LogLevel::DEBUG);
    for (const LogLevel level : switches.levels) {
        log.setLogLevel(level);
    }
    log.log(LogLevel::INFO, "-----------------------logger started--------------------------");
    log.logFmt(LogLevel::INFO, "args: %s", switches.argumentText);
    log.endBuffering();
    if (!movedTo.empty()) {
        log.logFmt(LogLevel::INFO, "Log file: %s (the program's folder is not writable)", movedTo);
    }
    installGlobalExceptionHandler();
    logRuntimeInfo();
    installExceptionHandler();
}
