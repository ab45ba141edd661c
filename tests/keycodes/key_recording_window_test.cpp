#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "dialog_answerer.h"
#include "editor/config_editor.h"
#include "key_events.h"
#include "key_probing_fixture.h"
#include "keycodes/qt/key_probing_window.h"
#include "keycodes/qt/keyboard_hook.h"
#include "message_boxes.h"
#include "recording_host.h"

namespace {

constexpr std::uint32_t EVDEV_ESC = 1;
constexpr std::uint32_t EVDEV_TAB = 15;
constexpr std::uint32_t EVDEV_C = 46;
constexpr std::uint32_t EVDEV_V = 47;
constexpr std::uint32_t EVDEV_LEFTALT = 56;
constexpr std::uint32_t EVDEV_SPACE = 57;

struct TimedKey {
    std::int64_t ms;
    std::uint32_t evdev;
    bool up;
};

// Ctrl+C, a pause, Alt+Tab, Ctrl+V, typed at 80 ms a key.
const std::vector<TimedKey> copySwitchPaste = {
    {0, EVDEV_LEFTCTRL, false},  {80, EVDEV_C, false},         {160, EVDEV_C, true},
    {240, EVDEV_LEFTCTRL, true}, {1040, EVDEV_LEFTALT, false}, {1120, EVDEV_TAB, false},
    {1200, EVDEV_TAB, true},     {1280, EVDEV_LEFTALT, true},  {1580, EVDEV_LEFTCTRL, false},
    {1660, EVDEV_V, false},      {1740, EVDEV_V, true},        {1820, EVDEV_LEFTCTRL, true}};

const std::vector<Action> copySwitchPasteCombined = {{CMD_KEYBOARD, {0x2000, 0x4006, 0x8000}},
                                                     {CMD_DELAY_MS, {800, 0, 0}},
                                                     {CMD_KEYBOARD, {0x2002, 0x402B, 0x8000}},
                                                     {CMD_DELAY_MS, {300, 0, 0}},
                                                     {CMD_KEYBOARD, {0x2000, 0x4019, 0x8000}}};

// Types the text into the "Type text" box and presses OK, or cancels it without one.
class TextAnswerer : public DialogAnswerer<QInputDialog> {
  public:
    std::optional<QString> text;
    int asked = 0;

  private:
    void answer(QInputDialog& dialog) override {
        ++asked;
        if (!text) {
            dialog.reject();
            return;
        }
        dialog.setTextValue(*text);
        dialog.accept();
    }
};

template <typename Host>
class RecordingWindowTest : public KeyProbingFixture<Host> {
  protected:
    using Base = KeyProbingFixture<Host>;
    using Base::activate;
    using Base::control;
    using Base::form;
    using Base::host;
    using Base::now;

    QPushButton* button(const char* name) const {
        return this->template control<QPushButton>(name);
    }
    QStringList lines(const char* memo) const {
        const QString text = this->template control<QPlainTextEdit>(memo)->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }
    QWidget* shownArea() const {
        return this->template control<QStackedWidget>("TableArea")->currentWidget();
    }

    void play(const std::vector<TimedKey>& keys) {
        for (const TimedKey& key : keys) {
            now = key.ms;
            sendKey(*form, key.evdev, key.up);
        }
    }
    void record(const std::vector<TimedKey>& keys) {
        button("ButtonRecord")->click();
        play(keys);
        button("ButtonStop")->click();
    }
};

using KeyRecordingWindowTest = RecordingWindowTest<RecordingHost>;

const Action& command(const RecordingHost& host, int i) {
    return host.content.lists[static_cast<std::size_t>(host.list)][static_cast<std::size_t>(i)];
}

TEST_F(KeyRecordingWindowTest, RecordingShowsTheSequenceAsItGrowsAndInsertsItsCommands) {
    button("ButtonRecord")->click();
    EXPECT_EQ(shownArea(), control<QWidget>("PanelRecord"));
    EXPECT_FALSE(button("ButtonRecord")->isEnabled());
    EXPECT_TRUE(button("ButtonStop")->isEnabled());
    play({copySwitchPaste.begin(), copySwitchPaste.begin() + 2});
    ASSERT_EQ(lines("MemoRecorded").size(), 3);
    EXPECT_TRUE(lines("MemoRecorded")[0].startsWith("KEY_LEFT_CTRL"));
    EXPECT_EQ(lines("MemoRecorded").mid(1), (QStringList{"Delay 80 milliseconds", "c|C"}));
    play({copySwitchPaste.begin() + 2, copySwitchPaste.end()});
    button("ButtonStop")->click();
    EXPECT_TRUE(button("ButtonRecord")->isEnabled());
    EXPECT_FALSE(button("ButtonStop")->isEnabled());
    EXPECT_EQ(lines("MemoRecorded").size(), 12 + 11);
    EXPECT_EQ(lines("MemoRecorded").back(), "RELEASE_ALL_KEYS");

    control<QCheckBox>("CheckBetweenCombinations")->setChecked(true);
    host.cell = CommandCell{1, 2};
    activate(true);
    const QStringList commands = lines("MemoCommands");
    ASSERT_EQ(commands.size(), 5);
    EXPECT_EQ(commands[1], "Delay 800 milliseconds");
    EXPECT_TRUE(commands[4].endsWith("  v|V  RELEASE_ALL_KEYS")) << commands[4].toStdString();
    EXPECT_EQ(control<QLabel>("LabelFit")->text(),
              "5 commands for list 2. Insert at idx 1: 7 free. Replace the list: 8 free.");
    button("ButtonInsert")->click();

    EXPECT_EQ(host.steps, std::vector<std::string>{"insert recorded keys"});
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(command(host, 0), Action{});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(command(host, 1 + i), copySwitchPasteCombined[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(command(host, 6), Action{});
    ASSERT_TRUE(host.cell);
    EXPECT_EQ(host.cell->command, 1);
    EXPECT_EQ(control<QLabel>("LabelFit")->text(),
              "5 commands for list 2. Insert at idx 1: 2 free, 3 missing. Replace the list: 8 "
              "free.");
}

TEST_F(KeyRecordingWindowTest, KeysThatOperateTheWindowAreNotRecorded) {
    now = 5000;
    sendKey(*form, EVDEV_SPACE, false);
    button("ButtonRecord")->click();
    EXPECT_EQ(QWidget::keyboardGrabber(), form.get()) << "no control of the window gets keys";
    sendKey(*form, EVDEV_SPACE, true);
    EXPECT_TRUE(lines("MemoRecorded").isEmpty()) << "the Space that clicked Record";

    now = 5100;
    sendKey(*form, EVDEV_ESC, false);
    auto* escapeTimer = form->findChild<QTimer*>("EscapeHoldTimer");
    ASSERT_NE(escapeTimer, nullptr);
    EXPECT_TRUE(escapeTimer->isActive());
    now = 6000;
    QMetaObject::invokeMethod(escapeTimer, "timeout");
    EXPECT_TRUE(button("ButtonStop")->isEnabled()) << "held for less than a second";
    now = 6100;
    QMetaObject::invokeMethod(escapeTimer, "timeout");
    EXPECT_FALSE(button("ButtonStop")->isEnabled());
    EXPECT_TRUE(button("ButtonRecord")->isEnabled());
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    EXPECT_TRUE(lines("MemoRecorded").isEmpty()) << "the Escape that stopped it";
    EXPECT_TRUE(lines("MemoCommands").isEmpty());
    EXPECT_FALSE(button("ButtonReplace")->isEnabled());
}

// A held Escape as X11 may report it: repeats as releases and presses at one system time.
TEST_F(KeyRecordingWindowTest, EscapeHeldStopsThroughUnmarkedRepeats) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' hook reports a held key as repeated presses, never as releases";
#endif
    button("ButtonRecord")->click();
    const auto sendAt = [this](std::int64_t ms, bool up, std::uint32_t systemTime) {
        now = ms;
        QKeyEvent event(up ? QEvent::KeyRelease : QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier,
                        EVDEV_ESC + 8, 0, 0);
        event.setTimestamp(systemTime);
        QCoreApplication::sendEvent(form->windowHandle(), &event);
    };
    sendAt(0, false, 9000);
    for (std::int64_t ms = 660; ms < 1000; ms += 40) {
        sendAt(ms, true, static_cast<std::uint32_t>(9000 + ms));
        sendAt(ms, false, static_cast<std::uint32_t>(9000 + ms));
    }
    ASSERT_EQ(lines("MemoRecorded").size(), 1);
    EXPECT_EQ(lines("MemoRecorded")[0].trimmed(), "KEY_ESC");
    now = 1000;
    QMetaObject::invokeMethod(form->findChild<QTimer*>("EscapeHoldTimer"), "timeout");
    EXPECT_FALSE(button("ButtonStop")->isEnabled());
    EXPECT_TRUE(lines("MemoRecorded").isEmpty());
}

// Alt+Tab may give another window the focus; the rest of the sequence still counts.
TEST_F(KeyRecordingWindowTest, RecordingGoesOnWhileAnotherWindowIsActive) {
    button("ButtonRecord")->click();
    activate(false);
    EXPECT_TRUE(keyboardHook().listening);
    now = 40;
    pressKey(*form, EVDEV_A);
    button("ButtonStop")->click();
    EXPECT_FALSE(keyboardHook().listening);
    EXPECT_EQ(lines("MemoRecorded"), (QStringList{"a|A", "RELEASE_ALL_KEYS"}));
}

TEST_F(KeyRecordingWindowTest, ASequenceThatDoesNotFitOffersWhatFits) {
    host.cell = CommandCell{0, 1};
    record(copySwitchPaste);
    EXPECT_EQ(control<QLabel>("LabelFit")->text(),
              "23 commands for list 2. Insert at idx 0: 8 free, 15 missing. Replace the list: 8 "
              "free, 15 missing.");
    EXPECT_FALSE(button("ButtonInsert")->isEnabled());
    EXPECT_FALSE(button("ButtonReplace")->isEnabled());
    EXPECT_EQ(
        control<QLabel>("LabelFitChoices")->text(),
        "To make them fit at idx 0: <a href=\"0\">Keep the 3 longest pauses (7 commands)</a>, "
        "<a href=\"1\">Delays only between combinations (5 commands)</a> or "
        "<a href=\"2\">No delays (3 commands)</a>.");

    Q_EMIT control<QLabel>("LabelFitChoices")->linkActivated("1");
    EXPECT_TRUE(control<QCheckBox>("CheckBetweenCombinations")->isChecked());
    EXPECT_EQ(lines("MemoCommands").size(), 5);
    EXPECT_TRUE(control<QLabel>("LabelFitChoices")->text().isEmpty());
    EXPECT_TRUE(host.steps.empty()) << "nothing changes before it is put in";
    button("ButtonReplace")->click();
    EXPECT_EQ(host.steps, std::vector<std::string>{"replace list with recorded keys"});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(command(host, i), copySwitchPasteCombined[static_cast<std::size_t>(i)]);
    }
}

TEST_F(KeyRecordingWindowTest, WhatFitsInNoWayIsSaidSo) {
    host.content.ACTION_COUNT = 2;
    record(copySwitchPaste);
    EXPECT_EQ(control<QLabel>("LabelFitChoices")->text(),
              "They do not fit in the list even without delays.");
    EXPECT_FALSE(button("ButtonReplace")->isEnabled());
}

// The recording takes the code table's place without taking room from the keyboard picture.
TEST_F(KeyRecordingWindowTest, TheRecordingTakesTheCodeTablesPlace) {
    QCoreApplication::processEvents();
    const QRect picture = control<QWidget>("ImageKeyb")->geometry();
    const QRect table = control<QWidget>("infogrid")->geometry();
    button("ButtonRecord")->click();
    EXPECT_EQ(control<QLabel>("LabelFit")->text(),
              "Recording: press the keys. Stop ends it, and so does Escape held for a second.");
    play(copySwitchPaste);
    button("ButtonStop")->click();
    ASSERT_FALSE(control<QLabel>("LabelFitChoices")->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(control<QWidget>("ImageKeyb")->geometry(), picture);
    EXPECT_EQ(control<QWidget>("PanelRecord")->geometry(), table);
    EXPECT_EQ(form->size(), QSize(827, 528));
}

TEST_F(KeyRecordingWindowTest, TimingChoicesChangeTheCommands) {
    host.cell = CommandCell{0, 1};
    record({{0, EVDEV_A, false}, {50, EVDEV_A, true}});
    auto* timing = control<QComboBox>("ComboBoxTiming");
    ASSERT_EQ(timing->count(), 3);
    const std::pair<int, QStringList> cases[] = {
        {0, {"a|A    ", "Delay 50 milliseconds", "RELEASE_ALL_KEYS    "}},
        {1, {"a|A    ", "Delay 30 milliseconds", "RELEASE_ALL_KEYS    "}},
        {2, {"a|A  RELEASE_ALL_KEYS  "}},
    };
    for (const auto& [choice, expected] : cases) {
        timing->setCurrentIndex(choice);
        EXPECT_EQ(lines("MemoCommands"), expected) << choice;
    }
    EXPECT_FALSE(control<QWidget>("SpinDropUnder")->isEnabled());
    EXPECT_FALSE(control<QWidget>("CheckBetweenCombinations")->isEnabled());
}

TEST_F(KeyRecordingWindowTest, TypeTextMakesAStringAndATypeStringCommand) {
    TextAnswerer answerer;
    answerer.text = "hi\\x0D";
    host.content.strings[0] = "kept";
    host.cell = CommandCell{3, 1};
    button("ButtonTypeText")->click();
    EXPECT_EQ(answerer.asked, 1);
    EXPECT_EQ(shownArea(), control<QWidget>("PanelRecord"));
    EXPECT_EQ(lines("MemoCommands"), QStringList{"Type: hi\\x0D"});
    EXPECT_FALSE(control<QWidget>("ComboBoxTiming")->isEnabled());
    button("ButtonInsert")->click();
    EXPECT_EQ(host.steps, std::vector<std::string>{"insert typed text"});
    EXPECT_EQ(host.content.strings[0], "kept");
    EXPECT_EQ(host.content.strings[1], "hi\r");
    EXPECT_EQ(command(host, 3), (Action{CMD_TYPE_STRING, {1, 0, 0}}));
}

TEST_F(KeyRecordingWindowTest, ATextTheLayoutCannotTypeIsRefused) {
    TextAnswerer answerer;
    answerer.text = QString::fromUtf8("☺");
    button("ButtonTypeText")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Text not taken: \"☺\" cannot be typed on "));
    EXPECT_EQ(shownArea(), control<QWidget>("infogrid"));
    answerer.text.reset();
    button("ButtonTypeText")->click();
    EXPECT_EQ(boxes.shown.size(), 1u) << "cancelled: nothing to say";
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(KeyRecordingWindowTest, TheCodeTablesComeBack) {
    record({});
    EXPECT_EQ(shownArea(), control<QWidget>("PanelRecord"));
    button("ButtonShowTables")->click();
    EXPECT_EQ(shownArea(), control<QWidget>("infogrid"));
    button("ButtonRecord")->click();
    button("ButtonStop")->click();
    form->cbboxtableSelect(5);
    EXPECT_EQ(shownArea(), control<QWidget>("infogrid"));
}

// The main window's side, with the editor's real history.
class EditorHost : public KeyProbingHost {
  public:
    int currentList() const override { return 0; }
    std::optional<CommandCell> currentCommandCell() const override { return CommandCell{0, 1}; }
    void setCurrentCommandCell(CommandCell) override {}
    const ButtonConfig& config() const override { return editor.config(); }
    void changeConfig(std::string_view stepName, ConfigUpdate update,
                      const std::function<void(ButtonConfig&)>& change) override {
        editor.edit(std::string(stepName), update, change);
    }

    ConfigEditor editor;
};

using KeyRecordingUndoTest = RecordingWindowTest<EditorHost>;

TEST_F(KeyRecordingUndoTest, InsertingIsOneStepThatUndoTakesBack) {
    const ButtonConfig before = host.editor.config();
    record(copySwitchPaste);
    control<QComboBox>("ComboBoxTiming")->setCurrentIndex(2);
    button("ButtonInsert")->click();
    EXPECT_EQ(host.editor.config().lists[0][0].type, CMD_KEYBOARD);
    EXPECT_EQ(host.editor.history().size(), 1u);
    EXPECT_EQ(host.editor.history().undoName(), "insert recorded keys");
    ASSERT_TRUE(host.editor.undo());
    EXPECT_EQ(host.editor.config(), before);
}

}  // namespace
