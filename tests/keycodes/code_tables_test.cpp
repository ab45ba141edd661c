/*
 * Checks the static keycode tables directly: three 256-row ASCII layouts, the raw HID keyboard
 * table, the key-ext table, the HID system and consumer tables, and the title lists. Two helpers
 * serve the info tables: one compares chosen rows by trimmed name and code, the other checks that
 * every name is padded to its table's width with padded(). Most checks pin rows by index, so
 * inserting, removing or reordering a row in any table makes them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "keycodes/ascii_layout_table.h"
#include "keycodes/code_table_titles.h"
#include "keycodes/hid_consumer_table.h"
#include "keycodes/hid_raw_table.h"
#include "keycodes/hid_system_table.h"
#include "keycodes/key_ext_table.h"
#include "name_padding.h"

namespace {

// One expected row: its index in the table, its name without padding, and its 16-bit code.
struct InfoRowCase {
    std::size_t row;
    std::string_view name;
    std::uint16_t code;
};

// ASSERT_LT ends this helper at once when an index lies past the table, so nothing is read out of
// range; SCOPED_TRACE tags each failure with the row.
void expectInfoRows(std::span<const THIDInfoType> table, std::span<const InfoRowCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_LT(c.row, table.size());
        EXPECT_EQ(trimmed(table[c.row].name), c.name);
        EXPECT_EQ(table[c.row].code, c.code);
    }
}

// Every name is its text followed by blanks up to the common width; longer names stand alone.
void expectPaddedNames(std::span<const THIDInfoType> table, std::size_t width) {
    // Each name must be non-empty once trimmed, hold no tab, carriage return or line feed, and
    // equal padded(text, width) exactly, so one blank too many or too few fails.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        const auto text = trimmed(row.name);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\t\r\n"), std::string_view::npos);
        EXPECT_EQ(row.name, padded(text, width));
    }
}

}  // namespace

TEST(CodeTables, HaveTheirRowCounts) {
    // Three layouts, each with one row for every byte value 0 to 255.
    EXPECT_EQ(asciiLayoutTable.size(), 3U);
    for (const auto& layout : asciiLayoutTable) {
        EXPECT_EQ(layout.size(), 256U);
    }
    EXPECT_EQ(hidRawTable.size(), 119U);
    EXPECT_EQ(keyExtTable.size(), 86U);
    EXPECT_EQ(hidSystemTable.size(), 37U);
    EXPECT_EQ(hidConsumerTable.size(), 392U);
}

TEST(AsciiLayoutTable, RowsAreIndexedByCharacterCode) {
    for (std::size_t layout = 0; layout < asciiLayoutTable.size(); ++layout) {
        for (std::size_t c = 0; c < 256; ++c) {
            // Row c has charCode c, so a layout can be indexed directly by a character byte.
            EXPECT_EQ(asciiLayoutTable[layout][c].charCode, c) << "layout " << layout;
        }
    }
}

TEST(AsciiLayoutTable, PrintableCharactersAreNamedByThemselvesInEveryLayout) {
    for (const auto& layout : asciiLayoutTable) {
        // 32, 44 and 124 are named other than by their own character, so the loop below skips 44
        // and 124, and 32 lies below its range.
        EXPECT_EQ(layout[32].name, "Space");
        EXPECT_EQ(layout[44].name, ";");
        EXPECT_EQ(layout[124].name, " OR ");
        for (int c = 33; c <= 126; ++c) {
            if (c != 44 && c != 124) {
                EXPECT_EQ(layout[c].name, std::string(1, static_cast<char>(c)));
            }
        }
    }
}

TEST(AsciiLayoutTable, ControlCodesCarryTheirLayoutsNames) {
    struct Case {
        int code;
        std::array<std::string_view, 3> names;
    };
    // Names for layouts 0, 1 and 2 in that order; they differ between layouts, e.g. code 8 is
    // "BACKSPACE" in layout 0 but "BS Backspace" in layouts 1 and 2.
    const Case cases[] = {
        {0, {"NUL", "NUL", "NUL"}},
        {4, {"EOT9", "EOT9", "EOT"}},
        {7, {"BEL", "BEL", "BEL"}},
        {8, {"BACKSPACE", "BS Backspace", "BS Backspace"}},
        {9, {"TABULATOR", "TAB Tab", "TAB Tabulator"}},
        {10, {"LineFeed/Return", "LF Linefeed", "LF Linefeed"}},
        {13, {"Carriage Return/ENTER", "CR Carriage Return", "CR CarriageReturn"}},
        {16, {"DELETE", "DEL", "DEL"}},
        {17, {"DC1", "DC1", "DC1"}},
        {27, {"ESCAPE", "ESC", "ESC"}},
        {31, {"US", "US", "US"}},
        {127, {"DEL", "DEL", "DEL"}},
    };
    for (const auto& c : cases) {
        for (std::size_t layout = 0; layout < 3; ++layout) {
            EXPECT_EQ(asciiLayoutTable[layout][c.code].name, c.names[layout])
                << "code " << c.code << ", layout " << layout;
        }
    }
    // Beyond the listed cases, every control code from 0 to 31 carries some name in every layout.
    for (const auto& layout : asciiLayoutTable) {
        for (int c = 0; c < 32; ++c) {
            EXPECT_FALSE(layout[c].name.empty()) << c;
        }
    }
}

TEST(AsciiLayoutTable, NamesAbove127FollowTheCodePage) {
    struct Case {
        std::size_t layout;
        int code;
        std::string_view name;
    };
    // An empty name marks an unnamed code, e.g. 128 in layout 0 but not in layout 1, where it has
    // a name.
    const Case cases[] = {
        {0, 129, "ü"}, {0, 142, "Ä"}, {0, 150, "-"}, {0, 167, "°"},    {0, 225, "ß"},
        {0, 230, "µ"}, {0, 245, "§"}, {0, 253, "²"}, {0, 128, ""},     {0, 252, "³"},
        {1, 128, "€"}, {1, 136, "^"}, {1, 139, "<"}, {1, 166, " OR "}, {1, 181, "µ"},
        {1, 223, "ß"}, {1, 252, "ü"}, {1, 129, ""},  {2, 128, ""},     {2, 252, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asciiLayoutTable[c.layout][c.code].name, c.name)
            << "code " << c.code << ", layout " << c.layout;
    }
    // Named rows from 128 to 255: 13 in layout 0, 19 in layout 1 and none in layout 2.
    const std::array<int, 3> namedAbove127 = {13, 19, 0};
    for (std::size_t layout = 0; layout < 3; ++layout) {
        const auto& rows = asciiLayoutTable[layout];
        EXPECT_EQ(std::count_if(rows.begin() + 128, rows.end(),
                                [](const tbl_type& row) { return !row.name.empty(); }),
                  namedAbove127[layout])
            << "layout " << layout;
    }
}

TEST(HidRawTable, HoldsThePhysicalKeysInOrder) {
    struct Case {
        std::size_t row;
        std::string_view name;
        std::string_view text;
        std::uint16_t usage;
        std::uint16_t scan;
    };
    // Row 28 has no name but the same text, usage 0x31 and scan 0x002B as row 41; rows 55 and 108
    // share usage 0x87 and scan 0x0073. Extended keys carry 0x8000 in the scan word, e.g. 0x8035
    // for KEYPAD_DIV.
    const Case cases[] = {
        {0, "Grave_accent|Tilde", "`|~", 0x35, 0x0029},
        {13, "Key_Intl._left_to_BACKSPACE", "", 0x00, 0x0000},
        {14, "Backspace", "\x08", 0x2A, 0x000E},
        {28, "", "\\||", 0x31, 0x002B},
        {40, "Single quote|Double quote", "'|\"", 0x34, 0x0028},
        {41, "Backslash|Pipe", "\\||", 0x31, 0x002B},
        {42, "ENTER", "\x0D", 0x28, 0x001C},
        {55, "Key_Intl._left_next_to_RIGHT_SHIFT", "", 0x87, 0x0073},
        {61, "ALT_GR", "", 0xE6, 0x021D},
        {63, "RIGHT_GUI2", "", 0x65, 0x805D},
        {79, "KEYPAD_DIV", "/", 0x54, 0x8035},
        {91, "KEYPAD_ENTER", "", 0x58, 0x801C},
        {92, "ESCAPE", "\x1B", 0x29, 0x0001},
        {108, "ろ(Ro)", "", 0x87, 0x0073},
        {110, "¥ (Yen)", "", 0x89, 0x007D},
        {114, "한옝(Hanguel/English)", "", 0x90, 0x00F2},
        {118, "半角 / 全角 (Zenkaku/Hankaku)", "", 0x94, 0x0076},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& row = hidRawTable[c.row];
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.usage, c.usage);
        EXPECT_EQ(row.scanCode, c.scan);
    }
}

TEST(HidRawTable, OnlyAltGrHasASecondScanCodeAndEveryRowIsOnTheKeyboardPage) {
    for (std::size_t i = 0; i < hidRawTable.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hidRawTable[i].usagePage, 7);
        // Every row sits on usage page 7, and only row 61 (ALT_GR, scan 0x021D) has a second scan
        // word, 0x8038.
        EXPECT_EQ(hidRawTable[i].scanCode2, i == 61 ? 0x8038 : 0);
    }
    // Exactly one row has an empty name, row 28 above.
    EXPECT_EQ(std::ranges::count(hidRawTable, std::string_view(), &ms_hid_entry_type::name), 1);
}

TEST(KeyExtTable, HoldsModifiersThenRawKeys) {
    // Rows 12 and 13 share 0x4028, so two names give one code.
    const InfoRowCase cases[] = {
        {0, "KEY_LEFT_CTRL", 0x2000}, {7, "KEY_RIGHT_GUI", 0x2007}, {8, "KEY_UP_ARROW", 0x4052},
        {12, "KEY_RETURN", 0x4028},   {13, "KEY_ENTER", 0x4028},    {40, "KEYPAD_EQUAL", 0x4067},
        {48, "KEY_F1", 0x403A},       {59, "KEY_F12", 0x4045},      {60, "KEY_F13", 0x4068},
        {71, "KEY_F24", 0x4073},      {72, "KEY_EXECUTE", 0x4074},  {85, "KEY_VOL_DWN", 0x4081},
    };
    expectInfoRows(keyExtTable, cases);
    for (std::size_t i = 0; i < keyExtTable.size(); ++i) {
        // The top three bits carry the flag: the first 8 rows have KEY_FLAG_CTRL and the rest
        // KEY_FLAG_RAW, e.g. 0x2007 & 0xE000 = 0x2000 and 0x4052 & 0xE000 = 0x4000.
        const auto flags = keyExtTable[i].code & 0xE000;
        EXPECT_EQ(flags, i < 8 ? KEY_FLAG_CTRL : KEY_FLAG_RAW) << i;
    }
}

TEST(HidSystemTable, HoldsTheSystemControls) {
    const InfoRowCase cases[] = {
        {0, "HID_SYSTEM_UNASSIGNED", 0x00},      {1, "HID_SYSTEM_POWER_DOWN", 0x81},
        {2, "HID_SYSTEM_SLEEP", 0x82},           {19, "HID_D_PAD_LEFT", 0x93},
        {20, "HID_SYSTEM_DOCK", 0xA0},           {28, "HID_SYSTEM_HIBERNATE", 0xA8},
        {29, "HID_SYSTEM_DISPLAY_INVERT", 0xB0}, {36, "HID_SYSTEM_DISPLAY_LCD_AUTOSCALE", 0xB7},
    };
    expectInfoRows(hidSystemTable, cases);
}

TEST(HidConsumerTable, HoldsShortNamesAheadOfTheFullList) {
    // Rows 0 to 27 are short names that repeat codes of the full list starting at row 28, e.g.
    // MEDIA_PREVIOUS and MEDIA_PREV at 0x0B6, which row 102 holds again as
    // HID_CONSUMER_SCAN_PREVIOUS_TRACK.
    const InfoRowCase cases[] = {
        {0, "MEDIA_RECORD", 0x0B2},
        {4, "MEDIA_PREVIOUS", 0x0B6},
        {5, "MEDIA_PREV", 0x0B6},
        {27, "CONSUMER_BROWSER_BOOKMARKS", 0x22A},
        {28, "HID_CONSUMER_UNASSIGNED", 0x000},
        {29, "HID_CONSUMER_NUMERIC_KEY_PAD", 0x002},
        {96, "HID_CONSUMER_PLAY", 0x0B0},
        {102, "HID_CONSUMER_SCAN_PREVIOUS_TRACK", 0x0B6},
        {126, "HID_CONSUMER_PLAY_SLASH_SKIP", 0x0CE},
        {180, "HID_CONSUMER_APPLICATION_LAUNCH_BUTTONS", 0x180},
        {238, "HID_CONSUMER_AL_DIGITAL_WALLET", 0x1BA},
        {239, "HID_CONSUMER_AL_INSTANT_MESSAGING", 0x1BC},
        {250, "HID_CONSUMER_AL_AUDIO_PLAYER", 0x1C7},
        {251, "HID_CONSUMER_GENERIC_GUI_APPLICATION_CONTROLS", 0x200},
        {260, "HID_CONSUMER_AC_PROPERTIES", 0x209},
        {261, "HID_CONSUMER_AC_UNDO", 0x21A},
        {391, "HID_CONSUMER_AC_DISTRIBUTE_VERTICALLY", 0x29C},
    };
    expectInfoRows(hidConsumerTable, cases);
    // From row 28 to the end, every name carries the HID_CONSUMER_ prefix.
    for (std::size_t i = 28; i < hidConsumerTable.size(); ++i) {
        EXPECT_TRUE(hidConsumerTable[i].name.starts_with("HID_CONSUMER_")) << i;
    }
}

TEST(CodeTables, NamesArePaddedToTheCommonWidth) {
    // Each table has its own width constant, and its widest name defines it; a name longer than
    // the width stands without blanks.
    expectPaddedNames(keyExtTable, EXT_NAME_WIDTH);
    expectPaddedNames(hidSystemTable, SYSTEM_NAME_WIDTH);
    expectPaddedNames(hidConsumerTable, CONSUMER_NAME_WIDTH);
}

TEST(CodeTables, TitlesListTheLayoutsAndTablesInTheWindowsOrder) {
    // keyboardLayoutNames is indexed by the layout constants, and the code table titles begin with
    // the English ASCII layout and end with the consumer table.
    EXPECT_EQ(keyboardLayoutNames[GERMAN_KEYB_LAYOUT_DOS_LATIN1],
              "GERMAN_KEYB_LAYOUT_DOS_LATIN1 \"l0\"");
    EXPECT_EQ(keyboardLayoutNames[ENGLISH_KEYB_LAYOUT], "ENGLISH_KEYB_LAYOUT \"l2\" (default)");
    EXPECT_EQ(codeTableTitles.front(), "KEYBOARD ASCII English layout config \"l2;\"/default");
    EXPECT_EQ(codeTableTitles.back(), "CONSUMER codes table");
}
