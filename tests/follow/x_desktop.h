#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "child_process.h"

// An X server of the test's own (Xvfb) with a window manager (openbox), and plain windows on it
// that differ only in WM_CLASS and title.
class XDesktop {
  public:
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Empty when the desktop runs; else what is missing.
    const std::string& fault() const { return fault_; }
    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

    // A mapped window, once the window manager has taken it in; 0 when it did not.
    xcb_window_t openWindow(const std::string& instance, const std::string& className,
                            const std::string& title);
    // Brings the window to the front as a user would, through xdotool; true once it is there.
    bool activate(xcb_window_t window);

  private:
    bool startServer();
    bool startWindowManager();
    bool waitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds within = std::chrono::seconds(10));

    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::string display_;
    std::string fault_;
};
