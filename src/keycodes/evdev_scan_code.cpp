/*
 * Looks up the scan code for a Linux input event code by a linear search of evdevScanCodeTable,
 * and gives none for codes missing from it.
 */
#include <algorithm>

#include "keycodes/evdev_scan_code_table.h"
#include "keycodes/key_hook_event.h"

std::optional<std::uint16_t> scanCodeFromEvdev(std::uint32_t evdev) {
    const auto* row = std::find_if(evdevScanCodeTable.begin(), evdevScanCodeTable.end(),
                                   [evdev](const EvdevScanCode& r) { return r.evdev == evdev; });
    if (row == evdevScanCodeTable.end()) {
        return std::nullopt;
    }
    return row->scanCode;
}
