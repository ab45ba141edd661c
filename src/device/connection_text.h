#pragma once

#include <string>
#include <string_view>

#include "device/device_session.h"

// Which device the program works with, for the main window's title: "/dev/ttyACM0, firmware
// 2.3.0, serial 8543931323", "virtual device, firmware 2.3.0"; "/dev/ttyACM0 (disconnected)"
// once it vanished; empty while nothing is connected.
std::string connectionText(const DeviceSession& session);

// A device named so that two alike are told apart: "PORT, firmware X.Y.Z, serial S", each part
// where it is known. The window's title and `tapperctl ports --probe` show the same.
std::string deviceIdentityText(std::string_view port, std::string_view versionText,
                               std::string_view serialNumber);

// "Device disconnected from /dev/ttyACM0": what the status line says once the device vanished.
std::string deviceLostText(std::string_view port);
