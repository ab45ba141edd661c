#include "keycodes/qt/keyboard_hook.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include "key_events.h"

namespace {

class KeyboardHookTest : public ::testing::Test {
  protected:
    KeyboardHookTest() {
        hook.onKey = [this](TKeyboardHook& h) { events.push_back(*h.lastEvent); };
        edit.show();
    }
    ~KeyboardHookTest() override {
        hook.listening = false;
        hook.onKey = nullptr;
        hook.stopHook();
    }

    TKeyboardHook& hook = keyboardHook();
    std::vector<KeyHookEvent> events;
    QLineEdit edit;
};

TEST_F(KeyboardHookTest, StartsOnceAndStopsOnce) {
    EXPECT_FALSE(hook.isHookInstalled());
    EXPECT_TRUE(hook.startHook());
    EXPECT_TRUE(hook.startHook());
    EXPECT_TRUE(hook.isHookInstalled());
    EXPECT_TRUE(hook.stopHook());
    EXPECT_FALSE(hook.isHookInstalled());
    EXPECT_FALSE(hook.stopHook());
}

TEST_F(KeyboardHookTest, ReportsScanCodeExtendedAndUpWhileListening) {
    ASSERT_TRUE(hook.startHook());
    hook.listening = true;
    pressKey(edit, 97);  // right Ctrl
    releaseKey(edit, 97);
    pressKey(edit, EVDEV_RIGHTALT);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].scanCode, 0x1Du);
    EXPECT_TRUE(events[0].extended);
    EXPECT_FALSE(events[0].keyUp);
    EXPECT_TRUE(events[1].keyUp);
    EXPECT_EQ(scanCodeWord(events[2]), 0x021D);
    ASSERT_TRUE(hook.lastEvent);
    EXPECT_EQ(scanCodeWord(*hook.lastEvent), 0x021D);
}

TEST_F(KeyboardHookTest, NothingReachesOnKeyWhileNotListening) {
    ASSERT_TRUE(hook.startHook());
    pressKey(edit, EVDEV_A);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(hook.lastEvent);
}

TEST_F(KeyboardHookTest, StoppingForgetsTheLastEventAndHearsNothingMore) {
    ASSERT_TRUE(hook.startHook());
    hook.listening = true;
    pressKey(edit, EVDEV_A);
    ASSERT_TRUE(hook.lastEvent);
    hook.stopHook();
    EXPECT_FALSE(hook.lastEvent);
    pressKey(edit, EVDEV_B);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(KeyboardHookTest, TheFocusedWidgetStillGetsTheKey) {
    ASSERT_TRUE(hook.startHook());
    hook.listening = true;
    edit.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, EVDEV_A + 8, 0, 0, "a");
    QCoreApplication::sendEvent(edit.windowHandle(), &press);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(edit.text(), "a");
}

}  // namespace
