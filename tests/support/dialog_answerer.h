#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Answers every dialog of type Dialog that opens while it lives, once the dialog is up, the way
// the subclass's answer() says a user would.
template <typename Dialog>
class DialogAnswerer : public QObject {
  public:
    DialogAnswerer() { QApplication::instance()->installEventFilter(this); }
    ~DialogAnswerer() override { QApplication::instance()->removeEventFilter(this); }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<Dialog*>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show) {
            QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
        }
        return false;
    }

  private:
    virtual void answer(Dialog& dialog) = 0;
};
