/*
 * Makes a QAction that clicks a given push button when triggered. An event filter on the button
 * copies the button's enabled state onto the action whenever that state changes.
 */
#include "editor/qt/button_action.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>

namespace {
class EnabledFollower : public QObject {
  public:
    // Parented to the action, so the follower is deleted along with it. The enabled state is
    // copied once here, because the filter only sees later changes.
    EnabledFollower(QPushButton* button, QAction* action) : QObject(action), action_(action) {
        button->installEventFilter(this);
        action_->setEnabled(button->isEnabled());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            action_->setEnabled(static_cast<QPushButton*>(watched)->isEnabled());
        }
        // Returning false lets the button handle every event as usual; the filter only watches.
        return false;
    }

  private:
    QAction* action_;
};
}  // namespace

QAction* actionForButton(QPushButton* button, const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setToolTip(button->toolTip());
    QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
    new EnabledFollower(button, action);
    return action;
}
