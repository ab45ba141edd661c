#pragma once

#include <QWidget>

#include "editor/qt/window_commands.h"

class CommandActions;

// The buttons of the commands that have one in `place`, made from the command table: a row of
// three columns, or one column that stands at the foot of its space.
QWidget* buildButtonBlock(const CommandActions& actions, ButtonPlace place, QWidget* parent);
