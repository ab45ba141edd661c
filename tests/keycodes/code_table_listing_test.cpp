/*
 * Checks codeTableListing, which turns an item number from 0 to 6 into a listing of one code
 * table: the table's full row count plus only its named rows, numbered as text from "1", each name
 * indented by two blanks, with press and press-release codes shown as hex then decimal. One
 * parameterised case per table pins the size, the listed count and the first row. Separate tests
 * pin single rows, the kept trailing blanks, and that other item numbers give no listing.
 */
#include <gtest/gtest.h>

#include "keycodes/code_table_listing.h"
#include "name_padding.h"

namespace {

// One table's expectations: tableSize counts every row, while listedRows counts only named rows,
// so the two differ where rows have no name, e.g. item 4 has 119 rows but lists 118.
struct ListingCase {
    int item;
    std::size_t tableSize;
    std::size_t listedRows;
    std::string_view firstName;
    std::string_view firstPress;
    std::string_view firstPressRelease;
};

// In every case the press-release code is the press code plus 0x8000, e.g. 0x4035 + 0x8000 =
// 0xC035 (16437 + 32768 = 49205).
const ListingCase listingCases[] = {
    {0, 256, 128, "NUL", "0x0 (0)", "0x8000 (32768)"},
    {1, 256, 147, "NUL", "0x0 (0)", "0x8000 (32768)"},
    {2, 256, 141, "NUL", "0x0 (0)", "0x8000 (32768)"},
    {3, 86, 86, "KEY_LEFT_CTRL", "0x2000 (8192)", "0xA000 (40960)"},
    {4, 119, 118, "Grave_accent|Tilde", "0x4035 (16437)", "0xC035 (49205)"},
    {5, 37, 37, "HID_SYSTEM_UNASSIGNED", "0x0 (0)", "0x8000 (32768)"},
    {6, 392, 392, "MEDIA_RECORD", "0xB2 (178)", "0x80B2 (32946)"},
};

class CodeTableListingTest : public ::testing::TestWithParam<ListingCase> {};

TEST_P(CodeTableListingTest, ListsTheNamedRowsNumberedFromOne) {
    const ListingCase& c = GetParam();
    const auto listing = codeTableListing(c.item);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->tableSize, c.tableSize);
    ASSERT_EQ(listing->rows.size(), c.listedRows);
    const CodeTableRow& first = listing->rows.front();
    EXPECT_EQ(first.number, "1");
    EXPECT_EQ(first.name.substr(0, 2), "  ");
    // The first two characters are the indent; what follows is compared with its trailing blanks
    // trimmed.
    EXPECT_EQ(trimmed(std::string_view(first.name).substr(2)), c.firstName);
    EXPECT_EQ(first.pressCode, c.firstPress);
    EXPECT_EQ(first.pressReleaseCode, c.firstPressRelease);
    // Numbers run from 1 to N without gaps, even where unnamed rows were skipped, and every name
    // holds more than its two-blank indent.
    for (std::size_t i = 0; i < listing->rows.size(); ++i) {
        EXPECT_EQ(listing->rows[i].number, std::to_string(i + 1));
        EXPECT_GT(listing->rows[i].name.size(), 2u) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTables, CodeTableListingTest, ::testing::ValuesIn(listingCases));

TEST(CodeTableListing, TheEnglishTableStartsWithNul) {
    const auto listing = codeTableListing(0);
    ASSERT_TRUE(listing);
    const CodeTableRow& first = listing->rows.front();
    EXPECT_EQ(first.number, "1");
    EXPECT_EQ(first.name, "  NUL");
    EXPECT_EQ(first.pressCode, "0x0 (0)");
    EXPECT_EQ(first.pressReleaseCode, "0x8000 (32768)");
    // Row 127 shows 0x7F + 0x8000 = 0x807F, so every row from 0 to 127 of this table is listed.
    EXPECT_EQ(listing->rows[32].name, "  Space");
    EXPECT_EQ(listing->rows[127].pressReleaseCode, "0x807F (32895)");
}

TEST(CodeTableListing, RawTableSkipsTheUnnamedRowAndShowsKeyboardCodes) {
    const auto listing = codeTableListing(4);
    ASSERT_TRUE(listing);
    // Row 28 has no name, so the backslash row 41 is the 41st listed.
    EXPECT_EQ(listing->rows[27].name, "  Square_bracket_close|Curly_bracket_close");
    EXPECT_EQ(listing->rows[28].name, "  CAPS_LOCK");
    EXPECT_EQ(listing->rows[40].name, "  Backslash|Pipe");
    EXPECT_EQ(listing->rows[40].pressCode, "0x4031 (16433)");
    // The list index 56 shows the Ctrl code 0x2000 rather than a 0x40xx code; adding 0x8000 gives
    // 0xA000.
    EXPECT_EQ(listing->rows[56].name, "  LEFT_CTRL");
    EXPECT_EQ(listing->rows[56].pressCode, "0x2000 (8192)");
    EXPECT_EQ(listing->rows[56].pressReleaseCode, "0xA000 (40960)");
}

TEST(CodeTableListing, NamesKeepTheirTrailingWhitespace) {
    const auto listing = codeTableListing(5);
    ASSERT_TRUE(listing);
    const std::string_view name = listing->rows[1].name;
    // The padding blanks stay in the listed name; only trimmed() drops them, while the leading
    // indent stays.
    EXPECT_NE(name, trimmed(name));
    EXPECT_EQ(trimmed(name), "  HID_SYSTEM_POWER_DOWN");
}

TEST(CodeTableListing, OtherItemsListNothing) {
    // -1, 7 and 8 lie outside 0 to 6, so no listing comes back.
    for (int item : {-1, 7, 8}) {
        EXPECT_FALSE(codeTableListing(item)) << item;
    }
}

}  // namespace
