#include <windows.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <array>

#include "keycodes/qt/keyboard_hook.h"

// The system's low-level hook, fed by SendInput as the keyboard driver feeds it. The system calls
// the hook while the thread that installed it takes its messages, as the event loop does.
namespace {

struct SentKey {
    WORD scanCode;
    bool extended;
    bool up;
    DWORD time;
};

void send(const SentKey& key) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = key.scanCode;
    input.ki.dwFlags = KEYEVENTF_SCANCODE | (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) |
                       (key.up ? KEYEVENTF_KEYUP : 0);
    input.ki.time = key.time;
    ASSERT_EQ(SendInput(1, &input, sizeof(input)), 1u);
}

class WinKeyboardHook : public testing::Test {
  protected:
    WinKeyboardHook() {
        hook.onKey = [this](TKeyboardHook& h) { events.push_back(*h.lastEvent); };
    }
    ~WinKeyboardHook() override {
        hook.listening = false;
        hook.onKey = nullptr;
        hook.stopHook();
    }
    // Takes messages until `count` events have come or five seconds have passed.
    void receive(std::size_t count) {
        const QDeadlineTimer deadline(5000);
        while (events.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }

    TKeyboardHook& hook = keyboardHook();
    std::vector<KeyHookEvent> events;
};

TEST_F(WinKeyboardHook, ReportsEachKeyWithScanCodeExtendedUpAndTime) {
    // a, right Ctrl (E0 1D), F5: down and up.
    constexpr std::array keys = {
        SentKey{0x1E, false, false, 1000}, SentKey{0x1E, false, true, 1010},
        SentKey{0x1D, true, false, 1020},  SentKey{0x1D, true, true, 1030},
        SentKey{0x3F, false, false, 1040}, SentKey{0x3F, false, true, 1050},
    };
    ASSERT_TRUE(hook.startHook());
    hook.listening = true;
    for (const SentKey& key : keys) {
        send(key);
    }
    receive(keys.size());
    ASSERT_EQ(events.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].scanCode, keys[i].scanCode);
        EXPECT_EQ(events[i].extended, keys[i].extended);
        EXPECT_EQ(events[i].keyUp, keys[i].up);
        EXPECT_EQ(events[i].time, keys[i].time);
    }
}

TEST_F(WinKeyboardHook, NothingReachesOnKeyWhileNotListening) {
    ASSERT_TRUE(hook.startHook());
    send({0x1E, false, false, 2000});
    send({0x1E, false, true, 2010});
    hook.listening = true;
    send({0x30, false, false, 2020});
    receive(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].scanCode, 0x30u);
}

}  // namespace
