#pragma once

#include <string>
#include <vector>

#include "device/connect_options.h"

// The search the command line asks for: the virtual device with "-demo", one port with
// "-port NAME", else every serial port of the system, over QtSerialLink.
SearchPlan searchPlanFor(const std::vector<std::string>& args);
