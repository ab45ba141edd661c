#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include "keycodes/qt/keyboard_hook_backend.h"
#include "keycodes/qt/keyboard_hook.h"

namespace {

// Sees each key event once, as it reaches the window, before any widget; never keeps it.
class KeyEventFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (isKey && qobject_cast<QWindow*>(watched) != nullptr) {
            deliver(*static_cast<QKeyEvent*>(event));
        }
        return false;
    }

  private:
    // A held key repeats as further presses (and on X11 as release-press pairs); the hook
    // reports the key's state, which a repeat does not change.
    static void deliver(const QKeyEvent& event) {
        if (event.isAutoRepeat()) {
            return;
        }
        const auto word = scanCodeFromXkbKeycode(event.nativeScanCode());
        if (!word) {
            return;
        }
        keyboardHook().hookProc(keyHookEventFromWord(*word, event.type() == QEvent::KeyRelease,
                                                      static_cast<std::uint32_t>(event.timestamp())));
    }
};

// A namespace-scope object, so that it outlives the hook instance, which may ask for it at exit.
// The application owns the filter; the pointer clears itself when the application goes.
QPointer<KeyEventFilter> installedFilter;

}  // namespace

bool installKeyboardHookBackend() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return false;
    }
    installedFilter = new KeyEventFilter(app);
    app->installEventFilter(installedFilter);
    return true;
}

bool removeKeyboardHookBackend() {
    delete installedFilter.data();
    return true;
}

bool keyboardHookBackendInstalled() {
    return !installedFilter.isNull();
}
