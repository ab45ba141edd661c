#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "config/button_config.h"

// How a string's bytes are written into the listing: the text of its command, and a note to put
// on a line of its own before the command ("-str%d " and the note), empty for none.
struct RenderedString {
    std::string text;
    std::string note;
};
using StringRendering = std::function<RenderedString(std::string_view bytes)>;

// The configuration as the device's own serial commands, one per line, for pasting into a
// terminal. Strings are written by `render`, as they are stored without one; a string whose
// bytes would end its command early is named instead of listed.
std::string ConfigToSerialCmds(const ButtonConfig& cfg, const StringRendering& render = {});

// True when a string's bytes cannot travel inside a "str%d=...;" command.
bool breaksSerialCommand(const std::string& bytes);
