#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// Answers every message box that opens while it lives, as a user would once the box is up: with
// the next scripted button, or else with Enter, which presses the box's default button. Records
// what each box said and which button Enter would have pressed.
class MessageBoxAnswerer : public QObject {
  public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::StandardButton defaultButton;
    };

    MessageBoxAnswerer() { QApplication::instance()->installEventFilter(this); }
    ~MessageBoxAnswerer() override { QApplication::instance()->removeEventFilter(this); }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    std::deque<QMessageBox::StandardButton> buttons;
    // When set, answers the boxes no button is scripted for instead of Enter.
    std::function<void(QMessageBox&)> answerBy;
    std::vector<Shown> shown;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            QTimer::singleShot(0, box, [this, box] { answer(*box); });
        }
        return false;
    }

  private:
    void answer(QMessageBox& box) {
        auto* defaultButton = qobject_cast<QAbstractButton*>(box.defaultButton());
        shown.push_back({box.windowTitle(), box.text(), box.standardButton(defaultButton)});
        if (buttons.empty()) {
            if (answerBy) {
                answerBy(box);
            } else {
                QTest::keyClick(&box, Qt::Key_Return);
            }
            return;
        }
        const QMessageBox::StandardButton next = buttons.front();
        buttons.pop_front();
        box.button(next)->click();
    }
};
