#pragma once

#include <string>
#include <string_view>

#include "device/device_session.h"

// Which device the program works with, for the main window's title: "/dev/ttyACM0, firmware
// 2.3.0, serial 8543931323", "virtual device, firmware 2.3.0"; "/dev/ttyACM0 (disconnected)"
// once it vanished; empty while nothing is connected.
std::string connectionText(const DeviceSession& session);

// "Device disconnected from /dev/ttyACM0": what the status line says once the device vanished.
std::string deviceLostText(std::string_view port);
