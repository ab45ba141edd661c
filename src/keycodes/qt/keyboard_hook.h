#pragma once

#include <functional>
#include <optional>

#include "keycodes/key_hook_event.h"

// The process-wide keyboard hook: reports every key going down or up anywhere on the desktop while
// `listening`, and never keeps a key from the focused window.
class TKeyboardHook {
  public:
    TKeyboardHook() = default;
    ~TKeyboardHook();
    TKeyboardHook(const TKeyboardHook&) = delete;
    TKeyboardHook& operator=(const TKeyboardHook&) = delete;

    // True when installed or already installed; a refusal is shown in a message box.
    bool startHook();
    // True when it was installed and is removed now.
    bool stopHook();
    bool isHookInstalled() const;

    // What the system reports for one key event.
    void hookProc(const KeyHookEvent& event);

    std::function<void(TKeyboardHook&)> onKey;
    bool listening = false;
    std::optional<KeyHookEvent> lastEvent;
};

TKeyboardHook& keyboardHook();
