#pragma once

#include <chrono>
#include <optional>

// Decides when "cli=N;" goes to the device: never for the list it was last sent, and never
// sooner than MIN_GAP after the last one. The time is handed in, so that the decision is tested
// without waiting.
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

    // The list the window in front wants now.
    Step want(int list, Clock::time_point now);
    // Asked again once a Later step's time has come; the latest wish counts.
    Step due(Clock::time_point now);
    // The device took "cli=`list`;".
    void sent(int list, Clock::time_point now);
    // A new connection: the device's list is unknown, so the next wish is sent whatever it is.
    void forgetDevice();

    std::optional<int> deviceList() const { return deviceList_; }

  private:
    std::optional<int> wanted_;
    std::optional<int> deviceList_;
    std::optional<Clock::time_point> lastSent_;
};
