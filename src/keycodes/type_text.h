#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/button_config.h"

// A text for the device to type: the string that holds it and the typeString command.
struct TypedText {
    std::size_t stringIndex = 0;
    std::string bytes;
    Action command;
};

struct TypeTextResult {
    std::optional<TypedText> typed;
    // Why there is none.
    std::string refusal;
};

// The text `text`, in the text form of the configuration's keyboard layout (string_text.h), as a
// string and a typeString command. The string is one in use that holds these bytes already, or
// else the first one in use that is empty and that no command in use refers to. Refused: a text
// with characters the layout cannot type, an empty text, one longer than a string holds, and one
// for which no string is free.
TypeTextResult typeText(const ButtonConfig& config, std::string_view text);
