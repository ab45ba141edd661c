#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/button_config.h"

// The cell rules the walk expects, written from the rules a user is told and kept apart from the
// program's own functions, so that a fault in those shows as a mismatch instead of agreeing with
// itself: what a data cell and a type cell take, what a cell shows when its editor opens, and
// where captured keys go.

// The word a data cell takes from `text`, or none when it refuses it: leading characters up to
// the blank dropped, the text cut at its first blank, then a whole number with an optional sign in
// decimal, in hexadecimal after "0x", "0X", "$", "x" or "X", in binary after "%" or in octal
// after "&" (32 bits at most), and 0..65535.
std::optional<std::uint16_t> walkDataWord(std::string_view text);

// The type a type cell takes: its first character as a digit, or none.
std::optional<std::uint8_t> walkCommandType(std::string_view text);

// What a cell's editor opens with: "2-Keyboard" (or "12 (ERROR)"), "0x1F (31)".
std::string walkTypeText(std::uint8_t type);
std::string walkDataText(std::uint16_t word);

// Where the grid's current cell is after the captured keys were copied in from (row, column):
// each key that is not 0 becomes a keyboard command's word, left to right from DATA1 when the
// copy starts in the type or Interpretation column, DATA3 going on with DATA1 of the next
// command; the copy stops after DATA3 of the list's last command in use.
struct WalkCell {
    int row = 0;
    int column = 0;
};
WalkCell walkCopyKeys(ButtonConfig& config, int list, WalkCell start,
                      const std::array<std::uint16_t, 7>& keys);
