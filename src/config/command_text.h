#pragma once

#include <cstdint>
#include <string>

#include "config/button_config.h"

// "0x%X (%d)", as the editor shows a data word.
std::string wordText(unsigned word);

// The type's name, or its number when no type has that number.
std::string typeText(std::uint8_t type);

// The type and the data words in use, one space apart: "DelayMS 0x12C (300) 0x0 (0) 0x0 (0)".
std::string rawCommandText(const Action& action, const ButtonConfig& cfg);
