/*
 * Starts the configuration tool. It finds the executable's path, falling back to argv[0] made
 * absolute, and starts the logger in that folder. It stops with exit code 1 when no display is
 * available. It then builds the font warm-up, the application object, the window translation and
 * the windows in that order, and attaches the start check when asked. Finally it starts the
 * windows and runs the Qt event loop, whose result becomes the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/font_warmup.h"
#include "app/language.h"
#include "app/start_check.h"
#include "app/tapper_application.h"
#include "editor/qt/window_places.h"
#include "logging/init_logger.h"
#include "logging/logger.h"
#include "logging/path_text.h"
#include "logging/platform.h"

namespace {
// Without a display Qt would abort with a message about platform plugins; say it plainly first.
bool displayAvailable() {
#if defined(__linux__)
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A platform chosen explicitly, offscreen for example, needs no display, so the DISPLAY and
    // WAYLAND_DISPLAY tests are skipped; an empty value counts as unset.
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
    return true;
#endif
}
}  // namespace

int main(int argc, char* argv[]) {
    std::string exe = executablePath();
    if (exe.empty()) {
        exe = std::filesystem::absolute(argv[0]).string();
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The path is split into its directory part and the remainder after it, the file name.
    initLogger(directoryPart(exe), exe.substr(directoryPart(exe).size()), args);

    // This runs after the logger starts, so the reason also reaches the log, and before the
    // application object exists.
    if (!displayAvailable()) {
        logger().log(LogLevel::ERROR, "No display found: the configuration tool needs a desktop.");
        std::fprintf(
            stderr,
            "tapperconfig: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Start it from a desktop session.\n");
        return 1;
    }

    const FontWarmup fonts;
    TapperApplication app(argc, argv);
    // Before the first window: each takes its texts when it is made.
    const WindowTranslation translation(chosenLanguage(args, programSettingsFile()));
    AppWindows windows(directoryPart(exe), args);
    // The check is made before windows.start() so its callback and signal connection are in place
    // before the windows begin their work.
    std::unique_ptr<StartCheck> check;
    if (StartCheck::requested(args)) {
        check = std::make_unique<StartCheck>(windows);
    }
    windows.start();
    return QApplication::exec();
}
