/*
 * Checks diffConfigs, which compares two button configurations and returns one readable line per
 * difference: a changed command, pin field, string or setting, with counts first, as the front of
 * the last test shows. Identical configurations give an empty vector. An entry that lies beyond
 * one side's count is shown as (not in use) on that side rather than skipped.
 */
#include "config_diff.h"

#include <gtest/gtest.h>

#include "test_configs.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ConfigDiff, TheSameConfigurationHasNoDifferences) {
    EXPECT_EQ(diffConfigs(fullConfig(), fullConfig()), Lines{});
    EXPECT_EQ(diffConfigs(ButtonConfig{}, ButtonConfig{}), Lines{});
}

TEST(ConfigDiff, NamesEachChangeCommandByCommand) {
    const ButtonConfig a = fullConfig();
    ButtonConfig b = a;
    b.lists[3][4] = Action{CMD_DELAY_MS, {300, 0, 0}};
    b.pins[5].repeatDelay = 10;
    b.strings[1] = "\xFF";
    b.buttonStatePollingInterval = 20;
    EXPECT_EQ(diffConfigs(a, b),
              (Lines{"list 3 command 4: setCurrListIdx 0x34 (52) 0xFFCB (65483) 0x8000 (32768) -> "
                     "DelayMS 0x12C (300) 0x0 (0) 0x0 (0)",
                     "pin 5 repeatDelay: 65535 -> 10",
                     "string 1: \"\\x00\\xFF\\\\x41\"\\x0D\\x0A;=\xC3\xA4\" -> \"\\xFF\"",
                     "button state polling interval: 65535 -> 20"}));
}

TEST(ConfigDiff, EntriesBeyondOneSidesCountsAreNotInUse) {
    ButtonConfig a;
    ButtonConfig b = a;
    // Raising the list count from 8 to 9 puts list 8 in use on b's side only, so each of its
    // commands is reported against (not in use), even the ones left at their defaults; that is the
    // 8 in the size check below.
    b.ACTLIST_COUNT = 9;
    b.lists[8][0] = Action{CMD_MOUSE, {1, 2, 3}};
    b.strLst_Count = 15;
    const Lines lines = diffConfigs(a, b);
    EXPECT_EQ(lines.front(), "command lists: 8 -> 9");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "list 8 command 0: (not in use) -> Mouse 0x1 (1) 0x2 (2) 0x3 (3)"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "string 15: \"\" -> (not in use)"),
              lines.end());
    EXPECT_EQ(lines.size(), 2u + 8u + 1u);  // two counts, list 8, string 15
}

}  // namespace
