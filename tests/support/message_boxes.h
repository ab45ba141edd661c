#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <functional>
#include <vector>

#include "dialog_answerer.h"

// Answers every message box that opens while it lives, as a user would once the box is up: with
// the next scripted button, or else with Enter, which presses the box's default button. Records
// what each box said and which button Enter would have pressed.
class MessageBoxAnswerer : public DialogAnswerer<QMessageBox> {
  public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::Icon icon;
    };

    std::deque<QMessageBox::StandardButton> buttons;
    // When set, answers the boxes no button is scripted for instead of Enter.
    std::function<void(QMessageBox&)> answerBy;
    std::vector<Shown> shown;

  private:
    void answer(QMessageBox& box) override {
        auto* defaultButton = qobject_cast<QAbstractButton*>(box.defaultButton());
        shown.push_back(
            {box.windowTitle(), box.text(), box.standardButton(defaultButton), box.icon()});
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
