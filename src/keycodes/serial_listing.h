#pragma once

#include <string>
#include <string_view>

#include "config/button_config.h"

// The note before a string's command whose text is not its bytes: a plain terminal would send
// the text's own bytes, the program's terminal sends the string's.
inline constexpr std::string_view PLAIN_TERMINAL_NOTE =
    "NEEDS THIS PROGRAM'S TERMINAL: a plain terminal would send other bytes for the line below";

// The serial command listing as people read it: strings in the text form of the configuration's
// keyboard layout (string_text.h), so that it holds no raw control byte and stays valid UTF-8.
// Its first lines say that it is meant for this program's terminal, which types the text
// through the layout (tapperconfig's serial terminal, tapperctl send), and a string whose text
// is not its bytes gets a line PLAIN_TERMINAL_NOTE before it. Pasted there, a whole listing or
// line by line, it sets every command, string and pin it lists: its own lines hold no ";" and
// no backslash, so they neither end a command nor start an escape.
std::string serialCommandListing(const ButtonConfig& cfg);
