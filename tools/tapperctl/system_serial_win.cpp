/*
 * Windows search plan: the system's port names, with a new WinSerialLink for each connection.
 */
#include <thread>

#include "device/win/win_serial_link.h"
#include "system_serial.h"

SearchPlan systemSearchPlan(const ConnectOptions& options) {
    return makeSearchPlan(options, windowsPortNames,
                          [] { return std::make_unique<WinSerialLink>(); });
}

void runTogether(const std::vector<std::function<void()>>& tasks) {
    // A jthread joins when it is destroyed, so returning destroys the vector and waits until every
    // task has ended.
    std::vector<std::jthread> threads;
    for (const auto& task : tasks) {
        threads.emplace_back(task);
    }
}
