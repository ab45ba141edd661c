#include "follow/list_switcher.h"

ListSwitcher::Step ListSwitcher::want(int list, Clock::time_point now) {
    wanted_ = list;
    return due(now);
}

ListSwitcher::Step ListSwitcher::due(Clock::time_point now) {
    if (!wanted_ || wanted_ == deviceList_) {
        return {};
    }
    if (lastSent_ && now < *lastSent_ + MIN_GAP) {
        return {Step::Kind::Later, *wanted_, *lastSent_ + MIN_GAP};
    }
    return {Step::Kind::Send, *wanted_};
}

void ListSwitcher::sent(int list, Clock::time_point now) {
    deviceList_ = list;
    lastSent_ = now;
}

void ListSwitcher::forgetDevice() {
    deviceList_.reset();
}
