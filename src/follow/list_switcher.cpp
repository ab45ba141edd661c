/*
 * Keeps the latest wished list and the time of the last send. want records a wish; due weighs it
 * against the device's list and MIN_GAP; sent starts a new gap.
 */
#include "follow/list_switcher.h"

ListSwitcher::Step ListSwitcher::want(int list, std::optional<int> deviceList,
                                      Clock::time_point now) {
    wanted_ = list;
    return due(deviceList, now);
}

ListSwitcher::Step ListSwitcher::due(std::optional<int> deviceList, Clock::time_point now) {
    if (!wanted_ || wanted_ == deviceList) {
        return {};
    }
    // Example: a send at 0 ms and a wish at 40 ms give Later at 100 ms.
    if (lastSent_ && now < *lastSent_ + MIN_GAP) {
        return {Step::Kind::Later, *wanted_, *lastSent_ + MIN_GAP};
    }
    return {Step::Kind::Send, *wanted_};
}

void ListSwitcher::sent(Clock::time_point now) {
    lastSent_ = now;
}
