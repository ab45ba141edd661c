#pragma once

#include <chrono>
#include <optional>

// Decides when "cli=N;" goes to the device: never for the list the device is on (as far as the
// program knows, whoever switched it), and never sooner than MIN_GAP after the last one sent
// here. The time and the device's list are handed in, so that the decision is tested without
// waiting.
class ListSwitcher {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds MIN_GAP{100};

    struct Step {
        enum class Kind { Nothing, Send, Later };
        Kind kind = Kind::Nothing;
        int list = 0;
        Clock::time_point at{};  // Later: ask again with `due` then

        bool operator==(const Step&) const = default;
    };

    // The list the window in front wants now; `deviceList` is the device's, nothing when unknown.
    Step want(int list, std::optional<int> deviceList, Clock::time_point now);
    // Asked again once a Later step's time has come; the latest wish counts.
    Step due(std::optional<int> deviceList, Clock::time_point now);
    // The device took the list of a Send step.
    void sent(Clock::time_point now);

  private:
    std::optional<int> wanted_;
    std::optional<Clock::time_point> lastSent_;
};
