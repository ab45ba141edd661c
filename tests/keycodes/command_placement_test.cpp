/*
 * Tests freeCommandSlots and placeCommands on one action list of a ButtonConfig. By the cases, the
 * list in use is its first 8 entries, and the free slots are the CMD_NONE entries after its last
 * used one, limited further by where an insertion starts. Inserting moves the commands from that
 * index down, replacing clears the rest of the in-use entries, and a placement that does not fit
 * leaves the config as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "keycodes/command_placement.h"

namespace {

const Action typeA{CMD_KEYBOARD, {0x4004, 0x8000, 0}};
const Action pause{CMD_DELAY_MS, {30, 0, 0}};
const Action used{CMD_SET_CURR_LIST_IDX, {1, 0, 0}};

class CommandPlacementTest : public ::testing::Test {
  protected:
    // List 3 holds commands at idx 1 and 4 of the 8 in use, and one beyond them.
    CommandPlacementTest() {
        // Index 10 lies past the 8 in use, so no insertion or replacement moves or clears it.
        list()[1] = used;
        list()[4] = used;
        list()[10] = used;
    }
    ActionList& list() { return config.lists[3]; }

    ButtonConfig config;
};

TEST_F(CommandPlacementTest, FreeSlotsAreTheNoneCommandsThatEndTheListInUse) {
    // In list 3 the last used entry is at 4, leaving 5, 6 and 7 free: 3 slots; inserting at 7
    // leaves only 8 − 7 = 1; nullopt replaces the list, so all 8 count; an index or list out of
    // range gives 0.
    const std::pair<CommandPlacement, std::size_t> cases[] = {
        {{3, 0}, 3},
        {{3, 4}, 3},
        {{3, 5}, 3},
        {{3, 7}, 1},
        {{3, std::nullopt}, 8},
        {{2, 0}, 8},
        {{2, 6}, 2},
        {{3, 8}, 0},
        {{3, -1}, 0},
        {{16, std::nullopt}, 0},
        {{-1, std::nullopt}, 0},
    };
    for (const auto& [placement, free] : cases) {
        EXPECT_EQ(freeCommandSlots(config, placement), free)
            << placement.list << " " << placement.insertAt.value_or(-1);
    }
}

TEST_F(CommandPlacementTest, InsertingMovesTheCommandsFromThereDown) {
    ASSERT_TRUE(placeCommands(config, {3, 1}, {typeA, pause}));
    const ActionList expected = [&] {
        // List 2 stays default, so it serves as the empty base for the expected list.
        ActionList l = config.lists[2];
        l[1] = typeA;
        l[2] = pause;
        // Two commands inserted at 1 move the used entry at 1 to 3 and the one at 4 to 6.
        l[3] = used;
        l[6] = used;
        l[10] = used;
        return l;
    }();
    EXPECT_EQ(list(), expected);
}

TEST_F(CommandPlacementTest, ReplacingClearsTheRestOfTheListInUse) {
    ASSERT_TRUE(placeCommands(config, {3, std::nullopt}, {typeA}));
    ActionList expected{};
    expected[0] = typeA;
    expected[10] = used;
    EXPECT_EQ(list(), expected);
}

TEST_F(CommandPlacementTest, WhatDoesNotFitChangesNothing) {
    const ButtonConfig before = config;
    // Four commands at 2 exceed the 3 free slots, nine exceed the 8 of a replacement, and index 8
    // lies outside the list in use.
    EXPECT_FALSE(placeCommands(config, {3, 2}, {typeA, pause, typeA, pause}));
    EXPECT_FALSE(placeCommands(config, {3, std::nullopt}, std::vector<Action>(9, typeA)));
    EXPECT_FALSE(placeCommands(config, {3, 8}, {typeA}));
    EXPECT_EQ(config, before);
    // Three fit exactly: the used entry at 4 moves down to 7, the last in-use entry.
    EXPECT_TRUE(placeCommands(config, {3, 2}, {typeA, pause, typeA}));
    EXPECT_EQ(list()[7], used);
}

}  // namespace
