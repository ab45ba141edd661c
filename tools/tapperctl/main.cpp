#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "ctl_app.h"
#include "device/qt/serial/port_list.h"
#include "device/qt/serial/qt_serial_link.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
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
// QThreads, not std::threads: a serial port wants an event dispatcher in its thread, which only
// a QThread brings.
void runTogether(const std::vector<std::function<void()>>& tasks) {
    std::vector<std::unique_ptr<QThread>> threads;
    for (const auto& task : tasks) {
        threads.emplace_back(QThread::create(task));
        threads.back()->start();
    }
    for (const auto& thread : threads) {
        thread->wait();
    }
}
}  // namespace

int main(int argc, char** argv) {
    // Taken before Qt may remove arguments of its own.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // QSerialPort's blocking waits run without an event loop, but want the application object.
    QCoreApplication application(argc, argv);
    CtlIo io{std::cout, std::cerr, std::cin, stdinIsTerminal()};
    const CtlEnvironment env{
        [](const ConnectOptions& options) {
            return makeSearchPlan(options, systemPortNames,
                                  [] { return std::make_unique<QtSerialLink>(); });
        },
        startCtlLogger,
        [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); },
        runTogether,
    };
    return runTapperctl(args, io, env);
}
