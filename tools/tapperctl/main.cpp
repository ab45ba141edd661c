#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "ctl_app.h"
#include "system_serial.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#include <QCoreApplication>
#endif

namespace {
#ifdef _WIN32
bool stdinIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}
#else
bool stdinIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}
#endif
}  // namespace

int main(int argc, char** argv) {
    // Taken before Qt may remove arguments of its own.
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifndef _WIN32
    // QSerialPort's blocking waits run without an event loop, but want the application object.
    QCoreApplication application(argc, argv);
#endif
    CtlIo io{std::cout, std::cerr, std::cin, stdinIsTerminal()};
    const CtlEnvironment env{
        systemSearchPlan,
        startCtlLogger,
        [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); },
        runTogether,
    };
    return runTapperctl(args, io, env);
}
