#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "config/button_config.h"

struct StringEdit {
    bool changed = false;
    // Why the string kept its bytes; empty when the edit was taken or changed nothing.
    std::string refusal;
};

// Takes `text`, in the text form of the configuration's keyboard layout (keycodes/string_text.h),
// as string `index`. A text with characters the layout cannot type, or with more bytes than a
// string holds, is refused and the string keeps its bytes. A text that gives the bytes already
// stored changes nothing, so opening and closing a cell never touches a byte.
StringEdit editString(ButtonConfig& config, std::size_t index, std::string_view text);
