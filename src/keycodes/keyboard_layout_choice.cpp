/*
 * Maps the configuration's keyboardLayout byte to the window's layout list, and writes a chosen
 * list entry back into the configuration.
 */
#include "keycodes/keyboard_layout_choice.h"

#include <algorithm>

#include "keycodes/code_table_titles.h"
#include "logging/printf_text.h"

int layoutComboIndex(std::uint8_t keyboardLayout) {
    // Any value above ENGLISH_KEYB_LAYOUT, such as 7, shows as the English entry 2, while the
    // configuration keeps 7.
    return std::min<int>(keyboardLayout, ENGLISH_KEYB_LAYOUT);
}

std::optional<std::string> chooseKeyboardLayout(ButtonConfig& config, int index) {
    if (index < 0 || index >= static_cast<int>(KEYBOARD_LAYOUT_COUNT)) {
        return std::nullopt;
    }
    // Only the in-memory configuration changes; the returned text tells the user to save it to the
    // button's memory or flash.
    config.keyboardLayout = static_cast<std::uint8_t>(index);
    return printfText(
        "Keyboard layout changed to: %s. Please save to button mem for temporary or to flash for "
        "permanent change.",
        keyboardLayoutNames[static_cast<std::size_t>(index)]);
}
