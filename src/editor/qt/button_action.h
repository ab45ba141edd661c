#pragma once

#include <QString>

class QAction;
class QObject;
class QPushButton;

// A menu entry that does what `button` does and is enabled exactly when the button is, so the
// menus and the buttons cannot drift apart.
QAction* actionForButton(QPushButton* button, const QString& text, QObject* parent);
