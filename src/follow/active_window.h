#pragma once

#include <string>

// The window in front as the desktop describes it. On X11 `instance` and `className` are the two
// parts of WM_CLASS; on Windows both hold the executable's name without ".exe".
struct ActiveWindow {
    std::string instance;
    std::string className;
    std::string title;
    // One of this program's own windows: the user comes to edit, not to type.
    bool ownProcess = false;

    bool operator==(const ActiveWindow&) const = default;
    // The name a user knows the application by: the instance, else the class.
    const std::string& appName() const { return instance.empty() ? className : instance; }
};
