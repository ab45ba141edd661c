#include "editor/qt/action_button.h"

#include <QAction>

ActionButton::ActionButton(QAction* action, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), action_(action) {
    setObjectName(action->objectName().replace(QStringLiteral("Action"), QStringLiteral("Button")));
    // A caption is never cut: the layout may not squeeze a button below its text.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, action_, &QAction::trigger);
    connect(action_, &QAction::changed, this, &ActionButton::follow);
    follow();
}

void ActionButton::follow() {
    setEnabled(action_->isEnabled());
    setToolTip(action_->toolTip());
}
