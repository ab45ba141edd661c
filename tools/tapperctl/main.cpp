#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <iostream>
#include <thread>

#include "ctl_app.h"
#include "device/qt_port_list.h"
#include "device/qt_serial_link.h"

int main(int argc, char** argv) {
    // QSerialPort's blocking waits run without an event loop, but want the application object.
    QCoreApplication application(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    CtlIo io{std::cout, std::cerr, std::cin, isatty(STDIN_FILENO) != 0};
    const CtlEnvironment env{
        [](const ConnectOptions& options) {
            return makeSearchPlan(options, systemPortNames,
                                  [] { return std::make_unique<QtSerialLink>(); });
        },
        startCtlLogger,
        [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
    };
    return runTapperctl(args, io, env);
}
