#pragma once

#include <string>
#include <vector>

#include "device/port_info.h"

// The ports a search tries: "COM1".."COM63" on Windows; elsewhere the system's serial ports by
// their device paths, in name order, at most 63.
std::vector<std::string> systemPortNames();

// The serial ports the system knows, with their USB maker, product, ids and serial number where
// it tells them: on Windows by their COM names, elsewhere by their device paths; in name order,
// at most 63.
std::vector<PortInfo> systemPortInfo();
