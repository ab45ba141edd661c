#include <gtest/gtest.h>

#include "keycodes/code_table_titles.h"
#include "keycodes/key_probing_texts.h"
#include "keycodes/keyboard_layout_choice.h"

TEST(KeyboardLayoutChoice, ComboEntryFollowsTheLayoutWithHigherValuesOnTheLast) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 2}};
    for (const auto& [layout, entry] : cases) {
        EXPECT_EQ(layoutComboIndex(static_cast<std::uint8_t>(layout)), entry) << layout;
    }
}

TEST(KeyboardLayoutChoice, ChoosingALayoutSetsItAndAnnouncesItsName) {
    for (int index = 0; index < 3; ++index) {
        ButtonConfig config;
        config.keyboardLayout = 7;
        const auto text = chooseKeyboardLayout(config, index);
        ASSERT_TRUE(text);
        EXPECT_EQ(config.keyboardLayout, index);
        EXPECT_EQ(*text, "Keyboard layout changed to: " +
                             std::string(keyboardLayoutNames[static_cast<std::size_t>(index)]) +
                             ". Please save to button mem for temporary or to flash for permanent "
                             "change.");
    }
}

TEST(KeyboardLayoutChoice, NoLayoutEntryChangesNothing) {
    for (int index : {-1, 3}) {
        ButtonConfig config;
        config.keyboardLayout = 1;
        EXPECT_FALSE(chooseKeyboardLayout(config, index));
        EXPECT_EQ(config.keyboardLayout, 1);
    }
}

TEST(MousePositionText, TwoLinesPartedByCrLf) {
    EXPECT_EQ(mousePositionText(12, -3), "Mouse X: 12\r\nMouse Y: -3");
}
