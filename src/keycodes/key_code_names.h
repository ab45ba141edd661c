#pragma once

#include <cstdint>
#include <string>

#include "config/button_config.h"

// Display texts of code words. Names of the extended, system and consumer tables keep their
// trailing blanks. The character names follow config.keyboardLayout as it is at the call.
std::string keyboardCodeName(std::uint16_t code, const ButtonConfig& config);
std::string systemCodeName(std::uint16_t code);
std::string consumerCodeName(std::uint16_t code);

// The character's name in the selected layout; without one, the character itself (as UTF-8).
std::string layoutCharName(std::uint8_t c, const ButtonConfig& config);

// Name of the physical key with this HID keyboard usage; empty if none.
std::string hidUsageName(std::uint16_t usage);
