/*
 * Converts between HID keyboard usages, keyboard code words and hidRawTable rows. Each lookup
 * scans the table in order and returns the first matching row.
 */
#include "keycodes/key_code_lookup.h"

#include <algorithm>

#include "keycodes/hid_raw_table.h"

namespace {

// Finds a row by any uint16 member, chosen through a pointer-to-member, and returns the address of
// the table row or nullptr.
const ms_hid_entry_type* firstRawRow(std::uint16_t value, std::uint16_t ms_hid_entry_type::*field) {
    const auto row = std::ranges::find(hidRawTable, value, field);
    return row == hidRawTable.end() ? nullptr : &*row;
}

}  // namespace

std::uint16_t hidUsageToKeyboardCode(std::uint16_t usage) {
    if (usage == RELEASE_ALL_KEYS) {
        return usage;
    }
    if (usage >= HID_USAGE_LEFT_CTRL && usage <= HID_USAGE_RIGHT_GUI) {
        // Example: usage 0xE1 gives 0xE1 - 0xE0 + 0x2000 = 0x2001.
        return static_cast<std::uint16_t>(usage - HID_USAGE_LEFT_CTRL + KEY_FLAG_CTRL);
    }
    return static_cast<std::uint16_t>(usage + KEY_FLAG_RAW);
}

const ms_hid_entry_type* findHidEntryByScanCode(std::uint16_t scan) {
    return firstRawRow(scan, &ms_hid_entry_type::scanCode);
}

const ms_hid_entry_type* findHidEntryByKeyboardCode(std::uint16_t code) {
    // This undoes hidUsageToKeyboardCode by clearing bits 13 and 14. For example, 0x2001 becomes
    // index 1 and then usage 0xE1, and 0x4004 becomes usage 0x04.
    auto usage = static_cast<std::uint16_t>(code & ~(KEY_FLAG_CTRL | KEY_FLAG_RAW));
    if ((code & KEY_FLAG_CTRL) != 0) {
        usage = static_cast<std::uint16_t>(usage + HID_USAGE_LEFT_CTRL);
    }
    return firstRawRow(usage, &ms_hid_entry_type::usage);
}
