#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "config/button_config.h"

// What a user of the main window does, one step at a time: the walk's alphabet.
enum class WalkAction {
    ClickCell,  // a mouse click on command cell (a, b)
    Arrow,      // arrow key a: 0 up, 1 down, 2 left, 3 right
    TypeWord,   // text typed where the focus is
    Enter,
    Tab,
    Backtab,
    Escape,
    Undo,        // Ctrl+Z
    Redo,        // Ctrl+Y
    SwitchList,  // list number a typed into the list box, then Enter
    EditString,  // string a: clicked, F2, text typed over the old one, Enter
    CopyKeys,    // Ctrl+A pressed in the key probing window, then "Copy keys to main window"
};

struct WalkStep {
    WalkAction action = WalkAction::Enter;
    int a = 0;
    int b = 0;
    std::string text;
};

// A line a person can replay by hand.
std::string describe(const WalkStep& step);

inline constexpr int WALK_COLUMNS = 5;  // type, DATA1..DATA3, interpretation
inline constexpr int WALK_TYPE_COLUMN = 0;
// Ctrl+A as the key probing window captures it: HID usages, then "release all keys".
inline constexpr std::array<std::uint16_t, 7> WALK_CAPTURED_KEYS = {0xE0, 0x04, 0x8000};

// Where the keyboard's focus is, as far as the walk needs to know it.
enum class WalkFocus { CommandGrid, ListBox, StringGrid, KeyProbing };

// The cell editor open in the command grid.
struct WalkEditor {
    bool typePick = false;  // the type column's pick list, not a text
    std::string text;
    bool allSelected = false;  // the next key replaces the text
    std::size_t cursor = text.size();
};

// What the main window must show after each step, worked out from the steps alone: the plain
// reference the walk compares the real windows with.
struct WalkModel {
    explicit WalkModel(const ButtonConfig& start);

    ButtonConfig config;
    std::deque<ButtonConfig> undo;
    std::vector<ButtonConfig> redo;
    int list = 0;
    std::optional<int> row;  // the current cell; none before the first click
    int column = 0;
    std::optional<WalkEditor> editor;
    WalkFocus focus = WalkFocus::KeyProbing;

    void apply(const WalkStep& step);

  private:
    void click(int row, int column);
    void arrow(int direction);
    void type(const std::string& text);
    void enter();
    void tab(bool back);
    void escape();
    void undoStep();
    void redoStep();
    void switchList(int list);
    void editString(int row, const std::string& text);
    void copyKeys();

    // The open editor's text goes into its cell when valid; the editor closes either way.
    void leaveEditor();
    // Commits the open editor when its text is valid; false when it is refused.
    bool commitEditor();
    void commit(const ButtonConfig& next);
    void openEditorHere();
};

// The next step, drawn from `random` among the steps a user can take in `model`'s state.
WalkStep nextWalkStep(std::mt19937& random, const WalkModel& model);
