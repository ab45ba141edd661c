#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Names of the command types 0..9, as the editor's type column and pick list show them.
inline constexpr std::array<std::string_view, 10> commandTypeNames = {
    "None",    "HID_System", "Keyboard",       "typeString", "HID_Consumer",
    "DelayMS", "DelayS",     "setCurrListIdx", "Mouse",      "SerialTX"};

inline constexpr bool isKnownCommandType(std::uint8_t type) {
    return type < commandTypeNames.size();
}
