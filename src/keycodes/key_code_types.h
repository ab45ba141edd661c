#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Keyboard code word: bit 15 releases the key, bit 14 makes bits 0-12 a HID keyboard usage, bit 13
// makes them a modifier index 0..7 (usage 0xE0 + index); without 13 and 14 the value is a character
// code that the device types through the configured layout.
inline constexpr std::uint16_t KEY_FLAG_RELEASE = 0x8000;
inline constexpr std::uint16_t KEY_FLAG_RAW = 0x4000;
inline constexpr std::uint16_t KEY_FLAG_CTRL = 0x2000;
inline constexpr std::uint16_t RELEASE_ALL_KEYS = 0x8000;

inline constexpr std::uint16_t HID_USAGE_LEFT_CTRL = 0xE0;
inline constexpr std::uint16_t HID_USAGE_RIGHT_GUI = 0xE7;

// Values of the configuration's keyboardLayout byte; other values select no layout table.
inline constexpr std::uint8_t GERMAN_KEYB_LAYOUT_DOS_LATIN1 = 0;
inline constexpr std::uint8_t GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 = 1;
inline constexpr std::uint8_t ENGLISH_KEYB_LAYOUT = 2;
inline constexpr std::size_t KEYBOARD_LAYOUT_COUNT = 3;

// A row of an ASCII layout table.
struct tbl_type {
    std::uint16_t keyCode;  // HID usage, 0x8000 typed with Shift, 0x4000 typed with AltGr
    std::uint16_t charCode;
    std::string_view name;
};

// A row of the physical key table.
struct ms_hid_entry_type {
    std::uint32_t keyPosition;
    std::string_view text;
    std::string_view name;
    std::uint16_t usagePage;
    std::uint16_t usage;
    std::uint16_t scanCode;   // set-1 make code, plus 0x8000 for E0-prefixed keys
    std::uint16_t scanCode2;  // informational, never compared
};

// A row of the extended, system and consumer tables.
struct THIDInfoType {
    std::string_view name;
    std::uint16_t code;
};
