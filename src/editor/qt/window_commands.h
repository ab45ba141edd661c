#pragma once

#include <QKeySequence>

#include <cstddef>
#include <span>

// The main window's commands. Each is one action; its menu entry and its button, where it has
// one, are views of that action.
enum class WindowCommand {
    LoadFile,
    SaveFile,
    ShowSerialCMDs,
    Quit,
    LoadFromBtn,
    SaveToDevMem,
    WriteToBtnFlash,
    Factory,
    Reconnect,
    Backups,
    ShowSerTerm,
    Pins,
    KeyProbTables,
    FollowWindow,
    Undo,
    Redo,
    ShowChanges,
    ClearList,
    Manual,
    About,
};
// About stays the last command.
inline constexpr std::size_t windowCommandCount =
    static_cast<std::size_t>(WindowCommand::About) + 1;

// When a command can run, besides having something to run.
enum class CommandRule {
    Always,
    // A device answered and has not vanished since.
    DeviceReady,
    CanUndo,
    CanRedo,
};

// Where the command's button stands; the button block is made in this order.
enum class ButtonPlace { None, ListRow, Row, Column };

struct CommandEntry {
    WindowCommand command;
    // The action is "Action" + name, its button "Button" + name.
    const char* name;
    // An '&' marks the letter that Alt+letter reaches it with, unique within its menu.
    const char* menuText;
    // Unique, by its '&', within the window's buttons and menu titles.
    const char* buttonText;
    const char* toolTip;
    QKeySequence::StandardKey standardKey;
    // Keys beyond the standard ones, in QKeySequence's portable form, ';'-separated.
    const char* keys;
    CommandRule rule;
    ButtonPlace button;
    // Its keys work in every window of the program, not only the main window.
    bool everyWindow;
};

std::span<const CommandEntry> windowCommands();
const CommandEntry& commandEntry(WindowCommand command);

// What the enabled rules look at.
struct CommandConditions {
    bool deviceReady = false;
    bool canUndo = false;
    bool canRedo = false;
};
bool ruleHolds(CommandRule rule, const CommandConditions& conditions);
