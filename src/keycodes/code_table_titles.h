#pragma once

#include <array>
#include <string_view>

#include "keycodes/key_code_types.h"

// Indexed by the configuration's keyboardLayout.
inline constexpr std::array<std::string_view, KEYBOARD_LAYOUT_COUNT> keyboardLayoutNames = {
    "GERMAN_KEYB_LAYOUT_DOS_LATIN1 \"l0\"",
    "GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 \"l1\"",
    "ENGLISH_KEYB_LAYOUT \"l2\" (default)",
};

// The code tables as the key probing window offers them, in this order.
inline constexpr std::array<std::string_view, 7> codeTableTitles = {
    "KEYBOARD ASCII English layout config \"l2;\"/default",
    "KEYBOARD ASCII German Windows CP1252 layout config \"l1;\"",
    "KEYBOARD ASCII DOS Latin-1 (CP850) layout config \"l0;\"",
    "KEYBOARD extended codes table",
    "KEYBOARD HID RAW codes tables",
    "SYSTEM codes table",
    "CONSUMER codes table",
};
