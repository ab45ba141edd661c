#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <cstdint>

// Evdev codes of the keys the tests press; X11 and Wayland report them plus 8.
inline constexpr std::uint32_t EVDEV_LEFTCTRL = 29;
inline constexpr std::uint32_t EVDEV_A = 30;
inline constexpr std::uint32_t EVDEV_B = 48;
inline constexpr std::uint32_t EVDEV_BACKSLASH = 43;
inline constexpr std::uint32_t EVDEV_RIGHTALT = 100;
inline constexpr std::uint32_t EVDEV_KP7 = 71;
inline constexpr std::uint32_t EVDEV_LINEFEED = 101;
inline constexpr std::uint32_t EVDEV_ENTER = 28;
inline constexpr std::uint32_t EVDEV_TAB = 15;
inline constexpr std::uint32_t EVDEV_DOWN = 108;

// A key event as the window system hands it to the window, on the way the hook listens on.
// `key` is what the widgets see; the hook reads only the scan code.
inline void sendKey(QWidget& window, std::uint32_t evdev, bool up, bool autoRepeat = false,
                    Qt::Key key = Qt::Key_unknown) {
    QKeyEvent event(up ? QEvent::KeyRelease : QEvent::KeyPress, key, Qt::NoModifier, evdev + 8, 0,
                    0, QString(), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

inline void pressKey(QWidget& window, std::uint32_t evdev) {
    sendKey(window, evdev, false);
}

inline void releaseKey(QWidget& window, std::uint32_t evdev) {
    sendKey(window, evdev, true);
}
