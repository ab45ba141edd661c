/*
 * Builds the display names of keyboard, system and consumer code words. Each public name function
 * goes through codeName, which handles zero, RELEASE_ALL_KEYS and the release bit, and then hands
 * the bare key to a namer for its kind. Keyboard keys try the extended table first, then the
 * physical key table, then the ASCII layout selected by config.keyboardLayout. System and consumer
 * keys look only in their own table.
 */
#include "keycodes/key_code_names.h"

#include <algorithm>
#include <span>

#include "keycodes/ascii_layout_table.h"
#include "keycodes/hid_consumer_table.h"
#include "keycodes/hid_raw_table.h"
#include "keycodes/hid_system_table.h"
#include "keycodes/key_code_lookup.h"
#include "keycodes/key_ext_table.h"
#include "logging/printf_text.h"

namespace {

constexpr std::string_view RELEASE_ALL_KEYS_NAME = "RELEASE_ALL_KEYS";
constexpr std::string_view RELEASE_SUFFIX = "(RELEASE)";
// A text whose first byte is at most this value (a control character or space) is shown by a fixed
// label instead of the character itself.
constexpr unsigned char LAST_CONTROL_CHAR = 32;

const THIDInfoType* findInfoRow(std::span<const THIDInfoType> table, std::uint16_t code) {
    const auto row = std::ranges::find(table, code, &THIDInfoType::code);
    return row == table.end() ? nullptr : &*row;
}

// The code point c (0..255, read as Latin-1) in UTF-8, so that the text stays valid UTF-8.
std::string characterText(std::uint8_t c) {
    if (c < 0x80) {
        return std::string(1, static_cast<char>(c));
    }
    // Builds a two-byte UTF-8 sequence: for example 0xE9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

std::string rawKeyText(const ms_hid_entry_type& row) {
    // An empty text passes through as an empty name.
    if (!row.text.empty() && static_cast<unsigned char>(row.text.front()) <= LAST_CONTROL_CHAR) {
        return "CHARCONTROL-KEY (<=32)";
    }
    return std::string(row.text);
}

std::string flaggedKeyName(std::uint16_t code) {
    // The extended table is looked up first, so its name wins over the physical key table for the
    // same code.
    if (const auto* row = findInfoRow(keyExtTable, code)) {
        return std::string(row->name);
    }
    // The fallback turns the KEY_FLAG_CTRL or KEY_FLAG_RAW code back into a usage and shows that
    // key's text.
    if (const auto* row = findHidEntryByKeyboardCode(code)) {
        return rawKeyText(*row);
    }
    return {};
}

// Zero names nothing and 0x8000 alone releases all keys; otherwise bit 15 is named by "(RELEASE)"
// after the name of the code without it.
template <typename NameOfKey>
std::string codeName(std::uint16_t code, NameOfKey nameOfKey) {
    if (code == 0) {
        return {};
    }
    if (code == RELEASE_ALL_KEYS) {
        return std::string(RELEASE_ALL_KEYS_NAME);
    }
    // Example: 0xC004 hands 0x4004 to the namer, and "(RELEASE)" is then appended to the name it
    // returns.
    std::string name = nameOfKey(static_cast<std::uint16_t>(code & ~KEY_FLAG_RELEASE));
    if ((code & KEY_FLAG_RELEASE) != 0) {
        name += RELEASE_SUFFIX;
    }
    return name;
}

std::string keyboardKeyName(std::uint16_t key, const ButtonConfig& config) {
    std::string name;
    if ((key & (KEY_FLAG_CTRL | KEY_FLAG_RAW)) != 0) {
        name = flaggedKeyName(key);
    }
    // A code with bit 13 or 14 set is at least 0x2000, so it never reaches the ASCII case. Only
    // unflagged codes 0..255 get a character name; larger unflagged codes stay unnamed.
    if (name.empty() && key <= 0xFF) {
        name = "ASCII: " + layoutCharName(static_cast<std::uint8_t>(key), config);
    }
    return name;
}

// System and consumer codes are named like keyboard codes; bit 13 means nothing to them.
std::string hidKeyName(std::span<const THIDInfoType> table, std::uint16_t key) {
    // Example: 0x2005 is looked up as 0x0005.
    key = static_cast<std::uint16_t>(key & ~KEY_FLAG_CTRL);
    if (key == 0) {
        return {};
    }
    const auto* row = findInfoRow(table, key);
    // A code the table lacks is shown in decimal.
    return row ? std::string(row->name) : printfText("UNKNOWN_HIDSYSCODE %d", key);
}

}  // namespace

std::string keyboardCodeName(std::uint16_t code, const ButtonConfig& config) {
    return codeName(code, [&config](std::uint16_t key) { return keyboardKeyName(key, config); });
}

std::string systemCodeName(std::uint16_t code) {
    return codeName(code, [](std::uint16_t key) { return hidKeyName(hidSystemTable, key); });
}

std::string consumerCodeName(std::uint16_t code) {
    return codeName(code, [](std::uint16_t key) { return hidKeyName(hidConsumerTable, key); });
}

std::string layoutCharName(std::uint8_t c, const ButtonConfig& config) {
    // A keyboardLayout beyond the tables, or a character with no name, falls back to the character
    // itself.
    if (config.keyboardLayout < asciiLayoutTable.size()) {
        const auto name = asciiLayoutTable[config.keyboardLayout][c].name;
        if (!name.empty()) {
            return std::string(name);
        }
    }
    return characterText(c);
}

std::string hidUsageName(std::uint16_t usage) {
    // This searches by usage directly and returns the row's name field, whereas rawKeyText shows
    // the text field.
    const auto row = std::ranges::find(hidRawTable, usage, &ms_hid_entry_type::usage);
    return row == hidRawTable.end() ? std::string() : std::string(row->name);
}
