/*
 * Drives the editor's main window, built by MainWindowFixture on a traced virtual device, and
 * checks three things for each user action: what it sends over the link, what lands in the edited
 * configuration, and what the status label and log pane show. Message boxes are answered from
 * inside the event loop, either by answerNextBox or by MessageBoxAnswerer. Most tests call
 * FirstTimeUpdate first so the grid holds the device's list, then clear link->sentBytes so only
 * the commands of the action under test are compared. The unflashed-change mark decides whether
 * closing asks before the window goes.
 */
#include "editor/qt/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "editor/qt/command_table_model.h"
#include "logging/qt/qt_text.h"
#include "main_window_fixture.h"
#include "message_boxes.h"

namespace {

// Answers the next message box with `button` once it is up.
void answerNextBox(QMessageBox::StandardButton button, QString* shownText = nullptr) {
    // A zero-delay single shot runs only when the event loop next spins, which is inside the modal
    // exec() of the box opened by the following click, so this must be queued before that click,
    // which blocks until the box closes.
    QTimer::singleShot(0, [button, shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ASSERT_NE returns from this lambda only, not from the test, so a missing box is reported
        // here and the click below is skipped.
        ASSERT_NE(box, nullptr) << "no message box is open";
        if (shownText != nullptr) {
            *shownText = box->text();
        }
        // Clicking the standard button closes the box, which ends its exec() and lets the click
        // that opened it return.
        box->button(button)->click();
    });
}

class MainWindowTest : public MainWindowFixture {
  protected:
    // A copy of every string written to the link so far, one entry per send, so later sends don't
    // change a vector a test holds on to.
    std::vector<std::string> sentCommands() const { return link->sentBytes; }

    QString cellText(int row, int column) const {
        // Display text of a cell in the action grid; with list 1 selected, row r shows
        // config.lists[1][r].
        return control<QTableView>("gridact")->model()->index(row, column).data().toString();
    }
};

// A window built with 16 lists gives the list selector the range 0..15, starts on list 1 and
// carries no unflashed changes.
TEST_F(MainWindowTest, CreationSetsSixteenListsAndTheLogShowsInTheMemo) {
    EXPECT_EQ(config.ACTLIST_COUNT, 16);
    EXPECT_EQ(control<QSpinBox>("SpinEditCMDLstNo")->minimum(), 0);
    EXPECT_EQ(control<QSpinBox>("SpinEditCMDLstNo")->maximum(), 15);
    EXPECT_EQ(control<QSpinBox>("SpinEditCMDLstNo")->value(), 1);
    EXPECT_FALSE(unflashed());

    logger().log(LogLevel::DEBUG, "a line for the memo");
    // The memo line holds the level prefix "DEBUG: ", whatever the logger puts between, and the
    // text at the line's end; MultilineOption makes ^ and $ match at each line.
    EXPECT_TRUE(control<QPlainTextEdit>("MemoLog")->toPlainText().contains(QRegularExpression(
        QStringLiteral("^DEBUG: .*a line for the memo$"), QRegularExpression::MultilineOption)));
}

TEST_F(MainWindowTest, TheLogChoiceFiltersThePaneAndBringsHiddenLinesBack) {
    auto* pane = control<QPlainTextEdit>("MemoLog");
    auto* choice = control<QComboBox>("LogLevelChoice");
    EXPECT_EQ(choice->currentText(), QStringLiteral("Debug (hex dumps)")) << "as before";
    logger().log(LogLevel::DEBUG, "dump 01 02");
    logger().log(LogLevel::ERROR, "it failed");
    // Switching to Errors rebuilds the pane from the kept lines: the debug dump drops out and the
    // error becomes the last line.
    choice->setCurrentText(QStringLiteral("Errors"));
    EXPECT_FALSE(pane->toPlainText().contains(QStringLiteral("dump 01 02")));
    EXPECT_TRUE(pane->toPlainText().split('\n').last().endsWith(QStringLiteral("it failed")));
    // A line logged while filtered out is kept but not shown.
    logger().log(LogLevel::INFO, "later");
    EXPECT_FALSE(pane->toPlainText().contains(QStringLiteral("later")));

    // Going back to Debug restores every kept line in its original order, so the hidden dump and
    // the line logged while filtered reappear.
    choice->setCurrentText(QStringLiteral("Debug (hex dumps)"));
    const QString all = pane->toPlainText();
    EXPECT_GE(all.indexOf(QStringLiteral("dump 01 02")), 0);
    EXPECT_LT(all.indexOf(QStringLiteral("dump 01 02")), all.indexOf(QStringLiteral("it failed")));
    EXPECT_TRUE(all.endsWith(QStringLiteral("later")));
}

TEST_F(MainWindowTest, FirstTimeUpdateFillsTheGridFromTheDeviceAndSendsTheListNumber) {
    // FirstTimeUpdate reads the device ("o;") and then tells it the selected list, 1, as "cli=1;".
    mainWindow->FirstTimeUpdate();
    const ButtonConfig onDevice = device->workingMemory();
    EXPECT_EQ(config.ACTION_COUNT, onDevice.ACTION_COUNT);
    EXPECT_EQ(control<QTableView>("gridact")->model()->rowCount(), onDevice.ACTION_COUNT);
    ASSERT_EQ(sentCommands().size(), 2u);
    EXPECT_EQ(sentCommands()[0], "o;");
    EXPECT_EQ(sentCommands()[1], "cli=1;");
    EXPECT_EQ(control<QLabel>("LabelStatus")->text(), QStringLiteral("CurrentListIdx=1 set"));
}

TEST_F(MainWindowTest, SaveToFlashSendsWriteReadAndFlashInOrder) {
    mainWindow->FirstTimeUpdate();
    link->sentBytes.clear();
    // Dismisses the success box that the flash opens.
    answerNextBox(QMessageBox::Ok);  // "Device successfully flashed."
    control<QPushButton>("ButtonWriteToBtnFlash")->click();
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], "i;");
    // The second send must be exactly the serialized editor state, so the device gets what the
    // grid shows.
    EXPECT_EQ(sent[1], getConfigStr(config));
    EXPECT_EQ(sent[2], "o;");
    EXPECT_EQ(sent[3], "s;");
    EXPECT_EQ(control<QLabel>("LabelStatus")->text(),
              QStringLiteral("Device successfully flashed."));
}

// The edits never reached the device: nothing is read back over them, nothing is flashed, and
// nothing claims success; closing with "Yes, flash" keeps the window and the edits.
TEST_F(MainWindowTest, AFlashWhoseWriteFailsStopsAndSaysWhy) {
    mainWindow->FirstTimeUpdate();
    mainWindow->show();
    edit("an edit", [](ButtonConfig& c) { c.lists[1][0].type = CMD_DELAY_S; });
    const ButtonConfig edited = config;
    const ButtonConfig onDevice = device->workingMemory();
    // The same failure twice: once through the flash button, once through the close prompt, whose
    // Yes flashes before closing.
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing, Yes" : "Save to btn flash");
        link->sentBytes.clear();
        // failedSends is keyed by send number counted from 0: sends() is the next send ("i;"), so
        // sends()+1 hits the send after it.
        link->failedSends = {{link->sends() + 1, LinkError::Timeout}};  // the string after "i;"
        MessageBoxAnswerer answers;
        if (closing) {
            answers.buttons = {QMessageBox::Yes};
            // close() returns false because the failed flash keeps the window open.
            EXPECT_FALSE(mainWindow->close());
        } else {
            control<QPushButton>("ButtonWriteToBtnFlash")->click();
        }
        // The failed flash reports through the status label only; the one box in the closing pass
        // is the unflashed-changes question.
        EXPECT_EQ(answers.shown.size(), closing ? 1u : 0u) << "no box but the closing question";
        // Only "i;" went out, so neither the read-back nor the flash followed the failed write.
        EXPECT_EQ(sentCommands(), (std::vector<std::string>{"i;"}));
        EXPECT_EQ(config, edited);
        EXPECT_TRUE(unflashed());
        // The device's working memory is unchanged because the configuration string never arrived.
        EXPECT_EQ(device->workingMemory(), onDevice);
        EXPECT_EQ(control<QLabel>("LabelStatus")->text(),
                  QStringLiteral("Not flashed: the configuration could not be written: the "
                                 "configuration string was not sent: Timeout during operation"));
    }
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(MainWindowTest, DataCellEditsFollowTheCellRules) {
    mainWindow->FirstTimeUpdate();
    auto* model = control<QTableView>("gridact")->model();
    const QModelIndex data1 = model->index(0, CommandTableModel::Data1Column);
    // "0x1f" is read as hex and shown as "0x1F (31)": hex first, decimal in parentheses.
    EXPECT_TRUE(model->setData(data1, QStringLiteral("0x1f"), Qt::EditRole));
    EXPECT_EQ(cellText(0, CommandTableModel::Data1Column), QStringLiteral("0x1F (31)"));
    EXPECT_TRUE(unflashed());

    // 65536, one past 0xFFFF, is refused and the stored word stays 31.
    EXPECT_FALSE(model->setData(data1, QStringLiteral("65536"), Qt::EditRole));
    EXPECT_EQ(config.lists[1][0].data[0], 31);

    const QModelIndex type = model->index(0, CommandTableModel::TypeColumn);
    // The type cell takes the "number-name" text; the bare name "Mouse" is refused.
    EXPECT_TRUE(model->setData(type, QStringLiteral("8-Mouse"), Qt::EditRole));
    EXPECT_EQ(config.lists[1][0].type, CMD_MOUSE);
    EXPECT_EQ(config.lists[1][0].data[0], 31) << "changing the type keeps the data words";
    EXPECT_FALSE(model->setData(type, QStringLiteral("Mouse"), Qt::EditRole));

    // Type 12 has no name, so the cell shows the number with "(ERROR)" and the interpretation
    // stays blank.
    edit("a wrong type", [](ButtonConfig& c) { c.lists[1][1].type = 12; });
    EXPECT_EQ(cellText(1, CommandTableModel::TypeColumn), QStringLiteral("12 (ERROR)"));
    EXPECT_EQ(cellText(1, CommandTableModel::InterpretationColumn), QString());
}

TEST_F(MainWindowTest, FlagsFollowTheSelectedKeyboardWordAndSetItsBits) {
    setUp([](ButtonConfig& c) {
        c.lists[1][0] = Action{CMD_KEYBOARD, {0, 0x8041, 0}};
        c.lists[1][1] = Action{CMD_DELAY_MS, {100, 0, 0}};
    });
    // Selecting the Data2 cell of a keyboard action enables the flags group and loads its ticks
    // from that word.
    control<QTableView>("gridact")->setCurrentIndex(
        control<QTableView>("gridact")->model()->index(0, CommandTableModel::Data2Column));
    EXPECT_TRUE(control<QGroupBox>("CheckGroupFlags")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("flagItem0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("flagItem2")->isChecked());
    EXPECT_EQ(config.lists[1][0].data[1], 0x8041);

    control<QCheckBox>("flagItem0")->click();
    // Clicking flagItem0 adds 0x2000 and leaves the other bits alone: 0x8041 | 0x2000 = 0xA041 =
    // 41025.
    EXPECT_EQ(config.lists[1][0].data[1], 0xA041);
    EXPECT_EQ(cellText(0, CommandTableModel::Data2Column), QStringLiteral("0xA041 (41025)"));
    EXPECT_TRUE(unflashed());

    control<QTableView>("gridact")->setCurrentIndex(
        control<QTableView>("gridact")->model()->index(1, CommandTableModel::Data1Column));
    // The selected word now belongs to a delay action, so the flags group is disabled.
    EXPECT_FALSE(control<QGroupBox>("CheckGroupFlags")->isEnabled());
}

TEST_F(MainWindowTest, ListNumberChangeSendsItAndShowsThatList) {
    setUp([](ButtonConfig& c) { c.lists[2][0] = Action{CMD_DELAY_S, {7, 0, 0}}; });
    // Changing the selector sends "cli=2;" and switches the grid to list 2, whose row 0 holds the
    // seven-second delay.
    control<QSpinBox>("SpinEditCMDLstNo")->setValue(2);
    ASSERT_FALSE(sentCommands().empty());
    EXPECT_EQ(sentCommands().back(), "cli=2;");
    EXPECT_EQ(cellText(0, CommandTableModel::InterpretationColumn),
              QStringLiteral("Delay 7 seconds"));
}

TEST_F(MainWindowTest, TheListSelectorFollowsTheListCountAndOnlyTheDeviceSwitchesIt) {
    auto* lists = control<QSpinBox>("SpinEditCMDLstNo");
    lists->setValue(10);
    link->sentBytes.clear();
    // As a read of a device with three lists: the selector narrows, and the device is told.
    edit("fewer lists", [](ButtonConfig& c) { c.setActlist_count(3); });
    EXPECT_EQ(lists->maximum(), 2);
    EXPECT_EQ(lists->value(), 2);
    EXPECT_EQ(sentCommands(), std::vector<std::string>{"cli=2;"});

    // Undo brings back 16 lists, so the selector can go to 10 again before the redo.
    state.editor.undo();
    EXPECT_EQ(lists->maximum(), 15);
    lists->setValue(10);
    link->sentBytes.clear();
    // Redo narrows and clamps the selector again, but sends nothing.
    state.editor.redo();
    EXPECT_EQ(lists->maximum(), 2);
    EXPECT_EQ(lists->value(), 2);
    EXPECT_TRUE(sentCommands().empty()) << "undo and redo change only the editor";
}

TEST_F(MainWindowTest, FactoryAnsweredNoSendsNothing) {
    QString question;
    // Captures the question text so its wording can be checked after the box closes.
    answerNextBox(QMessageBox::No, &question);
    control<QPushButton>("ButtonFactory")->click();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(question, QStringLiteral("Are you sure that you want flash back to factory "
                                       "settings? All configuration data will be lost."));
}

TEST_F(MainWindowTest, ClosingWithUnflashedChangesAsksAndCancelKeepsTheWindow) {
    mainWindow->show();
    edit("an edit", [](ButtonConfig& c) { c.lists[1][0].type = CMD_DELAY_S; });
    // Cancel keeps the window: close() returns false and nothing is flashed.
    answerNextBox(QMessageBox::Cancel);
    EXPECT_FALSE(mainWindow->close());
    EXPECT_TRUE(sentCommands().empty());

    // No closes the window without flashing.
    answerNextBox(QMessageBox::No);
    EXPECT_TRUE(mainWindow->close());
}

TEST_F(MainWindowTest, ClosingWithoutChangesAsksNothing) {
    mainWindow->show();
    // With no edits no box opens, so close succeeds with nothing queued to answer.
    EXPECT_TRUE(mainWindow->close());
}

TEST_F(MainWindowTest, AStringLongerThanTheDeviceCarriesIsRefusedWithAReason) {
    auto* model = control<QTableView>("gridStr")->model();
    const QModelIndex cell = model->index(0, 0);
    // 256 bytes is one more than the limit the status label names, so the edit is refused.
    EXPECT_FALSE(model->setData(cell, QString(256, QLatin1Char('x')), Qt::EditRole));
    EXPECT_TRUE(config.strings[0].empty());
    EXPECT_TRUE(
        control<QLabel>("LabelStatus")->text().contains(QStringLiteral("at most 255 bytes")));
    // A refused string edit leaves no unflashed mark.
    EXPECT_FALSE(unflashed());

    EXPECT_TRUE(model->setData(cell, QStringLiteral("hello"), Qt::EditRole));
    EXPECT_EQ(config.strings[0], "hello");
    EXPECT_TRUE(unflashed()) << "string edits must not be lost on close";
}

}  // namespace
