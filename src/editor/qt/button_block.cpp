/*
 * Builds a widget holding one ActionButton for each command-table entry whose place matches. The
 * buttons are laid out as a column pushed to the foot, a grid three columns wide, or a single row.
 */
#include "editor/qt/button_block.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include "editor/qt/action_button.h"
#include "editor/qt/command_actions.h"

namespace {
constexpr int rowColumns = 3;

QList<QPushButton*> buttonsFor(const CommandActions& actions, ButtonPlace place, QWidget* parent) {
    QList<QPushButton*> buttons;
    // Buttons keep the order in which the command table lists their commands.
    for (const CommandEntry& entry : windowCommands()) {
        if (entry.button == place) {
            buttons.push_back(new ActionButton(
                actions.action(entry.command),
                QCoreApplication::translate("MainWindow", entry.buttonText), parent));
        }
    }
    return buttons;
}
}  // namespace

QWidget* buildButtonBlock(const CommandActions& actions, ButtonPlace place, QWidget* parent) {
    auto* block = new QWidget(parent);
    const QList<QPushButton*> buttons = buttonsFor(actions, place, block);
    if (place == ButtonPlace::Column) {
        auto* layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        // The stretch above the buttons pushes them down to the foot of the block.
        layout->addStretch(1);
        for (QPushButton* button : buttons) {
            layout->addWidget(button);
        }
        return block;
    }
    auto* layout = new QGridLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    // A Row block wraps after three: the fifth of seven buttons (i = 4) lands at row 1, column 1.
    // Any other place puts every button on one row. With no buttons, columns is 0, but the loop
    // then never runs.
    const int columns = place == ButtonPlace::Row ? rowColumns : static_cast<int>(buttons.size());
    for (int i = 0; i < buttons.size(); ++i) {
        layout->addWidget(buttons[i], i / columns, i % columns);
    }
    return block;
}
