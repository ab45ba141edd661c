/*
 * Sets up the logger at start-up. initLogger reads the switches and adds an optional console sink
 * and a file sink. It applies the levels, writes the banner and delivers the held-back messages,
 * then installs the exception handlers. createFileSink picks the file's folder and falls back
 * through stateFolderSink to fallbackLogDir for an installed program or an unwritable program
 * folder.
 */
#include "logging/init_logger.h"

#include <memory>

#include "logging/console.h"
#include "logging/exception_routing.h"
#include "logging/install_layout.h"
#include "logging/log_sinks.h"
#include "logging/logger.h"
#include "logging/logger_switches.h"
#include "logging/long_path.h"
#include "logging/path_text.h"
#include "logging/platform.h"
#include "logging/runtime_info.h"

namespace {
constexpr const char* programFolder = "tapperconfig";

// A file sink below the user's state folder; null when that folder is unknown or unusable.
std::unique_ptr<TTextFileLogSink> stateFolderSink(const LoggerSwitches& switches,
                                                  const std::string& exeFileName) {
    const std::string dir = fallbackLogDir();
    if (dir.empty()) {
        return nullptr;
    }
    try {
        // A folder that cannot be created yields null, so the caller goes on with its other sink.
        longForceDirectories(dir);
    } catch (const EInOutError&) {
        return nullptr;
    }
    auto sink = std::make_unique<TTextFileLogSink>(
        LogLevel::DEBUG, dir + logFileBaseName(exeFileName), switches.constantFlush);
    // A sink whose file did not open is dropped here, so a non-null result is always enabled.
    return sink->enabled ? std::move(sink) : nullptr;
}

// The log goes beside the program; to the user's state folder when the program's folder is not
// writable, and always for an installed program, which leaves nothing in the system's folders
// even where it may write there. `movedTo` names the file and says why.
std::unique_ptr<TTextFileLogSink> createFileSink(const LoggerSwitches& switches,
                                                 const std::string& exeDir,
                                                 const std::string& exeFileName,
                                                 std::string& movedTo) {
    // A file named by the switches outweighs the installed layout.
    const bool installed = !switches.logFile && !installedDataDir(exeDir).empty();
    if (installed) {
        if (auto moved = stateFolderSink(switches, exeFileName)) {
            movedTo = moved->fileName() + " (installed program)";
            return moved;
        }
    }
    auto sink = std::make_unique<TTextFileLogSink>(
        LogLevel::DEBUG, switches.logFile.value_or(defaultLogFileName(exeDir, exeFileName)),
        switches.constantFlush);
    // This sink is kept, even when disabled, if it is enabled, if the user named the file, or if
    // an installed program's state folder already failed. Only an unnamed file in an unwritable
    // program folder tries the state folder.
    if (sink->enabled || switches.logFile || installed) {
        return sink;
    }
    auto moved = stateFolderSink(switches, exeFileName);
    if (!moved) {
        // Without a usable state folder the disabled sink is still returned and movedTo stays
        // empty.
        return sink;
    }
    movedTo = moved->fileName() + " (the program's folder is not writable)";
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
    // DEBUG is set first, then each level switch in the order given.
    log.setLogLevel(LogLevel::DEBUG);
    for (const LogLevel level : switches.levels) {
        log.setLogLevel(level);
    }
    log.log(LogLevel::INFO, "-----------------------logger started--------------------------");
    log.logFmt(LogLevel::INFO, "args: %s", switches.argumentText);
    // The moved file's name is logged only after the held-back messages are delivered.
    log.endBuffering();
    if (!movedTo.empty()) {
        log.logFmt(LogLevel::INFO, "Log file: %s", movedTo);
    }
    installGlobalExceptionHandler();
    logRuntimeInfo();
    installExceptionHandler();
}
