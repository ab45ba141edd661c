/*
 * Gives no source, with the reason OtherSystem, on systems that are neither X11 nor Windows.
 */
#include "follow/active_window_source.h"

ActiveWindowSupport makeActiveWindowSource() {
    return {nullptr, FollowUnavailable::OtherSystem};
}
