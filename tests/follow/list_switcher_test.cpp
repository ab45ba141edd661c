/*
 * Tests ListSwitcher, which decides when to send a list to the device. want takes a new wish and
 * answers Send, Later with a due time, or nothing; due checks a wish still pending. The front end
 * must call sent after each send it makes, which starts the 100 ms gap and marks the list as sent.
 * The Driver plays that front end and keeps the device's list as the session would know it.
 */
#include "follow/list_switcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {
using namespace std::chrono_literals;
using Kind = ListSwitcher::Step::Kind;
using Step = ListSwitcher::Step;

// A fixed time base, so every step falls at a known time.
const ListSwitcher::Clock::time_point T0{1000s};

// Sends what the switcher says to send, as a front end does, and records it; `device` is the
// device's list as the session knows it.
struct Driver {
    ListSwitcher switcher;
    std::optional<int> device;
    std::vector<int> sent;

    Step want(int list, std::chrono::milliseconds at) {
        return apply(switcher.want(list, device, T0 + at), at);
    }
    Step due(std::chrono::milliseconds at) { return apply(switcher.due(device, T0 + at), at); }
    // Only a Send step is recorded. Later and empty steps change neither the device nor the sent
    // list.
    Step apply(Step step, std::chrono::milliseconds at) {
        if (step.kind == Kind::Send) {
            switcher.sent(T0 + at);
            device = step.list;
            sent.push_back(step.list);
        }
        return step;
    }
};

TEST(ListSwitcher, NeverSendsTheSameListTwiceInARow) {
    Driver d;
    EXPECT_EQ(d.want(3, 0ms), (Step{Kind::Send, 3}));
    // The device is already on 3, so an empty step is returned.
    EXPECT_EQ(d.want(3, 500ms), Step{});
    EXPECT_EQ(d.want(5, 1000ms), (Step{Kind::Send, 5}));
    EXPECT_EQ(d.want(5, 2000ms), Step{});
    EXPECT_EQ(d.want(3, 3000ms), (Step{Kind::Send, 3}));
    EXPECT_EQ(d.sent, (std::vector<int>{3, 5, 3}));
}

TEST(ListSwitcher, KeepsAGapOf100msAndThenSendsOnlyTheLatestWish) {
    Driver d;
    d.want(1, 0ms);
    // 30 ms after the send at 0 lies inside the gap, so the wish is due at 0 + 100 ms.
    EXPECT_EQ(d.want(2, 30ms), (Step{Kind::Later, 2, T0 + 100ms}));
    // The newer wish replaces the older one. The due time still counts from the last send.
    EXPECT_EQ(d.want(4, 60ms), (Step{Kind::Later, 4, T0 + 100ms}));
    EXPECT_EQ(d.due(99ms), (Step{Kind::Later, 4, T0 + 100ms}));
    EXPECT_EQ(d.due(100ms), (Step{Kind::Send, 4}));
    // The wish was sent, so nothing more is due.
    EXPECT_EQ(d.due(250ms), Step{});
    EXPECT_EQ(d.sent, (std::vector<int>{1, 4}));
}

TEST(ListSwitcher, AWishBackToTheDevicesListWithinTheGapSendsNothing) {
    Driver d;
    d.want(1, 0ms);
    d.want(2, 20ms);
    // The device is already on 1, so the pending wish falls away and nothing is sent at 100 ms.
    d.want(1, 40ms);
    EXPECT_EQ(d.due(100ms), Step{});
    EXPECT_EQ(d.sent, (std::vector<int>{1}));
}

TEST(ListSwitcher, AFailedSendIsTriedAgainAndANewDeviceGetsTheListOnceMore) {
    Driver d;
    d.want(2, 0ms);
    // The front end could not send: nothing is recorded, so the same wish is still due.
    EXPECT_EQ(d.switcher.want(6, d.device, T0 + 200ms), (Step{Kind::Send, 6}));
    // Nothing was recorded as sent, so the same wish is still due.
    EXPECT_EQ(d.due(300ms), (Step{Kind::Send, 6}));
    // An unknown device list, as after a new device, makes the last list go out again.
    d.device.reset();
    EXPECT_EQ(d.due(400ms), (Step{Kind::Send, 6}));
    EXPECT_EQ(d.sent, (std::vector<int>{2, 6, 6}));
}

// The list was switched by hand (the editor's list number, the terminal) in between.
TEST(ListSwitcher, AListSwitchedByAnyoneElseCountsAsTheDevicesList) {
    struct Case {
        const char* what;
        std::optional<int> switchedTo;
        int wish;
        Step expected;
    };
    const Case cases[] = {
        {"away from the wish: the wish goes again", 6, 3, {Kind::Send, 3}},
        {"to the wish: nothing to send", 5, 5, {}},
        {"to an unknown list: the wish goes again", std::nullopt, 3, {Kind::Send, 3}},
    };
    for (const Case& c : cases) {
        Driver d;
        d.want(3, 0ms);
        // The device's list changes outside the switcher between the two wishes.
        d.device = c.switchedTo;
        EXPECT_EQ(d.want(c.wish, 1000ms), c.expected) << c.what;
    }
}

TEST(ListSwitcher, NothingIsDueBeforeAnyWish) {
    ListSwitcher switcher;
    EXPECT_EQ(switcher.due(std::nullopt, T0), Step{});
}

}  // namespace
