/*
 * Checks copyCapturedKeys, which turns captured usages into keyboard codes and writes them into
 * the data words 1 to 3 of commands in one list, starting at a given cell. Writing moves on to
 * data 1 of the next command after data 3 and stops after the last command in use. The result
 * reports the cell after the last written word and the number of words written, or is empty when
 * the cell names no command in use.
 */
#include <gtest/gtest.h>

#include "keycodes/key_copy.h"

namespace {

using Captured = std::array<std::uint16_t, 7>;
// Left Ctrl, A and the release of all keys; copied, they become 0x2000, 0x4004 and 0x8000.
const Captured ctrlA = {0xE0, 0x04, 0x8000, 0, 0, 0, 0};

class KeyCopyTest : public ::testing::Test {
  protected:
    KeyCopyTest() { config.resetConfig(); }
    const Action& command(int i) const { return config.lists[list][static_cast<std::size_t>(i)]; }

    ButtonConfig config;
    static constexpr int list = 3;
};

TEST_F(KeyCopyTest, FromData1OfAnEmptyCommandMakesOneKeyboardCommand) {
    const auto end = copyCapturedKeys(config, list, {2, 1}, ctrlA);
    ASSERT_TRUE(end);
    EXPECT_EQ(command(2), (Action{CMD_KEYBOARD, {0x2000, 0x4004, 0x8000}}));
    EXPECT_EQ(end->next.command, 3);
    EXPECT_EQ(end->next.column, 1);
    EXPECT_EQ(end->wordsWritten, 3);
    EXPECT_EQ(command(3), Action{});
}

TEST_F(KeyCopyTest, FromData3GoesOnWithData1OfTheNextCommand) {
    // Starting at data 3 puts 0x2000 there and continues with data 1 and 2 of command 1; the next
    // cell is command 1, data 3.
    const auto end = copyCapturedKeys(config, list, {0, 3}, ctrlA);
    ASSERT_TRUE(end);
    EXPECT_EQ(command(0), (Action{CMD_KEYBOARD, {0, 0, 0x2000}}));
    EXPECT_EQ(command(1), (Action{CMD_KEYBOARD, {0x4004, 0x8000, 0}}));
    EXPECT_EQ(end->next.command, 1);
    EXPECT_EQ(end->next.column, 3);
}

TEST_F(KeyCopyTest, StopsAfterDataThreeOfTheLastCommandInUse) {
    config.ACTION_COUNT = 5;
    // With five commands in use only data 3 of command 4 is written; the rest of the capture is
    // dropped, and the next column is 4, past the data words.
    const auto end = copyCapturedKeys(config, list, {4, 3}, ctrlA);
    ASSERT_TRUE(end);
    EXPECT_EQ(command(4), (Action{CMD_KEYBOARD, {0, 0, 0x2000}}));
    EXPECT_EQ(command(5), Action{});
    EXPECT_EQ(end->next.command, 4);
    EXPECT_EQ(end->next.column, 4);
    EXPECT_EQ(end->wordsWritten, 1);
}

TEST_F(KeyCopyTest, ColumnsOutsideTheDataWordsStartAtData1) {
    for (int column : {0, 4}) {
        config.resetConfig();
        ASSERT_TRUE(copyCapturedKeys(config, list, {1, column}, ctrlA));
        EXPECT_EQ(command(1), (Action{CMD_KEYBOARD, {0x2000, 0x4004, 0x8000}})) << column;
    }
}

TEST_F(KeyCopyTest, KeepsTheOtherWordsAndSkipsEmptySlots) {
    config.lists[list][0] = Action{CMD_DELAY_MS, {7, 8, 9}};
    // The empty first slot is skipped, data 1 and data 3 keep their words, and the command type
    // becomes CMD_KEYBOARD.
    const auto end = copyCapturedKeys(config, list, {0, 2}, {0, 0xE6, 0, 0, 0, 0, 0});
    ASSERT_TRUE(end);
    EXPECT_EQ(command(0), (Action{CMD_KEYBOARD, {7, 0x2006, 9}}));
    EXPECT_EQ(end->next.column, 3);
}

TEST_F(KeyCopyTest, NothingCapturedChangesNothing) {
    // With nothing written the command type is not set either, and the next cell stays where it
    // started.
    const auto end = copyCapturedKeys(config, list, {0, 2}, Captured{});
    ASSERT_TRUE(end);
    EXPECT_EQ(command(0), Action{});
    EXPECT_EQ(end->next.column, 2);
    EXPECT_EQ(end->wordsWritten, 0);
}

TEST_F(KeyCopyTest, NoCommandInUseIsNoTarget) {
    config.ACTION_COUNT = 4;
    const ButtonConfig before = config;
    // A command of -1 or ACTION_COUNT and a list of -1 or ACTLIST_COUNT_MAX are each refused, and
    // no list is touched.
    for (const auto& [l, cmd] : {std::pair{list, -1}, {list, 4}, {-1, 0}, {ACTLIST_COUNT_MAX, 0}}) {
        EXPECT_FALSE(copyCapturedKeys(config, l, {cmd, 1}, ctrlA)) << l << " " << cmd;
    }
    EXPECT_EQ(config.lists, before.lists);
}

}  // namespace
