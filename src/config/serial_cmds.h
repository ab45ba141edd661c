#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "config/button_config.h"

// How a string's bytes are written into its command.
using StringRendering = std::function<std::string(std::string_view bytes)>;

// The configuration as the device's own serial commands, one per line, for pasting into a
// terminal. Strings are written by `render`, as they are stored without one; a string whose
// text would end its command early is named instead of listed.
std::string ConfigToSerialCmds(const ButtonConfig& cfg, const StringRendering& render = {});

// True when a string's text cannot travel inside a "str%d=...;" command.
bool breaksSerialCommand(const std::string& text);
