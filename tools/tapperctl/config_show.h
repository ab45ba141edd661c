#pragma once

#include <string>

#include "config/button_config.h"
#include "config/command_text.h"
#include "config_json.h"

// One command: type, data words in use and the interpretation the editor shows.
std::string commandText(const Action& action, const ButtonConfig& cfg);

// The configuration for reading: every list that holds commands, with each command's type,
// data words and interpretation; the strings; the pin records; layout and interval.
std::string showText(const ButtonConfig& cfg);
Json showJson(const ButtonConfig& cfg);
