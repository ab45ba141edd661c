#pragma once

#include <string>

#include "config/button_config.h"
#include "config_json.h"

// "0x%X (%d)", as the editor shows a data word.
std::string wordText(unsigned word);

// The type's name, or its number when no type has that number.
std::string typeText(std::uint8_t type);

// One command: type, data words in use and the interpretation the editor shows.
std::string commandText(const Action& action, const ButtonConfig& cfg);

// The configuration for reading: every list that holds commands, with each command's type,
// data words and interpretation; the strings; the pin records; layout and interval.
std::string showText(const ButtonConfig& cfg);
Json showJson(const ButtonConfig& cfg);
