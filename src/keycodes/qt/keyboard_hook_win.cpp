/*
 * Windows backend of the keyboard hook: a desktop-wide low-level keyboard hook turns each key
 * record into a KeyHookEvent for keyboardHook().hookProc and always passes the key on. hookHandle
 * also serves as the installed flag.
 */
#include <windows.h>

#include <cstdint>

#include "keycodes/qt/keyboard_hook.h"
#include "keycodes/qt/keyboard_hook_backend.h"

namespace {

HHOOK hookHandle = nullptr;

LRESULT CALLBACK lowLevelKeyboardProc(int nCode, WPARAM wParam, LPARAM lParam) {
    // Only HC_ACTION carries a key record; any other code is just passed on.
    if (nCode == HC_ACTION) {
        const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        keyboardHook().hookProc(
            {static_cast<std::uint32_t>(record->scanCode), (record->flags & LLKHF_EXTENDED) != 0,
             (record->flags & LLKHF_UP) != 0, static_cast<std::uint32_t>(record->time)});
    }
    // Every key is passed on, so the focused window still receives it.
    return CallNextHookEx(hookHandle, nCode, wParam, lParam);
}

}  // namespace

bool installKeyboardHookBackend() {
    hookHandle =
        SetWindowsHookExA(WH_KEYBOARD_LL, lowLevelKeyboardProc, GetModuleHandleA(nullptr), 0);
    return hookHandle != nullptr;
}

bool removeKeyboardHookBackend() {
    const bool removed = UnhookWindowsHookEx(hookHandle) != 0;
    // The handle is cleared even if unhooking fails, so the hook then counts as not installed.
    hookHandle = nullptr;
    return removed;
}

bool keyboardHookBackendInstalled() {
    return hookHandle != nullptr;
}
