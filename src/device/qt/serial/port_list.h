#pragma once

#include <string>
#include <vector>

// The ports a search tries: "COM1".."COM63" on Windows; elsewhere the system's serial ports by
// their device paths, in name order, at most 63.
std::vector<std::string> systemPortNames();
