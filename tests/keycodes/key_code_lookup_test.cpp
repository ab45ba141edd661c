/*
 * Checks the conversions between HID usages, keyboard codes, scan codes and rows of hidRawTable.
 * Lookups return row pointers, which rowIndex turns into indexes so each case can name its
 * expected row or none. Two tests walk the whole table to show that every row with a usage is
 * found again, directly or through the first row sharing its code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "keycodes/hid_raw_table.h"
#include "keycodes/key_code_lookup.h"

namespace {

// Pointer difference from the table's start gives the row number; a null result becomes an empty
// optional, which is what the cases expecting no row compare against.
std::optional<std::size_t> rowIndex(const ms_hid_entry_type* row) {
    if (row == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row - hidRawTable.data());
}

struct LookupCase {
    std::uint16_t key;
    std::optional<std::size_t> row;
};

}  // namespace

TEST(HidUsageToKeyboardCode, ModifiersGetTheCtrlFlagAndOtherKeysTheRawFlag) {
    // Usages 0xE0 to 0xE7 become 0x2000 plus their offset (0xE6 gives 0x2006); every other usage,
    // including 0xDF and 0xE8 just outside that range, is ORed with 0x4000, and 0x8000 comes back
    // unchanged.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {0xE0, 0x2000}, {0xE6, 0x2006}, {0xE7, 0x2007}, {0xDF, 0x40DF},   {0xE8, 0x40E8},
        {0x04, 0x4004}, {0x00, 0x4000}, {0x31, 0x4031}, {0x8000, 0x8000},
    };
    for (const auto& [usage, code] : cases) {
        EXPECT_EQ(hidUsageToKeyboardCode(usage), code) << std::hex << usage;
    }
}

TEST(FindHidEntryByScanCode, ComparesTheWholeWordAndTakesTheFirstRow) {
    // 0x001C and 0x801C find different rows, so the high bit takes part in the match; 0x002B finds
    // row 28, the first of two rows with that code.
    const LookupCase cases[] = {
        {0x0029, 0},  {0x021D, 61},           {0x8038, std::nullopt}, {0x002B, 28},  {0x0073, 55},
        {0x001C, 42}, {0x801C, 91},           {0x0000, 13},           {0x0076, 118}, {0x801D, 64},
        {0x001D, 57}, {0x8000, std::nullopt}, {0xFFFF, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowIndex(findHidEntryByScanCode(c.key)), c.row) << std::hex << c.key;
    }
}

TEST(FindHidEntryByScanCode, FindsEveryKeyAgainExceptTheDocumentedDuplicates) {
    // Rows 41 and 108 carry the same scan code as rows 28 and 55, so looking up their code returns
    // the earlier row.
    const std::map<std::size_t, std::size_t> sharedScanCodes = {{41, 28}, {108, 55}};
    for (std::size_t i = 0; i < hidRawTable.size(); ++i) {
        if (hidRawTable[i].usage == 0) {
            continue;
        }
        const auto shared = sharedScanCodes.find(i);
        const auto expected = shared == sharedScanCodes.end() ? i : shared->second;
        EXPECT_EQ(rowIndex(findHidEntryByScanCode(hidRawTable[i].scanCode)), expected)
            << hidRawTable[i].name;
    }
}

TEST(FindHidEntryByKeyboardCode, MapsCtrlCodesToModifierUsagesAndRawCodesToUsages) {
    // 0x2008 lies past the eight modifier codes and 0x4032 has no row, so both find nothing.
    const LookupCase cases[] = {
        {0x2000, 57},           {0x2006, 61}, {0x2007, 62},           {0x4004, 30},
        {0x4031, 28},           {0x4087, 55}, {0x40E1, 43},           {0x4000, 13},
        {0x2008, std::nullopt}, {0x6004, 64}, {0x4032, std::nullopt}, {0x4094, 118},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowIndex(findHidEntryByKeyboardCode(c.key)), c.row) << std::hex << c.key;
    }
}

TEST(FindHidEntryByKeyboardCode, FindsTheFirstRowOfEveryUsageThroughItsKeyboardCode) {
    for (const auto& row : hidRawTable) {
        const auto* found = findHidEntryByKeyboardCode(hidUsageToKeyboardCode(row.usage));
        ASSERT_NE(found, nullptr) << row.name;
        // std::ranges::find with the usage projection yields the first row holding that usage,
        // which is the row the keyboard-code lookup must return.
        EXPECT_EQ(found, &*std::ranges::find(hidRawTable, row.usage, &ms_hid_entry_type::usage))
            << row.name;
    }
}
