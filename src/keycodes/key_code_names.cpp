#include "keycodes/key_code_names.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

#include "keycodes/ascii_layout_table.h"
#include "keycodes/hid_consumer_table.h"
#include "keycodes/hid_raw_table.h"
#include "keycodes/hid_system_table.h"
#include "keycodes/key_code_lookup.h"
#include "keycodes/key_ext_table.h"

namespace {

constexpr std::string_view RELEASE_ALL_KEYS_NAME = "RELEASE_ALL_KEYS";
constexpr std::string_view RELEASE_SUFFIX = "(RELEASE)";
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
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

std::string rawKeyText(const ms_hid_entry_type& row) {
    if (!row.text.empty() && static_cast<unsigned char>(row.text.front()) <= LAST_CONTROL_CHAR) {
        return "CHARCONTROL-KEY (<=32)";
    }
    return std::string(row.text);
}

std::string flaggedKeyName(std::uint16_t code) {
    if (const auto* row = findInfoRow(keyExtTable, code)) {
        return std::string(row->name);
    }
    if (const auto* row = findHidEntryByKeyboardCode(code)) {
        return rawKeyText(*row);
    }
    return {};
}

// System and consumer codes read like keyboard codes: bit 13 means nothing to them and is ignored,
// bit 15 is named as "(RELEASE)" after the name of the code without it.
std::string hidCodeName(std::span<const THIDInfoType> table, std::uint16_t code) {
    if (code == 0) {
        return {};
    }
    if (code == RELEASE_ALL_KEYS) {
        return std::string(RELEASE_ALL_KEYS_NAME);
    }
    const auto key = static_cast<std::uint16_t>(code & ~(KEY_FLAG_RELEASE | KEY_FLAG_CTRL));
    std::string name;
    if (key != 0) {
        const auto* row = findInfoRow(table, key);
        name = row ? std::string(row->name) : fmt::sprintf("UNKNOWN_HIDSYSCODE %d", key);
    }
    if ((code & KEY_FLAG_RELEASE) != 0) {
        name += RELEASE_SUFFIX;
    }
    return name;
}

}  // namespace

std::string keyboardCodeName(std::uint16_t code, const ButtonConfig& config) {
    if (code == 0) {
        return {};
    }
    if (code == RELEASE_ALL_KEYS) {
        return std::string(RELEASE_ALL_KEYS_NAME);
    }
    const bool release = (code & KEY_FLAG_RELEASE) != 0;
    const auto key = static_cast<std::uint16_t>(code & ~KEY_FLAG_RELEASE);
    std::string name;
    if ((key & (KEY_FLAG_CTRL | KEY_FLAG_RAW)) != 0) {
        name = flaggedKeyName(key);
    }
    if (name.empty() && key <= 0xFF) {
        name = "ASCII: " + layoutCharName(static_cast<std::uint8_t>(key), config);
    }
    if (release) {
        name += RELEASE_SUFFIX;
    }
    return name;
}

std::string systemCodeName(std::uint16_t code) {
    return hidCodeName(hidSystemTable, code);
}

std::string consumerCodeName(std::uint16_t code) {
    return hidCodeName(hidConsumerTable, code);
}

std::string layoutCharName(std::uint8_t c, const ButtonConfig& config) {
    if (config.keyboardLayout < asciiLayoutTable.size()) {
        const auto name = asciiLayoutTable[config.keyboardLayout][c].name;
        if (!name.empty()) {
            return std::string(name);
        }
    }
    return characterText(c);
}

std::string hidUsageName(std::uint16_t usage) {
    const auto row = std::ranges::find(hidRawTable, usage, &ms_hid_entry_type::usage);
    return row == hidRawTable.end() ? std::string() : std::string(row->name);
}
