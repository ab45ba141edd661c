// The window in front on X11: the window manager keeps it in the root window's
// _NET_ACTIVE_WINDOW, and the X server tells every change of it as a property event.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

#include "follow/active_window_source.h"

namespace {
// Atom ids are looked up once by the constructor. An id stays XCB_ATOM_NONE when the server gives
// no reply.
struct Atoms {
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t wmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t wmPid = XCB_ATOM_NONE;
};

xcb_atom_t atomNamed(xcb_connection_t* c, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property's bytes; empty when the window or the property is gone.
std::string property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    // At most 1024 32-bit words, that is 4096 bytes, are fetched; a longer property is cut there.
    constexpr std::uint32_t MAX_WORDS = 1024;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, MAX_WORDS);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    // A null reply means an error, such as a window that is already gone.
    if (!reply) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::uint32_t firstWord(const std::string& bytes) {
    std::uint32_t word = 0;
    // A value shorter than 4 bytes gives 0, which is XCB_WINDOW_NONE when the value is read as a
    // window.
    if (bytes.size() >= sizeof word) {
        std::memcpy(&word, bytes.data(), sizeof word);
    }
    return word;
}

class X11ActiveWindowSource : public ActiveWindowSource {
  public:
    explicit X11ActiveWindowSource(xcb_connection_t* connection) : c_(connection) {
        // Only the first screen's root window is used.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        atoms_ = {atomNamed(c_, "_NET_ACTIVE_WINDOW"), atomNamed(c_, "_NET_WM_NAME"),
                  atomNamed(c_, "UTF8_STRING"), atomNamed(c_, "_NET_WM_PID")};
    }
    ~X11ActiveWindowSource() override {
        stop();
        xcb_disconnect(c_);
    }

    void start(Listener listener) override {
        stop();
        // The pipe lets `stop` wake the thread out of poll. When the pipe can't be made, no thread
        // starts: nothing is reported and `stop` does nothing.
        if (pipe(wake_.data()) != 0) {
            return;
        }
        listener_ = std::move(listener);
        // Watching the root brings a property event whenever the window manager changes
        // _NET_ACTIVE_WINDOW.
        watch(root_);
        thread_ = std::thread([this] { run(); });
    }

    void stop() override {
        if (!thread_.joinable()) {
            return;
        }
        const char byte = 0;
        // The byte wakes poll through its second descriptor, and `run` then returns.
        [[maybe_unused]] const ssize_t written = write(wake_[1], &byte, 1);
        thread_.join();
        // The pipe is closed only after the join, so the thread never polls a closed descriptor.
        close(wake_[0]);
        close(wake_[1]);
    }

  private:
    void watch(xcb_window_t window) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    void unwatch(xcb_window_t window) {
        const std::uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
        // There is no flush here. The request goes out with the next requests `refresh` makes,
        // since waiting for their replies sends what is queued.
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
    }

    void run() {
        // Reports the front window at once, before any event.
        refresh();
        std::array<pollfd, 2> fds{pollfd{xcb_get_file_descriptor(c_), POLLIN, 0},
                                  pollfd{wake_[0], POLLIN, 0}};
        for (;;) {
            // Events xcb has already read into its queue are handled before polling, since poll on
            // the socket would not wake for them.
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                handle(event);
                std::free(event);
            }
            // The loop ends on a broken connection, a failed poll or the wake byte from `stop`.
            if (xcb_connection_has_error(c_) != 0 || poll(fds.data(), fds.size(), -1) < 0 ||
                (fds[1].revents & POLLIN) != 0) {
                return;
            }
        }
    }

    void handle(const xcb_generic_event_t* event) {
        // The top bit marks events sent by another client with SendEvent; masking it off handles
        // those the same way.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
            return;
        }
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const bool activeChanged = change->window == root_ && change->atom == atoms_.activeWindow;
        // A title or class change matters only for the watched front window. The root is left out
        // because it is watched for its own property.
        const bool describedAnew =
            change->window == watched_ && change->window != root_ &&
            (change->atom == atoms_.wmName || change->atom == XCB_ATOM_WM_NAME ||
             change->atom == XCB_ATOM_WM_CLASS);
        if (activeChanged || describedAnew) {
            refresh();
        }
    }

    void refresh() {
        const xcb_window_t active = firstWord(property(c_, root_, atoms_.activeWindow));
        // Moves the property watch from the old front window to the new one, so its title changes
        // arrive.
        if (active != watched_) {
            if (watched_ != XCB_WINDOW_NONE) {
                unwatch(watched_);
            }
            watched_ = active;
            if (active != XCB_WINDOW_NONE) {
                watch(active);
            }
        }
        const ActiveWindow window = describe(active);
        // The same dedupe as the Windows source: the first result always goes out, later ones only
        // when they differ.
        if (!reported_ || window != last_) {
            reported_ = true;
            last_ = window;
            listener_(window);
        }
    }

    ActiveWindow describe(xcb_window_t window) {
        if (window == XCB_WINDOW_NONE) {
            return {};
        }
        // WM_CLASS is two texts, each ending in a 0 byte: the instance, then the class.
        const std::string wmClass = property(c_, window, XCB_ATOM_WM_CLASS);
        const std::size_t split = wmClass.find('\0');
        ActiveWindow described;
        described.instance = wmClass.substr(0, split);
        // Without a 0 byte the whole value is the instance and the class stays empty. For example,
        // "xterm\0XTerm\0" gives the instance "xterm" and the class "XTerm".
        if (split != std::string::npos) {
            const std::string rest = wmClass.substr(split + 1);
            described.className = rest.substr(0, rest.find('\0'));
        }
        // _NET_WM_NAME (UTF-8) comes first; the older WM_NAME is used only when it is empty or
        // absent.
        described.title = property(c_, window, atoms_.wmName);
        if (described.title.empty()) {
            described.title = property(c_, window, XCB_ATOM_WM_NAME);
        }
        const std::string pid = property(c_, window, atoms_.wmPid);
        // A window with no _NET_WM_PID never counts as this program's own.
        described.ownProcess =
            !pid.empty() && firstWord(pid) == static_cast<std::uint32_t>(getpid());
        return described;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    Atoms atoms_;
    std::array<int, 2> wake_{-1, -1};
    std::thread thread_;
    Listener listener_;
    xcb_window_t watched_ = XCB_WINDOW_NONE;
    ActiveWindow last_;
    bool reported_ = false;
};

// Wayland counts when the session type says so or WAYLAND_DISPLAY is set and not empty.
bool onWayland() {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (session != nullptr && std::string_view(session) == "wayland") ||
           (wayland != nullptr && *wayland != '\0');
}
}  // namespace

ActiveWindowSupport makeActiveWindowSource() {
    // Checked before DISPLAY, so a Wayland session that also sets DISPLAY still gives the Wayland
    // reason.
    if (onWayland()) {
        return {nullptr, FollowUnavailable::Wayland};
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return {nullptr, FollowUnavailable::NoDisplay};
    }
    // The result is checked with xcb_connection_has_error, and a failed connection is still
    // disconnected before returning.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return {nullptr, FollowUnavailable::DisplayFailed};
    }
    // From here the source owns the connection and disconnects it in its destructor.
    return {std::make_unique<X11ActiveWindowSource>(connection), FollowUnavailable::Available};
}
