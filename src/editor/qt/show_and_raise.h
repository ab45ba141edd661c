#pragma once

#include <QWidget>

// Shows a tool window in front; one the user minimized comes back as well: its button or menu
// entry is how they ask for it.
inline void showAndRaise(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
