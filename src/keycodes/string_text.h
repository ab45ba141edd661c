#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A device string is bytes of any value, which the device types through the keyboard layout the
// configuration selects (keyboardLayout). These two functions are the one text form of such
// bytes wherever a person reads or writes them:
//
// - A byte whose layout character (below) is printable shows as that character, unless a lower
//   byte types the same character; a backslash shows as "\\"; every other byte as "\xNN", with
//   two upper-case hex digits.
// - The layout character of a byte: in a layout with a table, the ASCII character for 0x20..0x7E
//   (the table's names "Space", ";" of the comma and " OR " are display names) and otherwise the
//   table's name when that is one character; a layout value without a table types printable
//   ASCII only, so every control byte and every byte from 0x80 on shows escaped.
//
// For every byte string `b` and every layout value `l`,
// stringBytes(stringText(b, l), l) gives back `b` with nothing refused.
// Texts are UTF-8; stringText always returns valid UTF-8 without control characters.

// The bytes `bytes` as text for layout `layout`.
std::string stringText(std::string_view bytes, std::uint8_t layout);

struct StringBytes {
    // The text's bytes, refused pieces left out.
    std::string bytes;
    // Each piece of the text that stands for no byte: a character the layout cannot type (U+FFFD
    // for text that is not UTF-8) or a backslash that starts neither "\\" nor "\xNN" (with what
    // follows it). Each piece once, in the order of its first appearance.
    std::vector<std::string> refused;
};

// The text `text` back as bytes for layout `layout`: each character by reverse lookup of the
// layout characters, "\xNN" (hex digits in either case) as the byte NN, "\\" as a backslash.
StringBytes stringBytes(std::string_view text, std::uint8_t layout);

// The character (UTF-8) the layout types for byte `c`; empty when it types none.
std::string layoutCharacter(std::uint8_t c, std::uint8_t layout);

// The layout's name as the user knows it, also for a value without a table.
std::string keyboardLayoutTitle(std::uint8_t layout);
