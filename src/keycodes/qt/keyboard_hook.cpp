/*
 * Keeps the single process-wide keyboard hook. startHook and stopHook install and remove the
 * platform backend, and the backend calls hookProc for each key, which stores the event and calls
 * onKey only while listening is set. A backend failure is reported in a message box.
 */
#include "keycodes/qt/keyboard_hook.h"

#include <QApplication>
#include <QMessageBox>

#include "keycodes/key_probing_texts.h"
#include "keycodes/qt/keyboard_hook_backend.h"
#include "logging/qt/qt_text.h"

namespace {

void showHookError(const char* text) {
    // Message boxes need a widget application; without one the error is shown nowhere and only the
    // return value reports it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("KeyProbing", "Error"),
                              shownText(text), QMessageBox::Ok);
    }
}

}  // namespace

TKeyboardHook::~TKeyboardHook() {
    if (isHookInstalled()) {
        stopHook();
    }
}

bool TKeyboardHook::startHook() {
    if (isHookInstalled()) {
        return true;
    }
    if (!installKeyboardHookBackend()) {
        showHookError(cannotStartHookText);
        return false;
    }
    return true;
}

bool TKeyboardHook::stopHook() {
    // lastEvent is cleared even when nothing was installed, so a stopped hook never offers an old
    // event.
    lastEvent.reset();
    if (!isHookInstalled()) {
        return false;
    }
    if (!removeKeyboardHookBackend()) {
        showHookError(cannotStopHookText);
        return false;
    }
    return true;
}

bool TKeyboardHook::isHookInstalled() const {
    return keyboardHookBackendInstalled();
}

void TKeyboardHook::hookProc(const KeyHookEvent& event) {
    if (!listening) {
        return;
    }
    // The event is stored before the callback because the callback reads it from lastEvent.
    lastEvent = event;
    if (onKey) {
        onKey(*this);
    }
}

TKeyboardHook& keyboardHook() {
    // Created on first use and destroyed at exit, when its destructor removes a hook still
    // installed.
    static TKeyboardHook instance;
    return instance;
}
