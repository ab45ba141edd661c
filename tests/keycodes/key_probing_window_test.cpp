/*
 * Drives the key probing window through its fixture: key events go to the shown, active form, and
 * tests check what MemoKeys lists, what keys() holds and captures, what the keyboard picture
 * lights and what the copy button writes into the host's configuration. Message boxes are answered
 * by the fixture and collected by information(); the host records steps, refreshes and the current
 * command cell. Further tests cover the table and layout choices, the code grid, closing, sizes,
 * label fonts and tab order.
 */
#include "keycodes/qt/key_probing_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "key_events.h"
#include "key_probing_fixture.h"
#include "keycodes/code_table_titles.h"
#include "keycodes/key_code_lookup.h"
#include "keycodes/keyboard_picture_layout.h"
#include "keycodes/qt/code_table_model.h"
#include "keycodes/qt/keyboard_hook.h"
#include "keycodes/qt/keyboard_picture.h"
#include "logging/qt/qt_text.h"
#include "recording_host.h"
#include "tab_order.h"

namespace {

// Memo lines for Left Ctrl, A and the release of all keys: the keyboard code in hex, then the
// English key name or the release text.
const QString ctrlLine = "button_dataCode=0x2000   English keyboard key: LEFT_CTRL";
const QString aLine = "button_dataCode=0x4004   English keyboard key: aA";
const QString releaseLine = "button_dataCode=0x8000   Release all keys";

class KeyTablesTest : public KeyProbingFixture<RecordingHost> {
  protected:
    KeyboardPicture& picture() const { return *control<KeyboardPicture>("ImageKeyb"); }
    QComboBox* tableChoice() const { return control<QComboBox>("cbboxtable"); }
    // Collects the texts of every box shown so far and expects each one to be titled Information.
    QStringList information() const {
        QStringList texts;
        for (const auto& box : boxes.shown) {
            EXPECT_EQ(box.title, "Information");
            texts.push_back(box.text);
        }
        return texts;
    }

    // Splitting an empty text would give one empty line, so an empty memo is returned as an empty
    // list.
    QStringList memo() const {
        const QString text = control<QPlainTextEdit>("MemoKeys")->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }

    // Presses Ctrl then A and releases them in reverse order, leaving capturedKeys as 0xE0, 0x04,
    // 0x8000.
    void typeCtrlA() {
        pressKey(*form, EVDEV_LEFTCTRL);
        pressKey(*form, EVDEV_A);
        releaseKey(*form, EVDEV_A);
        releaseKey(*form, EVDEV_LEFTCTRL);
    }

    const Action& command(int i) const {
        // Commands are read from the list the host names, which is where the copy button writes.
        return config.lists[static_cast<std::size_t>(host.list)][static_cast<std::size_t>(i)];
    }

    QString gridText(int row, int column) const {
        return form->codeTableModel()->index(row, column).data().toString();
    }

    // Counts rows whose number column has text; the model can hold more rows than a table fills,
    // as 119 rows with 118 filled shows.
    int filledGridRows() const {
        int filled = 0;
        for (int row = 0; row < form->codeTableModel()->rowCount(); ++row) {
            filled += gridText(row, CodeTableModel::NumberColumn).isEmpty() ? 0 : 1;
        }
        return filled;
    }

    // A reference into the host, so changes made by the window show here and settings made here
    // are seen by the window.
    ButtonConfig& config = host.content;
};

TEST_F(KeyTablesTest, CtrlThenAListsBothAndTheReleaseAddsReleaseAll) {
    pressKey(*form, EVDEV_LEFTCTRL);
    pressKey(*form, EVDEV_A);
    EXPECT_EQ(memo(), (QStringList{ctrlLine, aLine}));
    EXPECT_EQ(picture().heldKeys(), (std::vector<std::uint16_t>{0xE0, 0x04}));
    releaseKey(*form, EVDEV_A);
    releaseKey(*form, EVDEV_LEFTCTRL);
    // The release line appears only once every key is up, and the capture then holds both usages
    // followed by 0x8000.
    EXPECT_EQ(memo(), (QStringList{ctrlLine, aLine, releaseLine}));
    EXPECT_EQ(form->keys().capturedKeys,
              (std::array<std::uint16_t, 7>{0xE0, 0x04, 0x8000, 0, 0, 0, 0}));
    EXPECT_TRUE(picture().heldKeys().empty());
}

TEST_F(KeyTablesTest, KeysOperatingAControlAreNotCapturedAndTheListOperatesOnNone) {
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    auto* keysList = control<QPlainTextEdit>("MemoKeys");
    ASSERT_EQ(QApplication::focusWidget(), keysList);
    // Each event carries both the Qt key and the evdev code, as a keyboard would deliver them to
    // the focused widget.
    const auto send = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                             std::uint32_t evdev) {
        sendKey(*form, evdev, type == QEvent::KeyRelease, false, key, modifiers);
    };
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, EVDEV_LEFTCTRL);
    send(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, EVDEV_A);
    send(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, EVDEV_A);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, EVDEV_LEFTCTRL);
    EXPECT_EQ(memo(), (QStringList{ctrlLine, aLine, releaseLine}));
    // Ctrl+A would select all text in a focused QPlainTextEdit; no selection means the window took
    // the keys instead.
    EXPECT_FALSE(keysList->textCursor().hasSelection()) << "Ctrl+A is captured, not obeyed";

    tableChoice()->setFocus();
    const int table = tableChoice()->currentIndex();
    // With the table choice focused, Down moves it to the next table and is not recorded, so the
    // earlier capture stays.
    send(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, EVDEV_DOWN);
    send(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, EVDEV_DOWN);
    EXPECT_EQ(tableChoice()->currentIndex(), table + 1) << "the arrow chose the next table";
    EXPECT_EQ(memo(), (QStringList{ctrlLine, aLine, releaseLine})) << "and was not captured";
    EXPECT_EQ(form->keys().capturedKeys,
              (std::array<std::uint16_t, 7>{0xE0, 0x04, 0x8000, 0, 0, 0, 0}));

    keysList->setFocus();
    auto* copy = control<QPushButton>("ButtonCopyMain");
    // Clicking the copy button must not take focus from the keys list.
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), keysList) << "a click leaves the keys with the capture";
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, EVDEV_LEFTCTRL);
    // Ctrl+Tab moves focus away from the list, and the earlier capture is left unchanged.
    send(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, EVDEV_TAB);
    EXPECT_NE(QApplication::focusWidget(), keysList) << "Ctrl+Tab leaves the list";
    send(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier, EVDEV_TAB);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, EVDEV_LEFTCTRL);
    EXPECT_EQ(memo(), (QStringList{ctrlLine, aLine, releaseLine})) << "Ctrl+A is still captured";
    EXPECT_EQ(form->keys().capturedKeys,
              (std::array<std::uint16_t, 7>{0xE0, 0x04, 0x8000, 0, 0, 0, 0}));
}

TEST_F(KeyTablesTest, KeyRepeatAddsNothing) {
    pressKey(*form, EVDEV_LEFTCTRL);
    pressKey(*form, EVDEV_A);
    // Pairs sent with the repeat flag set are auto-repeat: they add no lines and do not end the
    // combination, so the capture stays empty while both keys are still held.
    for (int i = 0; i < 3; ++i) {
        sendKey(*form, EVDEV_A, true, true);
        sendKey(*form, EVDEV_A, false, true);
    }
    EXPECT_EQ(memo(), (QStringList{ctrlLine, aLine}));
    EXPECT_EQ(form->keys().capturedKeys, (std::array<std::uint16_t, 7>{}));
    EXPECT_EQ(form->keys().pressedKeys, (std::array<std::uint16_t, 6>{0xE0, 0x04, 0, 0, 0, 0}));
}

TEST_F(KeyTablesTest, AltGrIsListedOnce) {
    pressKey(*form, EVDEV_RIGHTALT);
    EXPECT_EQ(memo(), QStringList{"button_dataCode=0x2006   English keyboard key: ALT_GR"});
}

// Usage 0x31 has an empty name, so the line ends after the colon.
TEST_F(KeyTablesTest, BackslashHasAnEmptyName) {
    pressKey(*form, EVDEV_BACKSLASH);
    EXPECT_EQ(memo(), QStringList{"button_dataCode=0x4031   English keyboard key: "});
}

TEST_F(KeyTablesTest, KeypadKeysAreListed) {
    pressKey(*form, EVDEV_KP7);
    EXPECT_EQ(memo(), QStringList{"button_dataCode=0x405F   English keyboard key: KEYPAD_7|HOME"});
}

TEST_F(KeyTablesTest, KeysUnknownToTheTablesAreIgnored) {
    pressKey(*form, EVDEV_LINEFEED);
    // A key event with scan code 0 matches no table row; neither it nor Linefeed is listed or
    // held.
    QKeyEvent noScanCode(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 0, 0, "a");
    QCoreApplication::sendEvent(form->windowHandle(), &noScanCode);
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_EQ(form->keys().pressedKeys, (std::array<std::uint16_t, 6>{}));
}

TEST_F(KeyTablesTest, KeysGoOnlyToTheActiveWindow) {
    // Deactivation stops the hook listening, so a press meanwhile is lost; reactivation resumes
    // listening.
    activate(false);
    EXPECT_FALSE(keyboardHook().listening);
    pressKey(*form, EVDEV_A);
    EXPECT_TRUE(memo().isEmpty());
    activate(true);
    EXPECT_TRUE(keyboardHook().listening);
    pressKey(*form, EVDEV_B);
    EXPECT_EQ(memo(), QStringList{"button_dataCode=0x4005   English keyboard key: bB"});
}

// The user closes the layout's Information box with Enter: the key goes down in the box and
// comes up in this window once the box is gone.
TEST_F(KeyTablesTest, TheEnterThatClosedAMessageBoxAddsNothing) {
    bool heardInTheBox = true;
    // Runs while the box is up: records whether the hook was listening, then presses Enter in the
    // box to close it.
    boxes.answerBy = [&](QMessageBox& box) {
        QCoreApplication::processEvents();
        heardInTheBox = keyboardHook().listening;
        sendKey(box, EVDEV_ENTER, false, false, Qt::Key_Return);
    };
    form->ComboBoxKeybLayoutSelect(1);
    ASSERT_EQ(information().size(), 1);
    EXPECT_FALSE(heardInTheBox) << "the box, not this window, was active";
    activate(true);
    QCoreApplication::processEvents();
    // The Enter release arrives with no press recorded for it, so it must not count as a release
    // of all keys.
    releaseKey(*form, EVDEV_ENTER);
    QCoreApplication::processEvents();

    EXPECT_TRUE(memo().isEmpty());
    EXPECT_EQ(form->keys().capturedKeys, (std::array<std::uint16_t, 7>{}));
    // Copying now shows nothing was captured: command 0 stays empty and the only step recorded is
    // the layout change.
    host.cell = CommandCell{0, 1};
    control<QPushButton>("ButtonCopyMain")->click();
    EXPECT_EQ(command(0), Action{}) << "no Release all keys command";
    EXPECT_EQ(host.steps, std::vector<std::string>{"keyboard layout"});
}

TEST_F(KeyTablesTest, ShowingAgainForgetsHeldAndCapturedKeys) {
    pressKey(*form, EVDEV_LEFTCTRL);
    releaseKey(*form, EVDEV_LEFTCTRL);
    pressKey(*form, EVDEV_A);
    // Hiding and showing again empties the held and captured keys, and the hook is installed
    // again.
    form->hide();
    form->show();
    EXPECT_EQ(form->keys().pressedKeys, (std::array<std::uint16_t, 6>{}));
    EXPECT_EQ(form->keys().capturedKeys, (std::array<std::uint16_t, 7>{}));
    EXPECT_TRUE(keyboardHook().isHookInstalled());
}

TEST_F(KeyTablesTest, CopyFromData1OfAnEmptyCommandMakesOneKeyboardCommand) {
    typeCtrlA();
    host.cell = CommandCell{4, 1};
    // Copy writes at host.cell, records one copy keys step, refreshes once and moves the cell past
    // the last word, to command 5, data 1.
    control<QPushButton>("ButtonCopyMain")->click();
    EXPECT_EQ(command(4), (Action{CMD_KEYBOARD, {0x2000, 0x4004, 0x8000}}));
    EXPECT_EQ(command(5), Action{});
    EXPECT_EQ(host.steps, std::vector<std::string>{"copy keys"});
    EXPECT_EQ(host.refreshes, 1);
    ASSERT_TRUE(host.cell);
    EXPECT_EQ(host.cell->command, 5);
    EXPECT_EQ(host.cell->column, 1);
}

TEST_F(KeyTablesTest, CopyFromData3OfCommandZeroGoesOnInCommandOne) {
    typeCtrlA();
    host.cell = CommandCell{0, 3};
    form->ButtonCopyMainClick();
    EXPECT_EQ(command(0), (Action{CMD_KEYBOARD, {0, 0, 0x2000}}));
    EXPECT_EQ(command(1), (Action{CMD_KEYBOARD, {0x4004, 0x8000, 0}}));
}

TEST_F(KeyTablesTest, CopyStopsAfterTheLastCommandInUse) {
    typeCtrlA();
    // At data 3 of the last command in use only 0x2000 fits, and the command after it stays empty.
    host.cell = CommandCell{config.ACTION_COUNT - 1, 3};
    form->ButtonCopyMainClick();
    EXPECT_EQ(command(config.ACTION_COUNT - 1), (Action{CMD_KEYBOARD, {0, 0, 0x2000}}));
    EXPECT_EQ(command(config.ACTION_COUNT), Action{});
}

TEST_F(KeyTablesTest, CopyWithoutACurrentCommandOnlyRefreshes) {
    typeCtrlA();
    const ButtonConfig before = config;
    // No cell is set, so the copy writes nothing and records no step, yet still refreshes.
    form->ButtonCopyMainClick();
    EXPECT_EQ(config.lists, before.lists);
    EXPECT_TRUE(host.steps.empty());
    EXPECT_EQ(host.refreshes, 1);
}

TEST_F(KeyTablesTest, TableChoiceListsTheNamedRows) {
    ASSERT_EQ(tableChoice()->count(), 8);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(tableChoice()->itemText(i),
                  toQString(codeTableTitles[static_cast<std::size_t>(i)]));
    }
    EXPECT_TRUE(tableChoice()->itemText(7).isEmpty());
    // Each pair is a table item and its filled row count; after the last of them, item 4, the
    // model has 119 rows, one more than are filled.
    const std::pair<int, int> cases[] = {{5, 37}, {6, 392}, {4, 118}};
    for (const auto& [item, rows] : cases) {
        form->cbboxtableSelect(item);
        EXPECT_EQ(filledGridRows(), rows) << item;
    }
    EXPECT_EQ(form->codeTableModel()->rowCount(), 119);
    // Item 7 has an empty title yet fills 118 rows.
    form->cbboxtableSelect(7);
    EXPECT_EQ(filledGridRows(), 118);
}

TEST_F(KeyTablesTest, EnglishTableIsShownFirst) {
    EXPECT_EQ(tableChoice()->currentIndex(), 0);
    // Row 0 of the English table: number 1, NUL after two spaces, then the press and the
    // press-and-release codes in hex with decimal, 0x8000 shown as 32768.
    EXPECT_EQ(gridText(0, 0), "1");
    EXPECT_EQ(gridText(0, 1), "  NUL");
    EXPECT_EQ(gridText(0, 2), "0x0 (0)");
    EXPECT_EQ(gridText(0, 3), "0x8000 (32768)");
    const QAbstractItemModel* model = form->codeTableModel();
    const char* titles[] = {"", "Key/description", "Press code", "Press and release code"};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  titles[column]);
    }
}

TEST_F(KeyTablesTest, LayoutChoiceSetsTheLayoutAndMarksChanges) {
    // Choosing entry 1 of three stores 1 in the configuration, records one step and shows one
    // Information box naming the layout, without a refresh.
    ASSERT_EQ(control<QComboBox>("ComboBoxKeybLayout")->count(), 3);
    form->ComboBoxKeybLayoutSelect(1);
    EXPECT_EQ(config.keyboardLayout, 1);
    EXPECT_EQ(host.steps, std::vector<std::string>{"keyboard layout"});
    ASSERT_EQ(information().size(), 1);
    EXPECT_TRUE(
        information()[0].startsWith("Keyboard layout changed to: "
                                    "GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 \"l1\"."));
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(KeyTablesTest, ActivationSelectsTheConfiguredLayout) {
    // On activation the combo box follows config.keyboardLayout: 9 shows entry 2 and 0 shows entry
    // 0.
    config.keyboardLayout = 9;
    activate(true);
    EXPECT_EQ(control<QComboBox>("ComboBoxKeybLayout")->currentIndex(), 2);
    config.keyboardLayout = 0;
    activate(true);
    EXPECT_EQ(control<QComboBox>("ComboBoxKeybLayout")->currentIndex(), 0);
}

TEST_F(KeyTablesTest, TheUsersCloseIsRefused) {
    QCloseEvent close;
    // A close event on the window handle, as the user's close arrives, is refused with an
    // Information box; form->close() in the next test is accepted and shows none.
    QCoreApplication::sendEvent(form->windowHandle(), &close);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(information().size(), 1);
    EXPECT_EQ(information()[0],
              "This window cannot be closed, as key-combinations like ALT-F4 would close it. "
              "Please minimize/maximize this window.");
}

TEST_F(KeyTablesTest, TheApplicationMayCloseIt) {
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(information().isEmpty());
}

TEST_F(KeyTablesTest, WindowKeepsItsMinimumSize) {
    EXPECT_EQ(form->windowTitle(), "Key probing and tables");
    // Resizing below the minimum leaves the window at least 827 by 445.
    form->resize(300, 200);
    EXPECT_GE(form->width(), 827);
    EXPECT_GE(form->height(), 445);
}

// At the designed size the code table shows ten whole rows inside the window.
TEST_F(KeyTablesTest, TheCodeTableShowsTenRowsAtTheDesignedSize) {
    ASSERT_EQ(form->size(), QSize(827, 528));
    QCoreApplication::processEvents();
    auto* grid = control<QTableView>("infogrid");
    // Bottom of the tenth row in viewport coordinates; it is checked against the viewport and,
    // mapped into the form, against the window height.
    const int tenthRowEnd = grid->rowViewportPosition(9) + grid->rowHeight(9);
    EXPECT_LE(tenthRowEnd, grid->viewport()->height());
    const QPoint inWindow = grid->viewport()->mapTo(form.get(), QPoint(0, tenthRowEnd));
    EXPECT_LE(inWindow.y(), form->height()) << "the table does not run out of the window";
    EXPECT_GE(grid->rowHeight(0), QFontMetrics(grid->font()).height()) << "rows fit their text";
}

// Keys with one sign are labelled in the default font, longer labels at no less than three
// quarters of it, drawn at most a fifth narrower.
TEST_F(KeyTablesTest, KeyLabelsAreReadableAtTheDesignedSize) {
    QCoreApplication::processEvents();
    const int defaultPixels = QFontInfo(QApplication::font()).pixelSize();
    for (const KeyCap& key : keyboardPictureKeys) {
        if (key.label.empty()) {
            continue;
        }
        const KeyboardPicture::LabelStyle style = picture().labelStyle(key);
        const QString label = toQString(key.label);
        if (label.size() == 1) {
            EXPECT_EQ(style.font.pixelSize(), defaultPixels) << key.label;
            EXPECT_EQ(style.narrowing, 1.0) << key.label;
        }
        // Integer form of the three-quarter rule: with a 16-pixel default font a label needs at
        // least 12 pixels.
        EXPECT_GE(style.font.pixelSize() * 4, defaultPixels * 3) << key.label;
        EXPECT_GE(style.narrowing, 0.8) << key.label;
    }
}

// The code table comes first, and the recording panel's controls last, though hidden at first.
TEST_F(KeyTablesTest, TabReachesTheControlsInTheirOrder) {
    // Each spin box is followed in the chain by its inner line edit, named qt_spinbox_lineedit.
    const std::vector<std::string> order{"infogrid",
                                         "MemoKeys",
                                         "ButtonCopyMain",
                                         "ComboBoxKeybLayout",
                                         "cbboxtable",
                                         "ButtonRecord",
                                         "ButtonStop",
                                         "ButtonTypeText",
                                         "ComboBoxTiming",
                                         "SpinDropUnder",
                                         "qt_spinbox_lineedit",
                                         "SpinFixedDelay",
                                         "qt_spinbox_lineedit",
                                         "CheckBetweenCombinations",
                                         "SpinPausesKept",
                                         "qt_spinbox_lineedit",
                                         "MemoRecorded",
                                         "MemoCommands",
                                         "ButtonInsert",
                                         "ButtonReplace",
                                         "ButtonShowTables",
                                         "LabelFitChoices"};
    EXPECT_EQ(tabOrder(*form), order);
}

TEST_F(KeyTablesTest, UserInputShowsTheMousePosition) {
    // A key press refreshes LabelMouse with the pointer's X and Y on two lines.
    pressKey(*form, EVDEV_A);
    EXPECT_TRUE(control<QLabel>("LabelMouse")->text().startsWith("Mouse X: "));
    EXPECT_TRUE(control<QLabel>("LabelMouse")->text().contains("\nMouse Y: "));
}

TEST_F(KeyTablesTest, HeldKeysLightUpInThePicture) {
    KeyboardPicture& picture = this->picture();
    // The picture is resized first, so pictureTransform maps key units for this size.
    picture.resize(720, 208);
    const auto* keyA = std::find_if(keyboardPictureKeys.begin(), keyboardPictureKeys.end(),
                                    [](const KeyCap& k) { return k.usage == 0x04; });
    // A point inside the key, clear of its label.
    const QPoint inside =
        picture.pictureTransform().map(QPointF(keyA->x + 0.6, keyA->y + 0.6)).toPoint();
    // The key's colour is sampled before, during and after the press; releasing must restore the
    // idle colour exactly.
    const QColor idle = picture.grab().toImage().pixelColor(inside);
    pressKey(*form, EVDEV_A);
    const QColor held = picture.grab().toImage().pixelColor(inside);
    EXPECT_NE(idle, held);
    releaseKey(*form, EVDEV_A);
    EXPECT_EQ(picture.grab().toImage().pixelColor(inside), idle);
}

}  // namespace
