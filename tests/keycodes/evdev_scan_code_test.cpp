#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "keycodes/evdev_scan_code_table.h"
#include "keycodes/hid_raw_table.h"
#include "keycodes/key_code_lookup.h"
#include "keycodes/key_hook_event.h"

namespace {

bool reachable(std::uint16_t scan) {
    return std::any_of(evdevScanCodeTable.begin(), evdevScanCodeTable.end(),
                       [scan](const EvdevScanCode& row) { return row.scanCode == scan; });
}

}  // namespace

TEST(EvdevScanCodeTable, EveryKeyOfTheRawTableIsReachable) {
    for (const ms_hid_entry_type& row : hidRawTable) {
        // A zero scan-code word stands for no key the system reports.
        if (row.scanCode == 0) {
            continue;
        }
        EXPECT_TRUE(reachable(row.scanCode)) << row.name << " 0x" << std::hex << row.scanCode;
    }
}

TEST(EvdevScanCodeTable, EveryRowNamesARawTableKeyOnce) {
    std::set<std::uint16_t> evdevCodes;
    for (const EvdevScanCode& row : evdevScanCodeTable) {
        EXPECT_TRUE(evdevCodes.insert(row.evdev).second) << "evdev " << row.evdev;
        EXPECT_NE(findHidEntryByScanCode(row.scanCode), nullptr) << "evdev " << row.evdev;
    }
}

TEST(ScanCodeFromXkbKeycode, MapsTheKeysThatDifferFromTheirEvdevCode) {
    struct Case {
        std::uint32_t keycode;
        std::optional<std::uint16_t> scan;
    };
    const Case cases[] = {
        {37, 0x001D},   // left Ctrl
        {105, 0x801D},  // right Ctrl
        {108, 0x021D},  // AltGr
        {104, 0x801C},  // keypad Enter
        {36, 0x001C},   // Enter
        {106, 0x8035},  // keypad /
        {107, 0x8037},  // Print Screen
        {77, 0x8045},   // Num Lock
        {127, 0x0045},  // Pause
        {111, 0x8048},  // Up
        {113, 0x804B},  // Left
        {116, 0x8050},  // Down
        {114, 0x804D},  // Right
        {118, 0x8052},  // Insert
        {119, 0x8053},  // Delete
        {110, 0x8047},  // Home
        {115, 0x804F},  // End
        {112, 0x8049},  // Page Up
        {117, 0x8051},  // Page Down
        {133, 0x805B},  // left GUI
        {134, 0x805C},  // right GUI
        {135, 0x805D},  // menu
        {51, 0x002B},   // backslash
        {94, 0x0056},   // ISO key left of Z
        {97, 0x0073},   // Ro
        {130, 0x00F2},  // Hangeul
        {131, 0x00F1},  // Hanja
        {132, 0x007D},  // Yen
        {7, std::nullopt},   {0, std::nullopt},
        {8, std::nullopt},   {109, std::nullopt},  // line feed: no key of the raw table
        {255, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scanCodeFromXkbKeycode(c.keycode), c.scan) << "keycode " << c.keycode;
    }
}

TEST(KeyHookEvent, WordAndEventConvertBothWays) {
    for (std::uint16_t word :
         {std::uint16_t{0x001D}, std::uint16_t{0x801D}, std::uint16_t{0x021D}}) {
        for (bool up : {false, true}) {
            const KeyHookEvent event = keyHookEventFromWord(word, up);
            EXPECT_EQ(scanCodeWord(event), word);
            EXPECT_EQ(event.keyUp, up);
            EXPECT_EQ(event.extended, (word & 0x8000) != 0);
        }
    }
}
