/*
 * Describes, key by key, what the device presses to type a string on a layout. Each byte is looked
 * up in the layout's ASCII table: modifier prefixes come from the row's key code, then the byte's
 * visible character or the row's bracketed name. Also formats a string's length against the
 * maximum.
 */
#include "keycodes/string_keys.h"

#include <fmt/format.h>

#include <array>

#include "config/button_config.h"
#include "keycodes/ascii_layout_table.h"
#include "keycodes/string_text.h"

namespace {

struct ModifierFlag {
    std::uint16_t flag;
    std::string_view prefix;
};

// Bits of a layout row's key code, in the order they are named.
constexpr std::array<ModifierFlag, 2> MODIFIER_FLAGS{{{0x8000, "SHIFT+"}, {0x4000, "ALTGR+"}}};

std::string keyText(std::uint8_t byte, std::uint8_t layout) {
    // Callers must first check that layout indexes asciiLayoutTable; stringKeysText does so before
    // its loop.
    const tbl_type& row = asciiLayoutTable[layout][byte];
    if (row.name.empty()) {
        return fmt::format("[\\x{:02X}: no key]", byte);
    }
    std::string text;
    for (const ModifierFlag& modifier : MODIFIER_FLAGS) {
        if ((row.keyCode & modifier.flag) != 0) {
            text += modifier.prefix;
        }
    }
    const std::string character = layoutCharacter(byte, layout);
    // A blank or invisible character would show as nothing, so the row's name stands in for it.
    if (character.empty() || character == " ") {
        return text + "[" + std::string(row.name) + "]";
    }
    return text + character;
}

}  // namespace

std::string stringLengthText(std::size_t length) {
    return fmt::format("{} / {} bytes", length, STRING_LENGTH_MAX);
}

std::string stringKeysText(std::string_view bytes, std::uint8_t layout) {
    if (layout >= asciiLayoutTable.size()) {
        return fmt::format("layout {} has no key table: which keys the device presses is unknown",
                           layout);
    }
    std::string text;
    for (const char byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += keyText(static_cast<std::uint8_t>(byte), layout);
    }
    return text;
}
