#include <QThread>
#include <memory>

#include "device/qt/serial/port_list.h"
#include "device/qt/serial/qt_serial_link.h"
#include "system_serial.h"

SearchPlan systemSearchPlan(const ConnectOptions& options) {
    return makeSearchPlan(
        options, systemPortNames, [] { return std::make_unique<QtSerialLink>(); }, systemPortInfo);
}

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
