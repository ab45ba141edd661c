#pragma once

#include <cstdint>

#include "keycodes/key_code_types.h"

// Modifier usages 0xE0..0xE7 become KEY_FLAG_CTRL codes, 0x8000 stays, every other usage becomes a
// KEY_FLAG_RAW code.
std::uint16_t hidUsageToKeyboardCode(std::uint16_t usage);

// The first hidRawTable row with this scan-code word, or nullptr.
const ms_hid_entry_type* findHidEntryByScanCode(std::uint16_t scan);

// The first hidRawTable row whose usage a KEY_FLAG_CTRL or KEY_FLAG_RAW code stands for, or
// nullptr.
const ms_hid_entry_type* findHidEntryByKeyboardCode(std::uint16_t code);
