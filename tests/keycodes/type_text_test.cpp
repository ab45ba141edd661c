/*
 * Tests typeText, which turns a typed text into bytes for the German Windows layout and picks a
 * string slot to hold them. It returns the slot and a type-string command for it, or a refusal
 * message. The fixture has four strings in use with only the first filled. The cases show what
 * makes a slot taken: holding other text, or being used by a command in the lists in use.
 */
#include <gtest/gtest.h>

#include "keycodes/key_code_types.h"
#include "keycodes/type_text.h"

namespace {

class TypeTextTest : public ::testing::Test {
  protected:
    TypeTextTest() {
        config.keyboardLayout = GERMAN_KEYB_LAYOUT_WINDOWS_CP1252;
        config.strLst_Count = 4;
        config.strings[0] = "hello";
    }

    ButtonConfig config;
};

TEST_F(TypeTextTest, TakesTheFirstEmptyStringNoCommandUses) {
    // A serial send of string 1 takes that slot as much as typing it would, so the first free
    // empty string is 2.
    config.lists[5][2] = Action{CMD_SERIAL_TX, {1, 0, 0}};
    const TypeTextResult result = typeText(config, "Grüße\\x0D");
    ASSERT_TRUE(result.typed) << result.refusal;
    EXPECT_EQ(result.typed->stringIndex, 2u);
    // "\x0D" in the text is an escape and becomes one CR byte.
    EXPECT_EQ(result.typed->bytes,
              "Gr\xFC\xDF"
              "e\r");
    EXPECT_EQ(result.typed->command, (Action{CMD_TYPE_STRING, {2, 0, 0}}));
    EXPECT_TRUE(result.refusal.empty());
}

TEST_F(TypeTextTest, AStringThatHoldsTheTextAlreadyIsTypedAgain) {
    // A string already holding the same text is reused, not duplicated.
    const TypeTextResult result = typeText(config, "hello");
    ASSERT_TRUE(result.typed);
    EXPECT_EQ(result.typed->stringIndex, 0u);
}

TEST_F(TypeTextTest, CommandsOutsideTheListsInUseDoNotHoldAString) {
    // Commands in list 15 and at command 12 of list 0 are ignored, so string 1 counts as free.
    config.lists[15][0] = Action{CMD_TYPE_STRING, {1, 0, 0}};
    config.lists[0][12] = Action{CMD_TYPE_STRING, {1, 0, 0}};
    const TypeTextResult result = typeText(config, "x");
    ASSERT_TRUE(result.typed);
    EXPECT_EQ(result.typed->stringIndex, 1u);
}

TEST_F(TypeTextTest, RefusesWhatGivesNoString) {
    // Refusals are compared by their start only. The first message goes on to name the layout.
    const std::pair<std::string, std::string> cases[] = {
        {"€ and ☺", "Text not taken: \"☺\" cannot be typed on "},
        {"a\\q", "Text not taken: \"\\q\": \\ starts an escape"},
        {"", "Text not taken: there is nothing to type."},
        {std::string(256, 'x'),
         "Text not taken: a string can hold at most 255 bytes, the text makes 256."},
    };
    for (const auto& [text, refusal] : cases) {
        const TypeTextResult result = typeText(config, text);
        EXPECT_FALSE(result.typed) << text;
        EXPECT_TRUE(result.refusal.starts_with(refusal)) << result.refusal;
    }
}

TEST_F(TypeTextTest, RefusesWhenNoStringIsFree) {
    config.strings[1] = "a";
    config.strings[2] = "b";
    config.lists[0][0] = Action{CMD_TYPE_STRING, {3, 0, 0}};
    const TypeTextResult result = typeText(config, "c");
    EXPECT_FALSE(result.typed);
    // Strings 1 and 2 hold text and string 3 is used by a command, so all 4 in use are taken.
    EXPECT_EQ(result.refusal,
              "Text not taken: each of the 4 strings in use holds text or is typed or sent by a "
              "command.");
}

}  // namespace
