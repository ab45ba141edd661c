#pragma once

#include <functional>
#include <vector>

#include "device/connect_options.h"

// The search over the system's serial ports, with the link tapperctl uses on this platform:
// QtSerialLink, or on Windows the link on the system's own calls, which needs no Qt.
SearchPlan systemSearchPlan(const ConnectOptions& options);

// Runs the tasks side by side, on threads that link can wait in, and returns when all ended.
void runTogether(const std::vector<std::function<void()>>& tasks);
