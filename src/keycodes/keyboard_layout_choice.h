#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/button_config.h"

// The layout entry the window selects for the configuration's keyboardLayout.
int layoutComboIndex(std::uint8_t keyboardLayout);

// Takes layout `index` into the configuration and returns the text that announces it; none for an
// index that names no layout.
std::optional<std::string> chooseKeyboardLayout(ButtonConfig& config, int index);
