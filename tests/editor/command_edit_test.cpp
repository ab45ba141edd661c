/*
 * Tests the text helpers behind the command-editing cells. It covers parsing a data word from its
 * accepted number forms, writing a word as hex and then decimal, naming command types and parsing
 * a picked type, the flag bits shown for keyboard words, and the clear-list question.
 */
#include "editor/command_edit.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One input text and the word it must parse to, or nullopt where it must be refused.
struct DataCase {
    const char* text;
    std::optional<std::uint16_t> stored;
};

TEST(ParseDataValue, AcceptsTheNumberFormsOfACellAndRefusesTheRest) {
    // 0x, $ and x mark hex, % marks binary (%101 is 5) and & marks octal (&17 is 15). A bare
    // number is decimal, so "1F" is refused. A trailing part in parentheses is accepted as
    // formatDataWord writes it, and anything above 65535 is refused.
    const DataCase cases[] = {
        {"0x1f", 31},
        {"$1F", 31},
        {"x1F", 31},
        {"31", 31},
        {"  31", 31},
        {"31 (0x1F)", 31},
        {"0x1F (31)", 31},
        {"\t 7", 7},
        {"0", 0},
        {"65535", 65535},
        {"%101", 5},
        {"&17", 15},
        {"1F", std::nullopt},
        {"-1", std::nullopt},
        {"65536", std::nullopt},
        {"0x10000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Mouse", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDataValue(c.text), c.stored) << '"' << c.text << '"';
    }
}

TEST(FormatDataWord, UpperCaseHexWithoutLeadingZerosThenDecimal) {
    EXPECT_EQ(formatDataWord(0), "0x0 (0)");
    EXPECT_EQ(formatDataWord(0x2003), "0x2003 (8195)");
    EXPECT_EQ(formatDataWord(0x8000), "0x8000 (32768)");
    EXPECT_EQ(formatDataWord(0xA041), "0xA041 (41025)");
    EXPECT_EQ(formatDataWord(31), "0x1F (31)");
}

TEST(CommandType, TextsPickListAndFirstCharacterRule) {
    EXPECT_EQ(commandTypeText(2), "2-Keyboard");
    EXPECT_EQ(commandTypeText(12), "12 (ERROR)");
    const auto pick = commandTypePickList();
    EXPECT_EQ(pick.front(), "0-None");
    EXPECT_EQ(pick[8], "8-Mouse");
    EXPECT_EQ(pick.back(), "9-SerialTX");

    EXPECT_EQ(parseCommandType("8-Mouse"), 8);
    EXPECT_EQ(parseCommandType("4-HID_Consumer"), 4);
    // Only the first character counts: "12" parses as type 1, and a text not starting with a digit
    // is refused.
    EXPECT_EQ(parseCommandType("12"), 1);
    EXPECT_EQ(parseCommandType("Mouse"), std::nullopt);
    EXPECT_EQ(parseCommandType(""), std::nullopt);
    EXPECT_EQ(parseCommandType("-1"), std::nullopt);
}

TEST(Flags, ShownOnlyForKeyboardWordsAndSetOrClearOneBit) {
    Action key{CMD_KEYBOARD, {0, 0x8041, 0}};
    // Flag 0 is bit 0x2000, flag 1 is 0x4000 and flag 2 is 0x8000, so word 0x8041 ticks only flag
    // 2.
    const FlagsView shown = flagsForWord(key, 1);
    EXPECT_TRUE(shown.enabled);
    EXPECT_EQ(shown.ticked, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(key.data[1], 0x8041) << "showing the bits must not change the word";

    EXPECT_EQ(withFlag(0x8041, 0, true), 0xA041);
    EXPECT_EQ(withFlag(0xA041, 2, false), 0x2041);
    EXPECT_EQ(withFlag(0x0041, 1, true), 0x4041);

    const Action delay{CMD_DELAY_MS, {0xE000, 0, 0}};
    // A delay word with high bits set still shows no flags; only keyboard commands have them.
    EXPECT_FALSE(flagsForWord(delay, 0).enabled);
}

TEST(Questions, ClearListNamesTheList) {
    EXPECT_EQ(clearListQuestion(3),
              "Are you sure that you want to clear command list number 3 (only on PC side)?");
}

}  // namespace
