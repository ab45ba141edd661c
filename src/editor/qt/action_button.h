#pragma once

#include <QPushButton>

class QAction;

// A button that is a view of an action: it runs the action, and is enabled and explained as the
// action is. Its caption is its own, as a button's Alt letter is chosen among the buttons.
class ActionButton : public QPushButton {
    Q_OBJECT
  public:
    ActionButton(QAction* action, const QString& caption, QWidget* parent);

  private:
    void follow();

    QAction* action_;
};
