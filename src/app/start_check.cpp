/*
 * Implements the -checkstart self-test. The constructor hooks the main window's filled callback,
 * the connect window's failed search and a single-shot deadline timer, and whichever fires first
 * decides the outcome. pass and fail report once to the log and the console, then quit the event
 * loop with 0 or 1 on a later turn of the loop. The ended_ flag makes every call after the first
 * do nothing.
 */
#include "app/start_check.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <utility>

#include "app/app_windows.h"
#include "logging/logger.h"
#include "logging/path_text.h"

bool StartCheck::requested(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // The match ignores letter case, so "-CheckStart" counts too.
        if (asciiLower(arg) == "-checkstart") {
            return true;
        }
    }
    return false;
}

StartCheck::StartCheck(AppWindows& windows) {
    logger().log(LogLevel::INFO, "-checkstart: the program ends once its main window is filled");
    // `read` tells whether the configuration of the device found on the port could be read; the
    // port name is taken when the callback runs.
    windows.mainWindowFilled = [this, &windows](bool read) {
        const std::string port = windows.state.session.portName();
        if (read) {
            pass("the main window shows the configuration read from " + port);
        } else {
            fail("the device on " + port + " was found, but its configuration could not be read");
        }
    };
    connect(&windows.formConnect, &TFormConnect::searchFailed, this, [this] {
        fail("the search found no device to work with (the log says what each port answered)");
    });
    // Single-shot, so the deadline can fire at most once; DEADLINE_SECONDS of 60 gives 60000 ms.
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        fail("the main window was not filled within " + std::to_string(DEADLINE_SECONDS) + " s");
    });
    deadline_.start(DEADLINE_SECONDS * 1000);
}

void StartCheck::pass(const std::string& text) {
    // exchange sets ended_ and returns its old value, so only the first of pass, fail or the
    // deadline reports and schedules an exit.
    if (std::exchange(ended_, true)) {
        return;
    }
    logger().log(LogLevel::INFO, "-checkstart: passed: " + text);
    std::printf("tapperconfig: start check passed: %s.\n", text.c_str());
    // stdout may be fully buffered when it is not a terminal, so it is flushed before the program
    // quits.
    std::fflush(stdout);
    // Once the event that filled the window has been handled.
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
}

void StartCheck::fail(const std::string& reason) {
    if (std::exchange(ended_, true)) {
        return;
    }
    logger().log(LogLevel::ERROR, "-checkstart: failed: " + reason);
    std::fprintf(stderr, "tapperconfig: start check failed: %s.\n", reason.c_str());
    QTimer::singleShot(0, qApp, [] { QApplication::exit(1); });
}
