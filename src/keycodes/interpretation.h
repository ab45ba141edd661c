#pragma once

#include <cstdint>
#include <string>

#include "config/button_config.h"

// The plain-language text of a command, as the editor's "Interpretation" column shows it. Reads the
// configuration's strings (in their text form, string_text.h), strLst_Count and keyboardLayout.
std::string interpretAction(const Action& action, const ButtonConfig& config);

// " left", " middle", " right" for bits 0, 1, 2 of the button byte, in this order.
std::string mouseButtonNames(std::uint8_t buttons);
