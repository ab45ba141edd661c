/*
 * Tests configChanges and changeLine: which entries of two configurations differ, and how each
 * difference is worded. Each ConfigChange names a place and gives its interpretation on both
 * sides, plus the raw type and words of both sides. changeLine joins the place and the two
 * interpretations with an arrow.
 */
#include "editor/config_diff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/command_types.h"
#include "test_configs.h"

namespace {

using Changes = std::vector<ConfigChange>;

// Turns each change into its line form, keeping their order.
std::vector<std::string> lines(const Changes& changes) {
    std::vector<std::string> out;
    std::transform(changes.begin(), changes.end(), std::back_inserter(out), changeLine);
    return out;
}

TEST(ConfigDiff, TheSameConfigurationHasNoDifferences) {
    EXPECT_EQ(configChanges(fullConfig(), fullConfig()), Changes{});
    EXPECT_EQ(configChanges(ButtonConfig{}, ButtonConfig{}), Changes{});
}

TEST(ConfigDiff, NamesEachChangeInTheEditorsWords) {
    const ButtonConfig a = fullConfig();
    ButtonConfig b = a;
    b.lists[3][4] = Action{CMD_DELAY_MS, {300, 0, 0}};
    b.pins[5].repeatDelay = 10;
    b.strings[1] = "\xFF";
    b.keyboardLayout = 2;
    b.buttonStatePollingInterval = 20;
    // The expected lines come in this order: command lists, pins, strings, keyboard layout,
    // polling interval.
    EXPECT_EQ(lines(configChanges(a, b)),
              (std::vector<std::string>{
                  "list 3 command 4: Set current list index to 52 -> Delay 300 milliseconds",
                  "pin 5 repeatDelay: 65535 -> 10",
                  "string 1: \"\\x00\\xFF\\\\x41\"\\x0D\\x0A;=\\xC3\\xA4\" -> \"\\xFF\"",
                  "keyboard layout: 1 GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 \"l1\" -> 2 "
                  "ENGLISH_KEYB_LAYOUT \"l2\" (default)",
                  "button state polling interval: 65535 ms -> 20 ms"}));
}

// Where the Interpretation reads the same on both sides, the words show what changed.
TEST(ConfigDiff, AChangeTheInterpretationDoesNotShowComesAsTypeAndWords) {
    ButtonConfig a;
    a.lists[0][0] = Action{CMD_DELAY_MS, {300, 0, 0}};
    // Type 11 has no name, so its words begin with the bare number.
    a.lists[0][1] = Action{11, {1, 0, 0}};
    ButtonConfig b = a;
    // Neither change alters what the interpretation says, so before and after come as the
    // type-and-words form instead.
    b.lists[0][0].data[2] = 7;
    b.lists[0][1].data[0] = 2;
    EXPECT_EQ(configChanges(a, b),
              (Changes{{"list 0 command 0", "DelayMS 0x12C (300) 0x0 (0) 0x0 (0)",
                        "DelayMS 0x12C (300) 0x0 (0) 0x7 (7)"},
                       {"list 0 command 1", "11 0x1 (1) 0x0 (0) 0x0 (0)",
                        "11 0x2 (2) 0x0 (0) 0x0 (0)"}}));
}

TEST(ConfigDiff, StringsAreComparedByTheirBytesNotTheirText) {
    ButtonConfig a = fullConfig();
    a.strings[0] = "\xFC\xE4";  // text that differs between the layouts
    ButtonConfig b = a;
    // Picks any layout other than a's. The string's bytes stay the same, so only the layout is
    // reported, even though the string's shown text differs between the layouts.
    b.keyboardLayout = static_cast<std::uint8_t>(a.keyboardLayout == 0 ? 2 : 0);
    const auto changes = configChanges(a, b);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].what, "keyboard layout");
}

TEST(ConfigDiff, AChangedInterpretationComesWithTheWordsOfBothSides) {
    ButtonConfig a;
    a.lists[0][0] = Action{CMD_DELAY_MS, {300, 0, 0}};
    ButtonConfig b = a;
    b.lists[0][0].data[0] = 250;
    const auto changes = configChanges(a, b);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].before, "Delay 300 milliseconds");
    EXPECT_EQ(changes[0].after, "Delay 250 milliseconds");
    EXPECT_EQ(changes[0].beforeWords, "DelayMS 0x12C (300) 0x0 (0) 0x0 (0)");
    EXPECT_EQ(changes[0].afterWords, "DelayMS 0xFA (250) 0x0 (0) 0x0 (0)");
    EXPECT_EQ(changeLine(changes[0]),
              "list 0 command 0: Delay 300 milliseconds -> Delay 250 milliseconds")
        << "the line form stays as the command line prints it";
}

TEST(ConfigDiff, EntriesBeyondOneSidesCountsAreNotInUse) {
    ButtonConfig a;
    ButtonConfig b = a;
    // Raising the list count from 8 to 9 brings list 8 into use. Lowering strLst_Count to 15 takes
    // string 15 out of use on b.
    b.ACTLIST_COUNT = 9;
    b.lists[8][0] = Action{CMD_DELAY_S, {2, 0, 0}};
    b.strLst_Count = 15;
    const auto found = lines(configChanges(a, b));
    EXPECT_EQ(found.front(), "command lists: 8 -> 9");
    EXPECT_NE(
        std::find(found.begin(), found.end(), "list 8 command 0: (not in use) -> Delay 2 seconds"),
        found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), "string 15: \"\" -> (not in use)"),
              found.end());
    // The eight lines for list 8 each go from (not in use) to the command in that slot.
    EXPECT_EQ(found.size(), 2u + 8u + 1u);  // two counts, list 8, string 15
}

}  // namespace
