#pragma once

#include <array>
#include <string_view>

#include "keycodes/key_code_types.h"
#include "logging/ui_text.h"

// Indexed by the configuration's keyboardLayout.
inline constexpr std::array<std::string_view, KEYBOARD_LAYOUT_COUNT> keyboardLayoutNames = {
    TAPPER_TR("KeyProbing", "GERMAN_KEYB_LAYOUT_DOS_LATIN1 \"l0\""),
    TAPPER_TR("KeyProbing", "GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 \"l1\""),
    TAPPER_TR("KeyProbing", "ENGLISH_KEYB_LAYOUT \"l2\" (default)"),
};

// The code tables as the key probing window offers them, in this order.
inline constexpr std::array<std::string_view, 7> codeTableTitles = {
    TAPPER_TR("KeyProbing", "KEYBOARD ASCII English layout config \"l2;\"/default"),
    TAPPER_TR("KeyProbing", "KEYBOARD ASCII German Windows CP1252 layout config \"l1;\""),
    TAPPER_TR("KeyProbing", "KEYBOARD ASCII DOS Latin-1 (CP850) layout config \"l0;\""),
    TAPPER_TR("KeyProbing", "KEYBOARD extended codes table"),
    TAPPER_TR("KeyProbing", "KEYBOARD HID RAW codes tables"),
    TAPPER_TR("KeyProbing", "SYSTEM codes table"),
    TAPPER_TR("KeyProbing", "CONSUMER codes table"),
};
