/*
 * Tests how ConfigEditor records edits in its EditHistory. Every kind of change must undo and redo
 * to the same configuration bytes; an edit that changes nothing makes no step; a new edit drops
 * the redo branch; and only the newest STEP_LIMIT steps are kept. It also checks the
 * unflashed-changes flag against the content last marked flashed, which ConfigUpdate subscribers
 * hear for each call, the single log line for each effective edit, and that a listener is called
 * only while its subscription lives.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/config_string.h"
#include "editor/config_editor.h"
#include "log_capture.h"

namespace {

// One kind of step, as a window or sequence makes it.
struct StepKind {
    const char* name;
    std::function<void(ButtonConfig&)> change;
};

// One change of each kind the editor offers. Every one must alter sample(), or the ASSERT_NE in
// the first test fails.
const std::vector<StepKind> stepKinds = {
    {"command type", [](ButtonConfig& c) { c.lists[1][0].type = CMD_MOUSE; }},
    {"data word", [](ButtonConfig& c) { c.lists[1][2].data[1] = 0xA041; }},
    {"string",
     [](ButtonConfig& c) {
         // The literal is split so that the e is not read as more hex digits of the escape before
         // it. The explicit length 5 takes exactly those bytes.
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

// A reset configuration with set values in list 1, string 3 and the polling interval, so that
// clearing list 1, resetting and each field change all differ from it.
ButtonConfig sample() {
    ButtonConfig c;
    c.resetConfig();
    c.lists[1][0] = Action{CMD_KEYBOARD, {0x2000, 0x4004, 0x8000}};
    c.lists[1][2] = Action{CMD_KEYBOARD, {1, 2, 3}};
    c.strings[3] = "hello";
    c.buttonStatePollingInterval = 100;
    return c;
}

// Sets one command type, as a grid cell does.
void setType(ConfigEditor& editor, int command, std::uint8_t type, const std::string& name) {
    // Always changes list 1; command is the index within that list.
    editor.edit(name, ConfigUpdate::Field, [command, type](ButtonConfig& c) {
        c.lists[1][static_cast<std::size_t>(command)].type = type;
    });
}

TEST(EditHistory, EveryKindOfStepUndoesAndRedoesToTheExactBytes) {
    for (const StepKind& kind : stepKinds) {
        SCOPED_TRACE(kind.name);
        ConfigEditor editor(sample());
        const std::string before = getConfigStr(editor.config());
        // Each kind is applied as a Field edit. getConfigStr gives whole-configuration bytes to
        // compare.
        editor.edit(kind.name, ConfigUpdate::Field, kind.change);
        ASSERT_TRUE(editor.history().canUndo());
        const std::string after = getConfigStr(editor.config());
        ASSERT_NE(before, after);

        ASSERT_TRUE(editor.undo());
        EXPECT_EQ(getConfigStr(editor.config()), before);
        EXPECT_EQ(editor.history().redoName(), kind.name);
        ASSERT_TRUE(editor.redo());
        EXPECT_EQ(getConfigStr(editor.config()), after);
        // There is only one step, so a second redo has nothing to do.
        EXPECT_FALSE(editor.redo());
    }
}

TEST(EditHistory, AnEditWithoutAChangeIsNoStep) {
    ConfigEditor editor(sample());
    // edit() returns the change's own result even when no step is recorded.
    const bool result =
        editor.edit("nothing", ConfigUpdate::Whole, [](ButtonConfig&) { return true; });
    EXPECT_TRUE(result) << "the change's own result comes back";
    EXPECT_FALSE(editor.history().canUndo());
}

TEST(EditHistory, ANewEditAfterUndoDropsTheRedoBranch) {
    ConfigEditor editor(sample());
    setType(editor, 0, CMD_DELAY_S, "first");
    setType(editor, 1, CMD_DELAY_S, "second");
    ASSERT_TRUE(editor.undo());
    setType(editor, 5, CMD_MOUSE, "third");
    EXPECT_FALSE(editor.history().canRedo());
    EXPECT_EQ(editor.history().undoName(), "third");
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.history().undoName(), "first");
    // Undoing "third" leaves "first" on top, and command 1 keeps its sample type.
    EXPECT_EQ(editor.config().lists[1][1].type, CMD_NONE) << "the undone second step stays undone";
}

TEST(EditHistory, KeepsTheNewestStepsUpToTheLimit) {
    ConfigEditor editor(sample());
    // Twenty edits more than the limit, so the twenty oldest steps must be dropped.
    const std::size_t total = EditHistory::STEP_LIMIT + 20;
    for (std::size_t i = 1; i <= total; ++i) {
        editor.edit("interval " + std::to_string(i), ConfigUpdate::Field, [i](ButtonConfig& c) {
            c.buttonStatePollingInterval = static_cast<std::uint16_t>(i + 200);
        });
    }
    EXPECT_GE(EditHistory::STEP_LIMIT, 200u);
    std::size_t undone = 0;
    while (editor.undo()) {
        ++undone;
    }
    EXPECT_EQ(undone, EditHistory::STEP_LIMIT);
    // With limit L, edits 1 to L+20 are made and L are undone. That leaves edit 20 applied, so the
    // interval is 20 + 200 = 220.
    EXPECT_EQ(editor.config().buttonStatePollingInterval, total - EditHistory::STEP_LIMIT + 200);
}

TEST(ConfigEditor, UnflashedChangesFollowTheContentAgainstTheFlashedOne) {
    ConfigEditor editor(sample());
    EXPECT_FALSE(editor.unflashedChanges());
    setType(editor, 0, CMD_DELAY_S, "edit");
    EXPECT_TRUE(editor.unflashedChanges());
    editor.undo();
    EXPECT_FALSE(editor.unflashedChanges()) << "undone back to what the device holds";
    editor.redo();
    EXPECT_TRUE(editor.unflashedChanges());
    editor.markFlashed();
    EXPECT_FALSE(editor.unflashedChanges());
    editor.undo();
    // markFlashed moved the flashed content to the redone state, so undoing now differs from it.
    EXPECT_TRUE(editor.unflashedChanges()) << "the flash now holds the redone content";
}

TEST(ConfigEditor, EveryChangeIsAnnouncedWithHowToFollowIt) {
    ConfigEditor editor(sample());
    std::vector<ConfigUpdate> heard;
    const auto subscription = editor.subscribe([&](ConfigUpdate u) { heard.push_back(u); });
    editor.edit("string 0", ConfigUpdate::Field, [](ButtonConfig& c) { c.strings[0] = "x"; });
    editor.edit("no change", ConfigUpdate::Field, [](ButtonConfig&) {});
    editor.edit("read again", ConfigUpdate::Whole, [](ButtonConfig&) {});
    editor.undo();
    editor.redo();
    editor.markFlashed();
    editor.restart([](ButtonConfig& c) { c.strings[1] = "y"; });
    // The no-change Field edit is silent, but the no-change Whole edit is still announced. undo
    // and redo announce Restore, markFlashed announces FlashMark, and restart announces Whole.
    const std::vector<ConfigUpdate> want = {ConfigUpdate::Field,     ConfigUpdate::Whole,
                                            ConfigUpdate::Restore,   ConfigUpdate::Restore,
                                            ConfigUpdate::FlashMark, ConfigUpdate::Whole};
    EXPECT_EQ(heard, want);
    EXPECT_FALSE(editor.history().canUndo()) << "a restart is where the history begins";
    EXPECT_FALSE(editor.unflashedChanges()) << "and what the device holds";
}

TEST(ConfigEditor, EveryEditIsLoggedInOneLineWithWhatChanged) {
    LogCapture log;
    ConfigEditor editor(sample());
    editor.edit("string 0", ConfigUpdate::Field, [](ButtonConfig& c) { c.strings[0] = "x"; });
    editor.edit("layout", ConfigUpdate::Field, [](ButtonConfig& c) { c.keyboardLayout = 2; });
    editor.edit("no change", ConfigUpdate::Whole, [](ButtonConfig&) {});
    editor.edit("clear list 1", ConfigUpdate::Whole, [](ButtonConfig& c) { c.clearList(1); });
    EXPECT_TRUE(log.has(LogLevel::INFO, "Edit string 0: string 0: \"\" -> \"x\"")) << log.dump();
    EXPECT_TRUE(log.has(LogLevel::INFO,
                        "Edit layout: keyboard layout: 0 GERMAN_KEYB_LAYOUT_DOS_LATIN1 \"l0\" -> 2 "
                        "ENGLISH_KEYB_LAYOUT \"l2\" (default)"))
        << log.dump();
    // Clearing list 1 changes sample's commands 0 and 2, so the line gives the count and the first
    // change.
    EXPECT_EQ(log.count("Edit clear list 1: 2 changes, first: list 1 command 0: "), 1u)
        << log.dump();
    EXPECT_EQ(log.count("no change"), 0u) << "nothing changed, nothing logged";
}

TEST(ConfigEditor, AListenerIsCalledOnlyWhileItsSubscriptionLives) {
    ConfigEditor editor(sample());
    int first = 0;
    int second = 0;
    auto one = editor.subscribe([&](ConfigUpdate) { ++first; });
    ConfigEditor::Subscription two;
    // A listener that ends another's subscription while the change is announced.
    auto three = editor.subscribe([&](ConfigUpdate) { two.reset(); });
    two = editor.subscribe([&](ConfigUpdate) { ++second; });
    editor.markFlashed();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Assigning an empty subscription ends the first listener.
    one = {};
    editor.markFlashed();
    EXPECT_EQ(first, 1);
    {
        auto outlived = std::make_unique<ConfigEditor>(sample());
        auto late = outlived->subscribe([](ConfigUpdate) {});
        outlived.reset();
        late.reset();  // the editor went first: nothing is touched
    }
}

}  // namespace
