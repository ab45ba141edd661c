#pragma once

#include <string>

#include "device/device_session.h"

// Which device the program works with, for the main window's title: "/dev/ttyACM0, firmware
// 2.3.0", "virtual device, firmware 2.3.0"; empty while nothing is connected.
std::string connectionText(const DeviceSession& session);
