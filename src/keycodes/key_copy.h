#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "config/button_config.h"

// A cell of the main window's command grid: the command's index in the list and the column, counted
// as the grid counts them (0 type, 1..3 DATA1..DATA3, 4 interpretation).
struct CommandCell {
    int command = 0;
    int column = 0;
};

inline constexpr int DATA1_COLUMN = 1;
inline constexpr int DATA3_COLUMN = 3;

struct KeyCopyResult {
    CommandCell next;  // where the grid's current cell goes
    int wordsWritten = 0;
};

// Writes the captured keys' code words as keyboard commands into list `list`, from `start` on
// (from DATA1 when `start` is left of it or right of DATA3), going on at DATA1 of the next command
// and stopping after the last command in use. None when `start` is no command in use.
std::optional<KeyCopyResult> copyCapturedKeys(ButtonConfig& config, int list, CommandCell start,
                                              const std::array<std::uint16_t, 7>& capturedKeys);
