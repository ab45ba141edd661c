#include <windows.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "key_events.h"
#include "keycodes/key_hook_event.h"
#include "keycodes/qt/keyboard_hook.h"

// The system's low-level hook hears a key before its window gets the message, and a held key
// repeats as presses only. The window's message carries the scan code with the extended bit
// above it, and the virtual key the layout gives.
void sendKey(QWidget& window, std::uint32_t evdev, bool up, bool autoRepeat, Qt::Key key,
             Qt::KeyboardModifiers modifiers) {
    const std::optional<std::uint16_t> word = scanCodeFromEvdev(evdev);
    TKeyboardHook& hook = keyboardHook();
    if (word && hook.isHookInstalled() && !(autoRepeat && up)) {
        hook.hookProc(keyHookEventFromWord(*word, up));
    }
    const std::uint32_t low = word ? (*word & 0x7FFFu) : 0;
    const bool extended = word && (*word & 0x8000u) != 0;
    const UINT virtualKey = MapVirtualKeyW(extended ? (0xE000u | low) : low, MAPVK_VSC_TO_VK_EX);
    QKeyEvent event(up ? QEvent::KeyRelease : QEvent::KeyPress, key, modifiers,
                    low | (extended ? 0x100u : 0u), virtualKey, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}
