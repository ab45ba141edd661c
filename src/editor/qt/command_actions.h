#pragma once

#include <QObject>

#include <array>
#include <functional>

#include "editor/qt/window_commands.h"

class QAction;
class QWidget;

// One action for each of the window's commands, made from the command table. A command runs
// what is bound to it; one with nothing bound, or whose rule does not hold, is disabled.
class CommandActions {
  public:
    // The actions belong to `window`; their keys work wherever the focus is in it.
    explicit CommandActions(QWidget* window);

    QAction* action(WindowCommand command) const;
    void bind(WindowCommand command, std::function<void()> handler);
    bool bound(WindowCommand command) const;
    // Enables each action by its rule.
    void refresh(const CommandConditions& conditions);

  private:
    std::array<QAction*, windowCommandCount> actions_{};
    std::array<std::function<void()>, windowCommandCount> handlers_{};
    CommandConditions conditions_;
    // The actions' connections go with this object, before the handlers they run.
    QObject context_;
};
