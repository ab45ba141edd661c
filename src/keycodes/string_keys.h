#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the device makes of a string on a layout, for the user to see before writing it.

// "n / 255 bytes".
std::string stringLengthText(std::size_t length);

// The keys the device presses for `bytes` on layout `layout`, one entry per byte, parted by
// blanks: "SHIFT+" and "ALTGR+" as the layout table's key code says, then the character the byte
// types, or the table's name in brackets when that character is not visible ("[Space]",
// "[CR Carriage Return]"); "SHIFT+G r ü ß e" for "Grüße" on layout 1. A byte the table has no name
// for is marked "[\xNN: no key]"; a layout value without a table is said to have none.
std::string stringKeysText(std::string_view bytes, std::uint8_t layout);
