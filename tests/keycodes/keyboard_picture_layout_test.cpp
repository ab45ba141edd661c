#include <gtest/gtest.h>

#include <set>

#include "keycodes/key_code_lookup.h"
#include "keycodes/keyboard_picture_layout.h"

TEST(KeyboardPictureLayout, HoldsTheHundredAndFiveKeysOfTheRawTable) {
    std::set<std::uint16_t> usages;
    for (const KeyCap& key : keyboardPictureKeys) {
        usages.insert(key.usage);
        EXPECT_NE(findHidEntryByKeyboardCode(hidUsageToKeyboardCode(key.usage)), nullptr)
            << key.label;
    }
    EXPECT_EQ(usages.size(), 105u);
}

TEST(KeyboardPictureLayout, KeysLieInsideThePictureAndOnlyTheRectanglesOfOneKeyOverlap) {
    for (std::size_t i = 0; i < keyboardPictureKeys.size(); ++i) {
        const KeyCap& a = keyboardPictureKeys[i];
        EXPECT_LE(a.x + a.width, keyboardPictureWidth) << a.label;
        EXPECT_LE(a.y + a.height, keyboardPictureHeight) << a.label;
        for (std::size_t j = i + 1; j < keyboardPictureKeys.size(); ++j) {
            const KeyCap& b = keyboardPictureKeys[j];
            const bool apart = a.usage == b.usage || a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.label << " / " << b.label;
        }
    }
}
