#pragma once

class CommandActions;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

struct MainWindowMenus {
    QMenuBar* bar = nullptr;
    QMenu* recentFiles = nullptr;
    QMenu* help = nullptr;
};

// The window's menus, made of its commands' actions; the Device menu ends with `followCheck`
// and the follow window's entry when there is one.
MainWindowMenus buildMainWindowMenus(const CommandActions& actions, QAction* followCheck,
                                     QWidget* window);
