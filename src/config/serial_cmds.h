#pragma once

#include <string>

#include "config/button_config.h"

// The configuration as the device's own serial commands, one per line, for pasting into a
// terminal. A string that would end its command early is named instead of listed.
std::string ConfigToSerialCmds(const ButtonConfig& cfg);

// True when a string's text cannot travel inside a "str%d=...;" command.
bool breaksSerialCommand(const std::string& text);
