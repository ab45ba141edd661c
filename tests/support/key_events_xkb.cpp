#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "key_events.h"

// The hook listens to the key events the window receives, whose scan codes are X11's and
// Wayland's: the evdev code plus 8.
void sendKey(QWidget& window, std::uint32_t evdev, bool up, bool autoRepeat, Qt::Key key,
             Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(up ? QEvent::KeyRelease : QEvent::KeyPress, key, modifiers, evdev + 8, 0, 0,
                    QString(), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}
