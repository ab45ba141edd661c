/*
 * Words each reason in English for tapperctl and the log. Available gives an empty text.
 */
#include "follow/active_window_source.h"

std::string unavailableText(FollowUnavailable reason) {
    switch (reason) {
        case FollowUnavailable::Available:
            return {};
        case FollowUnavailable::Wayland:
            return "this desktop runs on Wayland, which tells no other program which window is "
                   "in front; following works in an X11 session and on Windows";
        case FollowUnavailable::NoDisplay:
            return "there is no X display (DISPLAY is not set)";
        case FollowUnavailable::DisplayFailed:
            return "the X display cannot be opened";
        case FollowUnavailable::OtherSystem:
            return "this system does not tell which window is in front";
    }
    // Reached only for a value that is none of the enumerators, such as one cast from an integer;
    // that value also gives an empty text.
    return {};
}
