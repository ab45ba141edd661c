/*
 * Runs a private X display for end-to-end tests: Xvfb as the server, openbox as the window
 * manager, and xdotool to raise windows. The constructor checks that the three tools are on the
 * path, starts the server, and then the window manager. A failure is kept in fault_ instead of
 * thrown, so tests can skip. openWindow gives a window a chosen instance, class and title, and
 * activate brings it to the front and waits until the server reports it active.
 */
#include "x_desktop.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {
using namespace std::chrono_literals;
// Split across MAP_ATTEMPTS in openWindow: 10 s / 5 = 2 s per mapping attempt.
constexpr auto START_DEADLINE = 10s;
constexpr int MAP_ATTEMPTS = 5;
// How often a condition on the X server is asked again while waiting for it.
constexpr auto ASK_AGAIN = 20ms;

// Interns with only_if_exists 0, so the atom is created when missing. xcb replies are malloc'd,
// hence std::free. A failed reply gives ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* c, const std::string& name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads the first 32-bit WINDOW value of a property.
std::uint32_t windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // The value length is in bytes, and fewer than 4 means no window, given as 0.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
        return 0;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}
}  // namespace

XDesktop::XDesktop() {
    // Stops at the first missing tool and names it in the fault.
    for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
        if (!onPath(program)) {
            fault_ = std::string(program) +
                     " is missing: the test needs Xvfb, openbox and xdotool "
                     "(scripts/install-deps.sh --x11-tests installs them)";
            return;
        }
    }
    // The window manager is only started once the server is up.
    if (startServer()) {
        startWindowManager();
    }
}

XDesktop::~XDesktop() {
    // The connection is closed before the server it talks to is ended.
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
    if (windowManager_) {
        windowManager_->endWith(SIGTERM, 5s);
    }
    if (server_) {
        server_->endWith(SIGTERM, 5s);
    }
}

// Asks every 20 ms. The deadline is checked only after the condition fails, so a condition already
// true returns at once.
bool XDesktop::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(ASK_AGAIN);
    }
    return true;
}

bool XDesktop::startServer() {
    // Xvfb picks a free display and writes its number to standard output.
    server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
        "Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    // -displayfd 1 makes Xvfb write its display number to standard output. The first newline means
    // the number is complete.
    const bool numbered = server_->waitForOutput(
        [](const std::string& out, const std::string&) { return out.find('\n') != out.npos; },
        START_DEADLINE);
    if (!numbered) {
        fault_ = "Xvfb did not start: " + server_->err();
        return false;
    }
    // For example, output "99\n" gives ":99".
    display_ = ":" + server_->out().substr(0, server_->out().find('\n'));
    connection_ = xcb_connect(display_.c_str(), nullptr);
    // xcb_connect returns a connection even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(connection_) != 0) {
        fault_ = "cannot connect to Xvfb on " + display_;
        return false;
    }
    // The root window of the first screen, which is the only one set up.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    return true;
}

bool XDesktop::startWindowManager() {
    // Sets DISPLAY in this process, so openbox and every later child, xdotool too, use this
    // display.
    setenv("DISPLAY", display_.c_str(), 1);
    windowManager_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"});
    // Ready once it has listed the windows it took in at start, the last thing it does then.
    const xcb_atom_t clientList = atomNamed(connection_, "_NET_CLIENT_LIST");
    // openbox is ready once the root window has a _NET_CLIENT_LIST property of any type. Zero
    // length is asked for because only the type matters.
    const auto ready = [&] {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, root_, clientList, XCB_ATOM_WINDOW, 0, 0),
                nullptr),
            &std::free);
        return reply && reply->type != XCB_ATOM_NONE;
    };
    if (!waitFor(ready)) {
        fault_ = "openbox did not start: " + windowManager_->err();
        return false;
    }
    return true;
}

xcb_window_t XDesktop::openWindow(const std::string& instance, const std::string& className,
                                  const std::string& title) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // WM_CLASS holds the instance and then the class, each ended by a NUL.
    const std::string wmClass = instance + '\0' + className + '\0';
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(wmClass.size()),
                        wmClass.data());
    // The title goes into _NET_WM_NAME as UTF-8.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window,
                        atomNamed(connection_, "_NET_WM_NAME"),
                        atomNamed(connection_, "UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(title.size()), title.data());
    // Managed once openbox has given it its frame. A window mapped while openbox is still
    // starting may be passed over: it is mapped again.
    const xcb_atom_t frame = atomNamed(connection_, "_NET_FRAME_EXTENTS");
    const auto framed = [&] {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, frame, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        return reply && xcb_get_property_value_length(reply.get()) > 0;
    };
    bool managed = false;
    // Unmaps and maps again on each attempt, then waits up to 2 s for the frame.
    for (int attempt = 0; attempt < MAP_ATTEMPTS && !managed; ++attempt) {
        xcb_unmap_window(connection_, window);
        xcb_map_window(connection_, window);
        xcb_flush(connection_);
        managed = waitFor(framed, START_DEADLINE / MAP_ATTEMPTS);
    }
    // Returns 0 when openbox never framed the window.
    return managed ? window : 0;
}

bool XDesktop::activate(xcb_window_t window) {
    // --sync makes xdotool wait for the activation. A nonzero exit, or no exit within the
    // deadline, fails.
    ChildProcess xdotool({"xdotool", "windowactivate", "--sync", std::to_string(window)});
    if (xdotool.finish(START_DEADLINE) != 0) {
        return false;
    }
    const xcb_atom_t active = atomNamed(connection_, "_NET_ACTIVE_WINDOW");
    // Then waits until the root's _NET_ACTIVE_WINDOW names the window, so the server itself agrees
    // before activate returns.
    return waitFor([&] { return windowProperty(connection_, root_, active) == window; });
}
