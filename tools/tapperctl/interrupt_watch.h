#pragma once

#include <functional>
#include <memory>

// Runs `onInterrupt` (on a thread of its own) when the user presses Ctrl+C or the program is
// asked to end, for as long as the watch lives; the default handling returns afterwards.
class InterruptWatch {
  public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

  private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};
