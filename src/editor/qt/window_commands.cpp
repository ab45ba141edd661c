/*
 * Holds the main window's command table, one CommandEntry per WindowCommand with its action name,
 * texts, keys, enabling rule and button place. windowCommands hands out the whole table,
 * commandEntry finds one command's entry, and ruleHolds tells whether an entry's rule lets it run
 * under the current conditions. The texts are only marked with QT_TRANSLATE_NOOP in the MainWindow
 * context, so here they are the untranslated source texts, for translation in that context where
 * they are shown.
 */
#include "editor/qt/window_commands.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {
using Key = QKeySequence::StandardKey;
// Entries with noKey have no standard shortcut; Redo and ShowChanges get theirs from the keys
// string instead. In the table below, every entry with a button place has button text and each
// ButtonPlace::None entry has none, only Undo and Redo have keys in every window, and only the
// four commands that read, write, flash or reset the device need DeviceReady; Reconnect, which
// searches for the device, uses Always.
constexpr Key noKey = QKeySequence::UnknownKey;

// In the order the buttons stand in their places.
constexpr CommandEntry commands[] = {
    {WindowCommand::ClearList, "ClearList",
     QT_TRANSLATE_NOOP("MainWindow", "C&lear command list..."),
     QT_TRANSLATE_NOOP("MainWindow", "Clear command l&ist"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Clear command list: empty the list shown, in the editor only (undo brings it back)"),
     noKey, nullptr, CommandRule::Always, ButtonPlace::ListRow, false},
    {WindowCommand::LoadFile, "Loadfromfile", QT_TRANSLATE_NOOP("MainWindow", "&Load QTB file..."),
     QT_TRANSLATE_NOOP("MainWindow", "&Load QTB file"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Load QTB file: import a configuration file into the editor, section by section; nothing "
         "is sent to the device"),
     QKeySequence::Open, nullptr, CommandRule::Always, ButtonPlace::Row, false},
    {WindowCommand::SaveFile, "SaveToFile", QT_TRANSLATE_NOOP("MainWindow", "&Save QTB file..."),
     QT_TRANSLATE_NOOP("MainWindow", "&Save QTB file"),
     QT_TRANSLATE_NOOP("MainWindow", "Save QTB file: save the editor's configuration to a file"),
     QKeySequence::Save, nullptr, CommandRule::Always, ButtonPlace::Row, false},
    {WindowCommand::ShowSerialCMDs, "ShowSerialCMDs",
     QT_TRANSLATE_NOOP("MainWindow", "Show serial c&mds"),
     QT_TRANSLATE_NOOP("MainWindow", "Show serial c&mds"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Show serial cmds: list the text commands that would set up this configuration"),
     noKey, nullptr, CommandRule::Always, ButtonPlace::Row, false},
    {WindowCommand::LoadFromBtn, "LoadFromBtn",
     QT_TRANSLATE_NOOP("MainWindow", "&Load from btn mem"),
     QT_TRANSLATE_NOOP("MainWindow", "Load from &btn mem"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Load from btn mem: read the configuration from the device's working memory (\"o;\")"),
     noKey, nullptr, CommandRule::DeviceReady, ButtonPlace::Row, false},
    {WindowCommand::SaveToDevMem, "SaveToDevMem",
     QT_TRANSLATE_NOOP("MainWindow", "Save to btn mem/&test"),
     QT_TRANSLATE_NOOP("MainWindow", "Save to btn mem/&test"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Save to btn mem/test: write the configuration into the device's working memory to try it "
         "(\"i;\" and the configuration); lost when the device is unplugged"),
     noKey, nullptr, CommandRule::DeviceReady, ButtonPlace::Row, false},
    {WindowCommand::WriteToBtnFlash, "WriteToBtnFlash",
     QT_TRANSLATE_NOOP("MainWindow", "Save to btn &flash"),
     QT_TRANSLATE_NOOP("MainWindow", "Sa&ve to btn flash"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Save to btn flash: write to the device, read back, then store permanently (\"s;\")"),
     noKey, nullptr, CommandRule::DeviceReady, ButtonPlace::Row, false},
    {WindowCommand::KeyProbTables, "KeyProbTables",
     QT_TRANSLATE_NOOP("MainWindow", "&Key probing and tables"),
     QT_TRANSLATE_NOOP("MainWindow", "&Key probing and tables"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Key probing and tables: show the codes of the keys you press and copy them "
                       "into the grid"),
     noKey, nullptr, CommandRule::Always, ButtonPlace::Column, false},
    {WindowCommand::Pins, "Pins", QT_TRANSLATE_NOOP("MainWindow", "&Pin configuration"),
     QT_TRANSLATE_NOOP("MainWindow", "&Pin configuration"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Pin configuration: edit the physical pins and the polling interval; each change is "
         "written to the device's working memory"),
     noKey, nullptr, CommandRule::Always, ButtonPlace::Column, false},
    {WindowCommand::Factory, "Factory", QT_TRANSLATE_NOOP("MainWindow", "F&actory settings..."),
     QT_TRANSLATE_NOOP("MainWindow", "Fact&ory settings"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Factory settings: set the device back to its factory configuration (\"factory;\"), then "
         "read it"),
     noKey, nullptr, CommandRule::DeviceReady, ButtonPlace::Column, false},
    {WindowCommand::ShowSerTerm, "ShowSerTerm",
     QT_TRANSLATE_NOOP("MainWindow", "Show serial termi&nal"),
     QT_TRANSLATE_NOOP("MainWindow", "Show serial te&rminal"),
     QT_TRANSLATE_NOOP("MainWindow", "Show serial terminal: talk to the device directly"), noKey,
     nullptr, CommandRule::Always, ButtonPlace::Column, false},
    {WindowCommand::Reconnect, "Reconnect", QT_TRANSLATE_NOOP("MainWindow", "&Reconnect"),
     QT_TRANSLATE_NOOP("MainWindow", "Re&connect"),
     QT_TRANSLATE_NOOP("MainWindow", "Reconnect: search for the device again and read it"), noKey,
     nullptr, CommandRule::Always, ButtonPlace::Column, false},
    {WindowCommand::Backups, "Backups", QT_TRANSLATE_NOOP("MainWindow", "&Backups..."),
     QT_TRANSLATE_NOOP("MainWindow", "B&ackups"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Backups: what the device held before each write, flash or reset; compare one with the "
         "editor or load it"),
     noKey, nullptr, CommandRule::Always, ButtonPlace::Column, false},
    {WindowCommand::FollowWindow, "FollowWindow",
     QT_TRANSLATE_NOOP("MainWindow", "F&ollow application..."), nullptr,
     QT_TRANSLATE_NOOP("MainWindow",
                       "The rules that choose the device's command list by the application in "
                       "front"),
     noKey, nullptr, CommandRule::Always, ButtonPlace::None, false},
    {WindowCommand::Quit, "Quit", QT_TRANSLATE_NOOP("MainWindow", "&Quit"), nullptr, nullptr,
     QKeySequence::Quit, nullptr, CommandRule::Always, ButtonPlace::None, false},
    {WindowCommand::Undo, "Undo", QT_TRANSLATE_NOOP("MainWindow", "&Undo"), nullptr, nullptr,
     QKeySequence::Undo, nullptr, CommandRule::CanUndo, ButtonPlace::None, true},
    {WindowCommand::Redo, "Redo", QT_TRANSLATE_NOOP("MainWindow", "&Redo"), nullptr, nullptr, noKey,
     "Ctrl+Shift+Z; Ctrl+Y", CommandRule::CanRedo, ButtonPlace::None, true},
    {WindowCommand::ShowChanges, "ShowChanges", QT_TRANSLATE_NOOP("MainWindow", "Show &changes..."),
     nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "What writing would change on the device, command by command"),
     noKey, "Ctrl+D", CommandRule::Always, ButtonPlace::None, false},
    {WindowCommand::Manual, "Manual", QT_TRANSLATE_NOOP("MainWindow", "&Manual"), nullptr, nullptr,
     QKeySequence::HelpContents, nullptr, CommandRule::Always, ButtonPlace::None, false},
    {WindowCommand::About, "About", QT_TRANSLATE_NOOP("MainWindow", "&About"), nullptr, nullptr,
     noKey, nullptr, CommandRule::Always, ButtonPlace::None, false},
};
// Twenty commands need twenty entries; only the count is checked here, not which command each
// entry names, so a command without an entry shows up at run time through commandEntry.
static_assert(std::size(commands) == windowCommandCount, "each command has one entry");
}  // namespace

// The span covers the whole array in table order, which is the order of the buttons in their
// places, not the enum's order.
std::span<const CommandEntry> windowCommands() {
    return commands;
}

const CommandEntry& commandEntry(WindowCommand command) {
    // A linear search, since the table follows button order and the enum value cannot index it;
    // with twenty entries it stays cheap, and if a command were listed twice the first entry would
    // win.
    const auto* found =
        std::find_if(std::begin(commands), std::end(commands),
                     [command](const CommandEntry& e) { return e.command == command; });
    if (found == std::end(commands)) {
        // Thrown rather than returning some other entry, since callers hold the result as a
        // reference to that command's texts and rule.
        throw std::logic_error("a window command without an entry");
    }
    return *found;
}

// Each rule looks at one condition only: WriteToBtnFlash, with DeviceReady, stays disabled while
// deviceReady is false even if canUndo is true, and Always holds whatever the conditions are.
bool ruleHolds(CommandRule rule, const CommandConditions& conditions) {
    switch (rule) {
        case CommandRule::Always:
            return true;
        case CommandRule::DeviceReady:
            return conditions.deviceReady;
        case CommandRule::CanUndo:
            return conditions.canUndo;
        case CommandRule::CanRedo:
            return conditions.canRedo;
    }
    // Reached only by a CommandRule value outside the four named ones, such as one cast from an
    // integer; such a rule never holds.
    return false;
}
