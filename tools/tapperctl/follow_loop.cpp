/*
 * Tracks the window in front and keeps the device on the list its rules pick. Other threads post
 * the newest window through windowChanged, or end the loop through stop; both work under mutex_
 * and wake changed_. run takes each posted window and asks switchTarget for its list. switcher_
 * then decides whether to send now, later or not at all, and carryOut sends over session_. Only
 * the newest window counts, since a newer post replaces one not yet taken. Without a session, run
 * calls connect again after backoff_.
 */
#include "follow_loop.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "device/device_protocol.h"

FollowLoop::FollowLoop(FollowRules rules, Connect connect, DeviceEffects& effects,
                       std::ostream& out, std::ostream& err)
    : rules_(std::move(rules)),
      connect_(std::move(connect)),
      effects_(effects),
      out_(out),
      err_(err) {}

// Overwrites a window run has not taken yet, so a burst of changes collapses to the last one.
void FollowLoop::windowChanged(const ActiveWindow& window) {
    std::lock_guard lock(mutex_);
    newWindow_ = window;
    changed_.notify_all();
}

void FollowLoop::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
}

// run passes forWindow false while waiting to reconnect: a new window is kept but does not cut
// that pause short, and only stop does.
bool FollowLoop::waitForWork(std::optional<Clock::time_point> until, bool forWindow) {
    std::unique_lock lock(mutex_);
    const auto ready = [this, forWindow] {
        return stopped_ || (forWindow && newWindow_.has_value());
    };
    if (until) {
        changed_.wait_until(lock, *until, ready);
    } else {
        changed_.wait(lock, ready);
    }
    return !stopped_;
}

// On success, backoff_ and lastFailure_ are reset, so the next outage starts again at
// FIRST_BACKOFF and its first error is shown.
bool FollowLoop::connect() {
    try {
        session_ = connect_();
        err_ << "tapperctl: following on " << session_->portName() << '\n' << std::flush;
        backoff_ = FIRST_BACKOFF;
        lastFailure_.clear();
        return true;
    } catch (const std::exception& e) {
        // Said once, not at every try.
        if (lastFailure_ != e.what()) {
            lastFailure_ = e.what();
            err_ << "tapperctl: " << lastFailure_ << "; trying again\n" << std::flush;
        }
        return false;
    }
}

std::optional<int> FollowLoop::deviceList() const {
    return session_ ? session_->currentList() : std::nullopt;
}

void FollowLoop::carryOut(ListSwitcher::Step step) {
    // Cleared first so that only a Later step leaves a deadline; without one, run waits with no
    // timeout for a window or stop.
    laterAt_.reset();
    if (step.kind == ListSwitcher::Step::Kind::Later) {
        laterAt_ = step.at;
        return;
    }
    if (step.kind != ListSwitcher::Step::Kind::Send || !session_) {
        return;
    }
    DeviceProtocol protocol(*session_, effects_);
    const ProtocolOutcome sent = protocol.SendCLI_CMD(static_cast<std::uint8_t>(step.list));
    if (!sent.ok()) {
        err_ << "tapperctl: the device on " << session_->portName() << " went away: " << sent.reason
             << "; waiting for it\n"
             << std::flush;
        // Dropping the session makes run connect again on its next turn; switcher_.sent is not
        // called for this step.
        session_.reset();
        return;
    }
    effects_.showStatus(sent.status);
    switcher_.sent(Clock::now());
    if (shown_) {
        out_ << followStatusText(rules_, followTarget(rules_, *shown_), *shown_) << '\n'
             << std::flush;
    }
}

void FollowLoop::run() {
    for (;;) {
        if (!session_ && !connect()) {
            // Each failed try doubles the pause up to the cap: 250, 500, 1000, 2000, 4000, then
            // 5000 ms from there on.
            if (!waitForWork(Clock::now() + backoff_, false)) {
                return;
            }
            backoff_ = std::min(backoff_ * 2, MAX_BACKOFF);
            continue;
        }
        std::optional<ActiveWindow> window;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) {
                return;
            }
            // Taking the window and leaving nullopt keeps the same window from being handled
            // twice.
            window = std::exchange(newWindow_, std::nullopt);
        }
        if (window) {
            // A window that no rule matches leaves shown_ and the device's list as they are.
            if (const auto target = switchTarget(rules_, *window)) {
                shown_ = *window;
                carryOut(switcher_.want(target->list, deviceList(), Clock::now()));
            }
        } else {
            carryOut(switcher_.due(deviceList(), Clock::now()));
        }
        // When carryOut lost the session, the loop goes straight back to connect instead of
        // waiting here.
        if (session_ && !waitForWork(laterAt_, true)) {
            return;
        }
    }
}
