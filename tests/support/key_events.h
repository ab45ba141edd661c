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

// A key going down or up as the platform reports it: to the keyboard hook the way the system's
// hook hears it, and to the window with the native codes the system gives. `key` and `modifiers`
// are what the widgets see.
void sendKey(QWidget& window, std::uint32_t evdev, bool up, bool autoRepeat = false,
             Qt::Key key = Qt::Key_unknown, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

inline void pressKey(QWidget& window, std::uint32_t evdev) {
    sendKey(window, evdev, false);
}

inline void releaseKey(QWidget& window, std::uint32_t evdev) {
    sendKey(window, evdev, true);
}
