#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "device/device_effects.h"
#include "device/device_session.h"
#include "follow/follow_rules.h"
#include "follow/list_switcher.h"

// tapperctl follow: sends "cli=N;" as the window in front changes, one line on `out` per switch,
// and connects again when the device goes away, waiting longer each time up to MAX_BACKOFF.
// windowChanged and stop may be called from any thread; run returns once stop was called.
class FollowLoop {
  public:
    using Clock = ListSwitcher::Clock;
    // A device's session, or a failure (thrown) saying why there is none.
    using Connect = std::function<std::unique_ptr<DeviceSession>()>;
    static constexpr std::chrono::milliseconds FIRST_BACKOFF{250};
    static constexpr std::chrono::milliseconds MAX_BACKOFF{5000};

    FollowLoop(FollowRules rules, Connect connect, DeviceEffects& effects, std::ostream& out,
               std::ostream& err);

    void windowChanged(const ActiveWindow& window);
    void stop();
    void run();

  private:
    // Waits for stop, `until`, or (when `forWindow`) a new window; false once stopped.
    bool waitForWork(std::optional<Clock::time_point> until, bool forWindow);
    bool connect();
    void carryOut(ListSwitcher::Step step);
    // The list the device is on, as far as this program knows; nothing without a device.
    std::optional<int> deviceList() const;

    FollowRules rules_;
    Connect connect_;
    DeviceEffects& effects_;
    std::ostream& out_;
    std::ostream& err_;
    ListSwitcher switcher_;
    std::unique_ptr<DeviceSession> session_;
    std::chrono::milliseconds backoff_ = FIRST_BACKOFF;
    std::string lastFailure_;
    std::optional<Clock::time_point> laterAt_;
    std::optional<ActiveWindow> shown_;  // the window the last wish came from

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<ActiveWindow> newWindow_;
    bool stopped_ = false;
};
