/*
 * Keeps a plain reference state of the main window's command grid, and turns random numbers into
 * user steps for the walk. nextWalkStep reads a WalkModel to choose a step a user could take in
 * its state, and describe prints that step. apply dispatches the step to one private handler. The
 * handlers share the current list, cell, optional cell editor and focus. Every change of the
 * configuration goes through commit, which keeps the undo and redo stacks, and cell text is parsed
 * and formatted only through the walk_rules functions.
 */
#include "walk_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/edit_history.h"
#include "walk_rules.h"

namespace {

// Indexed by the WalkAction value, so the names must keep the enum's order: twelve names for
// twelve actions.
const char* const actionNames[] = {"click cell", "arrow",     "type",        "Enter",
                                   "Tab",        "Shift+Tab", "Escape",      "Ctrl+Z",
                                   "Ctrl+Y",     "list",      "edit string", "copy keys"};
const char* const arrowNames[] = {"Up", "Down", "Left", "Right"};

// Words a user types into a data cell: valid ones in every notation and ones the cell refuses.
const char* const validWords[] = {"0", "7", "300", "65535", "0x1F", "$2A", "0xFFFF"};
// Each is refused by walkDataWord: "1F" has a digit beyond decimal, "70000" exceeds 65535, "-1" is
// below zero, and "x" and "0x" leave no digits after their prefix.
const char* const refusedWords[] = {"1F", "70000", "-1", "x", "0x"};
const char* const stringWords[] = {"abc", "Hello", "x", "Walk 42", "zz top"};

// Columns 1 to 3 are the data words, so data column c holds data[c - 1]; the last column takes no
// editor.
bool isDataColumn(int column) {
    return column > WALK_TYPE_COLUMN && column < WALK_COLUMNS - 1;
}

template <typename T, std::size_t N>
const T& pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

int between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

// Example: a ClickCell step with a 3 and b 1 reads "click cell command 3 column 1".
std::string describe(const WalkStep& step) {
    const std::string name = actionNames[static_cast<int>(step.action)];
    switch (step.action) {
        case WalkAction::ClickCell:
            return fmt::format("{} command {} column {}", name, step.a, step.b);
        case WalkAction::Arrow:
            return fmt::format("{} {}", name, arrowNames[step.a]);
        case WalkAction::TypeWord:
            return fmt::format("{} '{}'", name, step.text);
        case WalkAction::SwitchList:
            return fmt::format("{} {}", name, step.a);
        case WalkAction::EditString:
            return fmt::format("{} {} to '{}'", name, step.a, step.text);
        default:
            return name;
    }
}

WalkModel::WalkModel(const ButtonConfig& start) : config(start), list(1) {}

void WalkModel::apply(const WalkStep& step) {
    switch (step.action) {
        case WalkAction::ClickCell:
            click(step.a, step.b);
            break;
        case WalkAction::Arrow:
            arrow(step.a);
            break;
        case WalkAction::TypeWord:
            type(step.text);
            break;
        case WalkAction::Enter:
            enter();
            break;
        case WalkAction::Tab:
            tab(false);
            break;
        case WalkAction::Backtab:
            tab(true);
            break;
        case WalkAction::Escape:
            escape();
            break;
        case WalkAction::Undo:
            undoStep();
            break;
        case WalkAction::Redo:
            redoStep();
            break;
        case WalkAction::SwitchList:
            switchList(step.a);
            break;
        case WalkAction::EditString:
            editString(step.a, step.text);
            break;
        case WalkAction::CopyKeys:
            copyKeys();
            break;
    }
}

// A configuration equal to the current one is not recorded, so a step that changes nothing leaves
// both stacks alone. Otherwise the oldest undo entry drops past EditHistory::STEP_LIMIT, and any
// new change clears redo.
void WalkModel::commit(const ButtonConfig& next) {
    if (next == config) {
        return;
    }
    undo.push_back(config);
    if (undo.size() > EditHistory::STEP_LIMIT) {
        undo.pop_front();
    }
    redo.clear();
    config = next;
}

// Needs a current row and an open editor. A type pick never refuses, because a text without a
// leading digit keeps the old type. A refused data word returns false and leaves the editor open
// with its text.
bool WalkModel::commitEditor() {
    ButtonConfig next = config;
    Action& command = next.lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(*row)];
    if (editor->typePick) {
        command.type = walkCommandType(editor->text).value_or(command.type);
    } else if (const auto word = walkDataWord(editor->text)) {
        command.data[static_cast<std::size_t>(column - 1)] = *word;
    } else {
        return false;
    }
    commit(next);
    editor.reset();
    return true;
}

// Unlike commitEditor, a refused text is dropped here, and the cell stays unchanged.
void WalkModel::leaveEditor() {
    if (editor) {
        commitEditor();
        editor.reset();
    }
}

// Only the type and data columns open an editor, with its whole text selected; the last column
// opens none.
void WalkModel::openEditorHere() {
    const Action& command =
        config.lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(*row)];
    if (column == WALK_TYPE_COLUMN) {
        editor = WalkEditor{true, walkTypeText(command.type), true};
    } else if (isDataColumn(column)) {
        editor = WalkEditor{false, walkDataText(command.data[static_cast<std::size_t>(column - 1)]),
                            true};
    }
}

void WalkModel::click(int r, int c) {
    focus = WalkFocus::CommandGrid;
    // A click into the cell being edited keeps the editor's text and only places the cursor.
    if (editor && row == r && column == c) {
        editor->cursor = editor->text.size();  // clicked behind the text
        editor->allSelected = false;
        return;
    }
    leaveEditor();
    row = r;
    column = c;
}

// Up and Down leave a cell editor as Enter does; Left and Right move its text cursor.
void WalkModel::arrow(int direction) {
    // Left at position 0 stays at 0, and Right stops at the end of the text.
    if (editor && direction >= 2) {
        editor->cursor = direction == 2 ? std::max<std::size_t>(editor->cursor, 1) - 1
                                        : std::min(editor->cursor + 1, editor->text.size());
        return;
    }
    if (editor && !commitEditor()) {
        return;
    }
    const int lastRow = config.ACTION_COUNT - 1;
    switch (direction) {
        case 0:
            row = std::max(*row - 1, 0);
            break;
        case 1:
            row = std::min(*row + 1, lastRow);
            break;
        case 2:
            column = std::max(column - 1, 0);
            break;
        default:
            column = std::min(column + 1, WALK_COLUMNS - 1);
            break;
    }
}

void WalkModel::type(const std::string& text) {
    // With no editor or a fully selected one, the typed text replaces everything; a type pick
    // stays a type pick.
    if (!editor || editor->allSelected) {
        const bool typePick = editor ? editor->typePick : column == WALK_TYPE_COLUMN;
        editor = WalkEditor{typePick, text, false};
        return;
    }
    // Example: text "0x1F" with cursor 2, typing "7" gives "0x71F" and cursor 3.
    editor->text.insert(editor->cursor, text);
    editor->cursor += text.size();
}

void WalkModel::enter() {
    if (editor && !commitEditor()) {
        return;
    }
    row = std::min(*row + 1, config.ACTION_COUNT - 1);
}

// Tab goes through the cells row by row, wrapping at the ends, and opens the editor of the cell
// it reaches when it left one.
void WalkModel::tab(bool back) {
    const bool wasEditing = editor.has_value();
    if (editor && !commitEditor()) {
        return;
    }
    const int cells = config.ACTION_COUNT * WALK_COLUMNS;
    const int here = *row * WALK_COLUMNS + column;
    // Cells are numbered row * WALK_COLUMNS + column. Going back adds cells - 1, so the modulo
    // never sees a negative number. Example: Backtab on row 0 column 0 reaches the last row's last
    // column; Tab on row 2 column 4 gives 15, which is row 3 column 0.
    const int next = (here + (back ? cells - 1 : 1)) % cells;
    row = next / WALK_COLUMNS;
    column = next % WALK_COLUMNS;
    if (wasEditing) {
        openEditorHere();
    }
}

void WalkModel::escape() {
    editor.reset();
}

void WalkModel::undoStep() {
    if (!undo.empty()) {
        redo.push_back(config);
        config = undo.back();
        undo.pop_back();
    }
}

void WalkModel::redoStep() {
    if (!redo.empty()) {
        undo.push_back(config);
        config = redo.back();
        redo.pop_back();
    }
}

// Another list shows: a refused word goes with the list it was typed on.
void WalkModel::switchList(int n) {
    // On the same list, a valid word is committed and a refused one stays open.
    if (n != list) {
        leaveEditor();
    } else if (editor && commitEditor()) {
        editor.reset();
    }
    list = n;
    focus = WalkFocus::ListBox;
}

// Leaving the grid commits a valid word; a refused one keeps its editor open, marked and unchanged.
void WalkModel::editString(int r, const std::string& text) {
    if (editor && commitEditor()) {
        editor.reset();
    }
    // The string change is an undo step of its own, recorded only when the text differs.
    ButtonConfig next = config;
    next.strings[static_cast<std::size_t>(r)] = text;
    commit(next);
    focus = WalkFocus::StringGrid;
}

void WalkModel::copyKeys() {
    if (editor && commitEditor()) {
        editor.reset();
    }
    focus = WalkFocus::KeyProbing;
    if (!row) {
        return;
    }
    ButtonConfig next = config;
    // Example: from row 3 column 0, the three captured keys fill DATA1 to DATA3 of command 3, and
    // the cell moves to row 4 column 1 when that row exists.
    const WalkCell copied = walkCopyKeys(next, list, {*row, column}, WALK_CAPTURED_KEYS);
    commit(next);
    if (copied.row != *row || copied.column != column) {
        editor.reset();  // a refused word's editor goes with the cell it was on
    }
    row = copied.row;
    column = copied.column;
}

WalkStep nextWalkStep(std::mt19937& random, const WalkModel& model) {
    const int rows = model.config.ACTION_COUNT;
    const auto clickAnywhere = [&] {
        return WalkStep{WalkAction::ClickCell,
                        between(random, 0, rows - 1),
                        between(random, 0, WALK_COLUMNS - 1),
                        {}};
    };
    if (!model.row) {
        return clickAnywhere();
    }
    // The roll splits a hundred: 0-3 switch list, 4-6 edit a string, 7-9 copy keys, 10-24 click.
    // Steps that do not fit the state fall through to later bands.
    const int roll = between(random, 0, 99);
    if (roll < 4) {
        return {WalkAction::SwitchList, between(random, 0, model.config.ACTLIST_COUNT - 1), 0, {}};
    }
    if (roll < 7) {
        return {WalkAction::EditString, between(random, 0, model.config.strLst_Count - 1), 0,
                pick(random, stringWords)};
    }
    if (roll < 10) {
        return {WalkAction::CopyKeys, 0, 0, {}};
    }
    if (roll < 25 || model.focus != WalkFocus::CommandGrid) {
        return clickAnywhere();
    }
    const bool editing = model.editor.has_value();
    const bool typable = isDataColumn(model.column) || model.column == WALK_TYPE_COLUMN;
    if (roll < 50 && typable) {
        if (model.column == WALK_TYPE_COLUMN) {
            return {WalkAction::TypeWord, 0, 0, std::to_string(between(random, 0, 9))};
        }
        return {WalkAction::TypeWord, 0, 0,
                roll < 42 ? pick(random, validWords) : pick(random, refusedWords)};
    }
    // In a type cell's pick list the arrows choose; in a fresh editor they would end the selection.
    const bool arrowsMoveText = editing && !model.editor->allSelected && !model.editor->typePick;
    if (roll < 60 && (!editing || arrowsMoveText)) {
        return {WalkAction::Arrow, between(random, 0, 3), 0, {}};
    }
    // Undo and Redo are drawn only with no editor open.
    if (roll < 68 && !editing) {
        return {roll < 65 ? WalkAction::Undo : WalkAction::Redo, 0, 0, {}};
    }
    const WalkAction keys[] = {WalkAction::Enter, WalkAction::Enter, WalkAction::Tab,
                               WalkAction::Backtab, WalkAction::Escape};
    // Enter is listed twice, so it comes twice as often as Tab, Backtab or Escape.
    return {pick(random, keys), 0, 0, {}};
}
