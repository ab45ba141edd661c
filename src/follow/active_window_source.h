#pragma once

#include <functional>
#include <memory>
#include <string>

#include "follow/active_window.h"

// Tells of each change of the window in front, and of a new title of it, as the desktop reports
// it: no polling. The listener runs on a thread of the source's own; `stop` (and the
// destructor) return once it has run for the last time.
class ActiveWindowSource {
  public:
    using Listener = std::function<void(const ActiveWindow&)>;

    virtual ~ActiveWindowSource() = default;
    // Reports the window in front at once, then each change.
    virtual void start(Listener listener) = 0;
    virtual void stop() = 0;
};

// Why there is no source; each front end words it in its own language.
enum class FollowUnavailable {
    Available,
    Wayland,        // Wayland tells no other program which window is in front
    NoDisplay,      // DISPLAY is not set
    DisplayFailed,  // the X display could not be opened
    OtherSystem,    // neither X11 nor Windows
};

// The platform's source, or why there is none.
struct ActiveWindowSupport {
    std::unique_ptr<ActiveWindowSource> source;
    FollowUnavailable unavailable = FollowUnavailable::Available;
};
ActiveWindowSupport makeActiveWindowSource();

// The reason in English, for tapperctl and the log.
std::string unavailableText(FollowUnavailable reason);
