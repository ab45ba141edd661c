#pragma once

#include <QPointer>

#include <functional>
#include <utility>

// A window made the first time it is asked for. Most sessions open few of the secondary
// windows, and each one made at start costs start-up time and memory.
template <typename Window>
class WindowOnDemand {
  public:
    WindowOnDemand() = default;
    // A window that exists already, or none.
    WindowOnDemand(Window* existing) : window_(existing) {}  // NOLINT(google-explicit-constructor)
    explicit WindowOnDemand(std::function<Window*()> make) : make_(std::move(make)) {}

    bool available() const { return window_ != nullptr || static_cast<bool>(make_); }
    // Makes the window if it is not made yet; null when there is none.
    Window* get() {
        if (window_ == nullptr && make_) {
            window_ = make_();
        }
        return window_.data();
    }
    Window* made() const { return window_.data(); }

  private:
    std::function<Window*()> make_;
    // A window that was taken down is made again when next asked for.
    QPointer<Window> window_;
};
