/*
 * Creates one QAction per command-table entry and routes each trigger to a handler bound later by
 * command. Actions and handlers sit in arrays indexed by the command's value. refresh() enables an
 * action only while it has a handler and its rule holds for the last conditions given. Every
 * action starts disabled, and bind() reapplies the stored conditions, so a newly bound command
 * becomes enabled at once if its rule holds.
 */
#include "editor/qt/command_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace {
// The enum value is used as the array index, so every command value must be below
// windowCommandCount.
std::size_t slot(WindowCommand command) {
    return static_cast<std::size_t>(command);
}

QList<QKeySequence> keysOf(const CommandEntry& entry) {
    // The platform's bindings for the standard key come first, followed by any extra keys written
    // in portable text.
    QList<QKeySequence> keys = QKeySequence::keyBindings(entry.standardKey);
    if (entry.keys != nullptr) {
        keys += QKeySequence::listFromString(QString::fromLatin1(entry.keys),
                                             QKeySequence::PortableText);
    }
    return keys;
}
}  // namespace

CommandActions::CommandActions(QWidget* window) {
    for (const CommandEntry& entry : windowCommands()) {
        auto* action =
            new QAction(QCoreApplication::translate("MainWindow", entry.menuText), window);
        action->setObjectName(QStringLiteral("Action") + QString::fromLatin1(entry.name));
        if (entry.toolTip != nullptr) {
            action->setToolTip(QCoreApplication::translate("MainWindow", entry.toolTip));
        }
        action->setShortcuts(keysOf(entry));
        if (entry.everyWindow) {
            // Every window that edits the configuration undoes with the same keys.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        // A shortcut fires only for an action added to a widget, so actions with keys are added to
        // the window.
        if (!action->shortcuts().isEmpty()) {
            window->addAction(action);
        }
        const WindowCommand command = entry.command;
        // Using context_ as the receiver ties the connection to this object's lifetime. The
        // handler is looked up when the action triggers, so binding after construction works and
        // an unbound command does nothing.
        QObject::connect(action, &QAction::triggered, &context_, [this, command] {
            if (auto& handler = handlers_[slot(command)]) {
                handler();
            }
        });
        // Stays disabled until refresh() finds the command bound and its rule holding.
        action->setEnabled(false);
        actions_[slot(entry.command)] = action;
    }
}

QAction* CommandActions::action(WindowCommand command) const {
    return actions_[slot(command)];
}

void CommandActions::bind(WindowCommand command, std::function<void()> handler) {
    handlers_[slot(command)] = std::move(handler);
    // Reapplies the last conditions; before the first refresh these are default-constructed ones.
    refresh(conditions_);
}

bool CommandActions::bound(WindowCommand command) const {
    return static_cast<bool>(handlers_[slot(command)]);
}

void CommandActions::refresh(const CommandConditions& conditions) {
    conditions_ = conditions;
    for (const CommandEntry& entry : windowCommands()) {
        action(entry.command)
            ->setEnabled(bound(entry.command) && ruleHolds(entry.rule, conditions));
    }
}
