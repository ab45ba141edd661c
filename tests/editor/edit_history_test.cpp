#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/config_string.h"
#include "editor/config_editor.h"

namespace {

// One kind of step, as a window or sequence makes it.
struct StepKind {
    const char* name;
    std::function<void(ButtonConfig&)> change;
};

const std::vector<StepKind> stepKinds = {
    {"command type", [](ButtonConfig& c) { c.lists[1][0].type = CMD_MOUSE; }},
    {"data word", [](ButtonConfig& c) { c.lists[1][2].data[1] = 0xA041; }},
    {"string",
     [](ButtonConfig& c) {
         c.strings[3] = std::string(
             "G\x72\xFC\xDF"
             "e",
             5);
     }},
    {"clear list", [](ButtonConfig& c) { c.clearList(1); }},
    {"pin cell", [](ButtonConfig& c) { c.pins[0].repeatDelay = 777; }},
    {"layout", [](ButtonConfig& c) { c.keyboardLayout = 2; }},
    {"polling interval", [](ButtonConfig& c) { c.buttonStatePollingInterval = 1500; }},
    {"list count", [](ButtonConfig& c) { c.setActlist_count(3); }},
    {"whole content", [](ButtonConfig& c) { c.resetConfig(); }},
};

ButtonConfig sample() {
    ButtonConfig c;
    c.resetConfig();
    c.lists[1][0] = Action{CMD_KEYBOARD, {0x2000, 0x4004, 0x8000}};
    c.lists[1][2] = Action{CMD_KEYBOARD, {1, 2, 3}};
    c.strings[3] = "hello";
    c.buttonStatePollingInterval = 100;
    return c;
}

TEST(EditHistory, EveryKindOfStepUndoesAndRedoesToTheExactBytes) {
    for (const StepKind& kind : stepKinds) {
        SCOPED_TRACE(kind.name);
        ButtonConfig config = sample();
        ConfigEditor editor(config);
        const std::string before = getConfigStr(config);
        kind.change(config);
        ASSERT_TRUE(editor.commit(kind.name));
        const std::string after = getConfigStr(config);
        ASSERT_NE(before, after);

        ASSERT_TRUE(editor.undo());
        EXPECT_EQ(getConfigStr(config), before);
        EXPECT_EQ(editor.history().redoName(), kind.name);
        ASSERT_TRUE(editor.redo());
        EXPECT_EQ(getConfigStr(config), after);
        EXPECT_FALSE(editor.redo());
    }
}

TEST(EditHistory, ACommitWithoutAChangeIsNoStep) {
    ButtonConfig config = sample();
    ConfigEditor editor(config);
    EXPECT_FALSE(editor.commit("nothing"));
    EXPECT_FALSE(editor.history().canUndo());
}

TEST(EditHistory, ANewEditAfterUndoDropsTheRedoBranch) {
    ButtonConfig config = sample();
    ConfigEditor editor(config);
    config.lists[1][0].type = CMD_DELAY_S;
    editor.commit("first");
    config.lists[1][1].type = CMD_DELAY_S;
    editor.commit("second");
    ASSERT_TRUE(editor.undo());
    config.lists[1][5].type = CMD_MOUSE;
    editor.commit("third");
    EXPECT_FALSE(editor.history().canRedo());
    EXPECT_EQ(editor.history().undoName(), "third");
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.history().undoName(), "first");
    EXPECT_EQ(config.lists[1][1].type, CMD_NONE) << "the undone second step stays undone";
}

TEST(EditHistory, KeepsTheNewestStepsUpToTheLimit) {
    ButtonConfig config = sample();
    ConfigEditor editor(config);
    const std::size_t total = EditHistory::STEP_LIMIT + 20;
    for (std::size_t i = 1; i <= total; ++i) {
        config.buttonStatePollingInterval = static_cast<std::uint16_t>(i + 200);
        editor.commit("interval " + std::to_string(i));
    }
    EXPECT_GE(EditHistory::STEP_LIMIT, 200u);
    std::size_t undone = 0;
    while (editor.undo()) {
        ++undone;
    }
    EXPECT_EQ(undone, EditHistory::STEP_LIMIT);
    EXPECT_EQ(config.buttonStatePollingInterval, total - EditHistory::STEP_LIMIT + 200);
}

TEST(ConfigEditor, UnflashedChangesFollowTheContentAgainstTheFlashedOne) {
    ButtonConfig config = sample();
    ConfigEditor editor(config);
    EXPECT_FALSE(editor.unflashedChanges());
    config.lists[1][0].type = CMD_DELAY_S;
    editor.commit("edit");
    EXPECT_TRUE(editor.unflashedChanges());
    editor.undo();
    EXPECT_FALSE(editor.unflashedChanges()) << "undone back to what the device holds";
    editor.redo();
    EXPECT_TRUE(editor.unflashedChanges());
    editor.markFlashed();
    EXPECT_FALSE(editor.unflashedChanges());
    editor.undo();
    EXPECT_TRUE(editor.unflashedChanges()) << "the flash now holds the redone content";
}

TEST(ConfigEditor, ListenersHearCommitsUndoRedoAndFlashMarks) {
    ButtonConfig config = sample();
    ConfigEditor editor(config);
    int heard = 0;
    editor.addListener([&] { ++heard; });
    config.strings[0] = "x";
    editor.commit("string 0");
    editor.commit("no change");
    editor.undo();
    editor.redo();
    editor.markFlashed();
    EXPECT_EQ(heard, 4);
}

}  // namespace
