/*
 * Drives the main window with real keys, clicks and focus changes to check how the command grid is
 * edited and how refused input stays visible. It also checks that the list selector sends each
 * list number once, that loads and clears undo in one step without sending, and how the changes
 * view and title mark follow undo. The rest covers the waits between device steps, and captions,
 * mnemonics and tab order. A modal dialog runs its own event loop, so the test cannot go on until
 * it closes. DialogAnswerer and answerNextBox therefore answer dialogs from timers that fire
 * inside that loop, and they must be set up before the click that opens the dialog.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include "config/command_text.h"
#include "config/config_string.h"
#include "editor/command_edit.h"
#include "editor/edit_history.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/main_window.h"
#include "keycodes/interpretation.h"
#include "main_window_fixture.h"
#include "message_boxes.h"
#include "qt_warnings.h"
#include "temp_folder.h"

namespace {

// Answers every modal dialog that opens until it is destroyed, as a user clicking through them
// would: a file dialog with `file`, a question with Yes, any other box with its default button.
class DialogAnswerer {
  public:
    // A 5 ms repeating timer keeps answering until the answerer is destroyed, so a scope around
    // one click bounds which dialogs it answers.
    explicit DialogAnswerer(QString file) : file_(std::move(file)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }

  private:
    // Does nothing while no modal widget is open, so a tick between dialogs is harmless.
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(file_);
            // The accept slot is called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Yes is preferred when the box has it; a box without it, such as an information box,
            // gets its default button.
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->defaultButton())->click();
        }
    }

    QString file_;
    QTimer timer_;
};

void answerNextBox(QMessageBox::StandardButton button) {
    // A zero-delay single shot runs at the next event loop turn, which is the box's own loop once
    // the click has opened it. The ASSERT only leaves the lambda, and the test then hangs in the
    // box's loop.
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is open";
        box->button(button)->click();
    });
}

class MainWindowEditingTest : public MainWindowFixture {
  protected:
    MainWindowEditingTest() {
        // The window must be shown and active, or QApplication::focusWidget() gives no target for
        // the keys below.
        mainWindow->show();
        QApplication::setActiveWindow(mainWindow.get());
        grid()->setFocus();
    }

    QTableView* grid() const { return control<QTableView>("gridact"); }

    // The cell editor is a QLineEdit under the grid; returns the visible one, or nullptr when no
    // cell is being edited.
    QLineEdit* openEditor() const {
        for (auto* editor : grid()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }

    void select(int row, int column) {
        grid()->setCurrentIndex(grid()->model()->index(row, column));
    }

    // Keys go where the user's would: to whatever has the focus now, and the event loop runs
    // between them as it does for a user (a delegate commits through a queued call).
    void type(const char* text) {
        // Sends one key press per character, each to whatever has the focus at that moment.
        for (const char* c = text; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
            QCoreApplication::processEvents();
        }
    }
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }

    void undo() { control<QAction>("ActionUndo")->trigger(); }
    void redo() { control<QAction>("ActionRedo")->trigger(); }

    // List 1 is the list the grid shows until a test picks another.
    const Action& command(int row) const { return config.lists[1][static_cast<std::size_t>(row)]; }
    // The tests treat the "s;" send as the flash.
    bool flashSent() const {
        return std::find(link->sentBytes.begin(), link->sentBytes.end(), "s;") !=
               link->sentBytes.end();
    }
};

TEST_F(MainWindowEditingTest, TheGridIsEditedLikeASpreadsheetWithoutLosingInput) {
    // Collects Qt warnings for the whole test; an empty text means the editing raised none.
    const QtWarnings warnings;
    select(0, CommandTableModel::Data1Column);
    type("11");
    press(Qt::Key_Tab);
    type("22");
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    type("33");
    // Trace: 11 in row 0 DATA1, Tab to DATA2, 22, Return commits and moves to row 1, Down to row
    // 2, 33, Return moves to row 3.
    press(Qt::Key_Return);

    EXPECT_EQ(command(0).data[0], 11);
    EXPECT_EQ(command(0).data[1], 22);
    EXPECT_EQ(command(2).data[1], 33);
    EXPECT_EQ(grid()->currentIndex().row(), 3);
    EXPECT_EQ(grid()->currentIndex().column(), CommandTableModel::Data2Column);
    EXPECT_EQ(warnings.text(), "");
}

TEST_F(MainWindowEditingTest, AWindowClosedWithAnOpenCellEditorGoesCleanly) {
    select(0, CommandTableModel::Data1Column);
    type("77");
    ASSERT_NE(openEditor(), nullptr);
    // Destroys the window while the cell editor is open.
    mainWindow.reset();
    // What the editor committed while the window went, if anything, is a step like any other.
    EXPECT_EQ(config.lists[1][0].data[0] == 77, state.editor.history().canUndo());
    edit("after the window", [](ButtonConfig& c) { c.lists[1][1].type = CMD_DELAY_MS; });
    EXPECT_EQ(config.lists[1][1].type, CMD_DELAY_MS) << "the state outlives its windows";
}

TEST_F(MainWindowEditingTest, AWrongWordStaysMarkedWithAReasonUntilEscaped) {
    select(0, CommandTableModel::Data2Column);
    type("1F");
    // "1F" is refused: the editor stays open with its text, the status gives the reason, and the
    // command is unchanged.
    press(Qt::Key_Return);
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), QStringLiteral("1F")) << "the text is kept";
    EXPECT_EQ(control<QLabel>("LabelStatus")->text(),
              QStringLiteral("DATA2: '1F' is not a number 0..65535; write 0x1F, $1F or 31"));
    EXPECT_EQ(command(0).data[1], 0);

    // Escape drops the refused text, so no change is left to flash.
    press(Qt::Key_Escape);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(command(0).data[1], 0);
    EXPECT_FALSE(unflashed());
}

TEST_F(MainWindowEditingTest, AfterARefusedWordAClickedCellIsTheCellThatIsEdited) {
    mainWindow->FirstTimeUpdate();
    const Action first = command(0);
    const Action third = command(3);
    select(0, CommandTableModel::Data2Column);
    type("1F");
    press(Qt::Key_Return);
    ASSERT_NE(openEditor(), nullptr) << "refused: the editor stays";

    const QRect target =
        grid()->visualRect(grid()->model()->index(2, CommandTableModel::Data1Column));
    // Clicking another cell while the refused editor is open moves the current cell to row 2.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, target.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    type("9");
    press(Qt::Key_Return);

    EXPECT_EQ(command(2).data[0], 9);
    EXPECT_EQ(command(3), third) << "the command below is untouched";
    EXPECT_EQ(command(0), first) << "the refused word never landed";
    EXPECT_EQ(grid()->currentIndex().row(), 3) << "Enter goes one down from the edited cell";
}

TEST_F(MainWindowEditingTest, LoadFromTheDeviceAsksBeforeItReplacesUnflashedEdits) {
    mainWindow->FirstTimeUpdate();
    const ButtonConfig onDevice = config;
    edit("an edit", [](ButtonConfig& c) { c.lists[1][0] = Action{CMD_DELAY_MS, {5, 0, 0}}; });
    const ButtonConfig edited = config;
    link->sentBytes.clear();
    {
        MessageBoxAnswerer answers;  // Enter: the default
        control<QPushButton>("ButtonLoadFromBtn")->click();
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0].text.toStdString(), loadFromDeviceQuestion);
        EXPECT_EQ(answers.shown[0].defaultButton, QMessageBox::No);
    }
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_TRUE(config == edited);

    answerNextBox(QMessageBox::Yes);
    control<QPushButton>("ButtonLoadFromBtn")->click();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"o;"});
    EXPECT_TRUE(config == onDevice);
    undo();
    EXPECT_TRUE(config == edited) << "undo brings the edits back";
}

TEST_F(MainWindowEditingTest, ATypeCellOpenedAndLeftWithEnterKeepsItsType) {
    // Each pass calls setUp afresh, and the unused type number 12 checks that an unknown type also
    // survives opening and leaving the cell.
    for (const int type : {int{CMD_KEYBOARD}, int{CMD_MOUSE}, 12}) {
        SCOPED_TRACE(type);
        setUp([type](ButtonConfig& c) {
            c.lists[1][2] = Action{static_cast<std::uint8_t>(type), {1, 2, 3}};
        });
        select(2, CommandTableModel::TypeColumn);
        // F2 opens the cell without typing and Return leaves it; neither may change the type or
        // add an undo step.
        press(Qt::Key_F2);
        press(Qt::Key_Return);
        EXPECT_EQ(command(2).type, type);
        EXPECT_FALSE(state.editor.history().canUndo());
    }
    select(2, CommandTableModel::TypeColumn);
    type("4");
    press(Qt::Key_Return);
    EXPECT_EQ(command(2).type, CMD_HID_CONSUMER) << "the key that opens the cell replaces the type";

    select(2, CommandTableModel::TypeColumn);
    press(Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The popup's rows follow the type values, so row CMD_MOUSE holds that type.
    const QRect item = list->visualRect(list->model()->index(CMD_MOUSE, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(command(2).type, CMD_MOUSE) << "a choice from the list is taken at once";
}

TEST_F(MainWindowEditingTest, ARefusedWordStaysThroughOtherEditsAndGoesWithItsList) {
    const ButtonConfig before = config;
    select(0, CommandTableModel::Data1Column);
    type("1F");
    press(Qt::Key_Return);
    // An edit elsewhere redraws the grid but must not close the refused editor or lose its text.
    edit("elsewhere", [](ButtonConfig& c) { c.strings[0] = "other"; });
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), QStringLiteral("1F")) << "a redraw keeps what was typed";

    auto* lists = control<QSpinBox>("SpinEditCMDLstNo");
    lists->setFocus();
    lists->selectAll();
    type("2");
    // Taking list 2 closes the editor, so Return on the grid afterwards commits nothing to either
    // list.
    press(Qt::Key_Return);
    EXPECT_EQ(openEditor(), nullptr) << "list 2's cell never shows list 1's refused word";
    grid()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(config.lists, before.lists) << "the refused word landed nowhere";
}

TEST_F(MainWindowEditingTest, ATypedListNumberIsSentOnce) {
    auto* lists = control<QSpinBox>("SpinEditCMDLstNo");
    lists->setFocus();
    lists->selectAll();
    link->sentBytes.clear();
    type("3");
    press(Qt::Key_Return);
    // Return takes the typed 3 and sends it once; Up then sends only the next number.
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"cli=3;"});
    press(Qt::Key_Up);
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"cli=3;", "cli=4;"}));
}

// Until it is taken, a typed number shows that it is pending; leaving the box takes it too.
TEST_F(MainWindowEditingTest, ATypedListNumberShowsItIsPendingUntilItIsTaken) {
    auto* lists = control<QSpinBox>("SpinEditCMDLstNo");
    // The spin box's "pendingNumber" property is true while a typed number differs from the one
    // taken.
    const auto pending = [lists] { return lists->property("pendingNumber").toBool(); };
    lists->setFocus();
    lists->selectAll();
    link->sentBytes.clear();
    type("4");
    EXPECT_TRUE(pending());
    EXPECT_TRUE(link->sentBytes.empty());
    // Moving the focus away takes the typed number as Return would.
    grid()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pending());
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"cli=4;"});
    EXPECT_EQ(lists->value(), 4);

    lists->setFocus();
    lists->selectAll();
    // Retyping the value already shown leaves nothing pending.
    type("4");
    EXPECT_FALSE(pending()) << "the number shown is no change";
}

TEST_F(MainWindowEditingTest, AnAcceptedEditEndsWhatARefusedOneSaid) {
    auto* status = control<QLabel>("LabelStatus");
    select(0, CommandTableModel::Data2Column);
    type("1F");
    press(Qt::Key_Return);
    ASSERT_FALSE(status->text().isEmpty());
    press(Qt::Key_Escape);
    select(1, CommandTableModel::Data1Column);
    type("7");
    press(Qt::Key_Return);
    // The accepted 7 in row 1 clears the refusal's message.
    EXPECT_EQ(status->text(), QString());

    auto* strings = control<QTableView>("gridStr")->model();
    // The strings grid refuses this text through its model, without an open editor.
    EXPECT_FALSE(strings->setData(strings->index(3, 0), QStringLiteral("a\\q"), Qt::EditRole));
    ASSERT_TRUE(status->text().startsWith(QStringLiteral("String 3 not changed")));
    EXPECT_TRUE(strings->setData(strings->index(3, 0), QStringLiteral("abc"), Qt::EditRole));
    // An accepted string clears that refusal's message in the same way.
    EXPECT_EQ(status->text(), QString());
}

TEST_F(MainWindowEditingTest, CtrlTabLeavesEitherGridAndTabStaysInIt) {
    for (const char* name : {"gridact", "gridStr"}) {
        SCOPED_TRACE(name);
        auto* view = control<QTableView>(name);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), view) << "Tab moves from cell to cell";
        // Ctrl+Tab and Ctrl+Shift+Backtab move the focus out of the grid, while plain Tab stays in
        // it.
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), view);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), view);
    }
}

TEST_F(MainWindowEditingTest, CtrlTabFromAnOpenEditorKeepsTheWordAndLeavesTheGrid) {
    auto* view = control<QTableView>("gridact");
    view->setFocus();
    const QModelIndex cell = view->model()->index(4, 1);
    view->setCurrentIndex(cell);
    // Typing into the current cell opens its editor and gives it the focus.
    QTest::keyClicks(view, QStringLiteral("5"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(view->isAncestorOf(editor)) << "typing opens the cell's editor";
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Ctrl+Tab commits the typed 5 before leaving, and no editor opens in the next cell.
    EXPECT_TRUE(cell.data().toString().endsWith(QStringLiteral("(5)")))
        << cell.data().toString().toStdString();
    EXPECT_FALSE(view->isAncestorOf(QApplication::focusWidget())) << "no editor in the next cell";
    EXPECT_NE(QApplication::focusWidget(), view);
}

TEST_F(MainWindowEditingTest, TabGoesThroughTheControlsInReadingOrder) {
    // The list row (number, Clear), the grid, the buttons under it, the strings, the log.
    const QStringList reading = {
        "SpinEditCMDLstNo", "ButtonClearList", "gridact", "ButtonLoadFromBtn",
        "gridStr",          "LogLevelChoice",  "MemoLog"};
    QStringList visited;
    QWidget* widget = control<QWidget>("SpinEditCMDLstNo");
    // Follows the focus chain and records each named control the first time it is met. The
    // 200-step cap ends the walk if the chain loops without reaching them all.
    for (int i = 0; i < 200 && visited.size() < reading.size();
         ++i, widget = widget->nextInFocusChain()) {
        if (reading.contains(widget->objectName()) && !visited.contains(widget->objectName())) {
            visited.push_back(widget->objectName());
        }
    }
    EXPECT_EQ(visited.join(' ').toStdString(), reading.join(' ').toStdString());
}

TEST_F(MainWindowEditingTest, EveryMenuItemHasAMnemonicOrAShortcut) {
    for (QAction* menu : mainWindow->findChild<QMenuBar*>()->actions()) {
        EXPECT_TRUE(menu->text().contains(QLatin1Char('&'))) << menu->text().toStdString();
        for (QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator()) {
                // A separator needs neither; every other item needs an '&' or a shortcut.
                EXPECT_TRUE(item->text().contains(QLatin1Char('&')) || !item->shortcut().isEmpty())
                    << item->text().toStdString();
            }
        }
    }
}

TEST_F(MainWindowEditingTest, EveryButtonAndMenuHasAMnemonicOfItsOwn) {
    QSet<QChar> letters;
    QStringList captions;
    for (QAbstractButton* button : mainWindow->findChildren<QPushButton*>()) {
        captions.push_back(button->text());
    }
    for (QAction* menu : mainWindow->findChild<QMenuBar*>()->actions()) {
        captions.push_back(menu->text());
    }
    for (const QString& text : captions) {
        SCOPED_TRACE(text.toStdString());
        // The mark is the character after the first '&'.
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0);
        ASSERT_LT(at + 1, text.size());
        // Compared in lower case, so Alt+A and Alt+a count as the same key.
        const QChar letter = text.at(at + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << "Alt+" << letter.toLatin1() << " twice";
        letters.insert(letter);
    }
}

TEST_F(MainWindowEditingTest, ADisabledFlagsGroupShowsNoTicks) {
    setUp([](ButtonConfig& c) {
        c.lists[1][0] = Action{CMD_KEYBOARD, {0xE004, 0, 0}};
        c.lists[1][1] = Action{CMD_DELAY_MS, {0xE000, 0, 0}};
    });
    select(0, CommandTableModel::Data1Column);
    // The keyboard command's DATA1 ticks the third flag.
    ASSERT_TRUE(control<QCheckBox>("flagItem2")->isChecked());
    select(1, CommandTableModel::Data1Column);
    // Moving to the delay command disables the group and must clear the ticks left from the row
    // before.
    EXPECT_FALSE(control<QGroupBox>("CheckGroupFlags")->isEnabled());
    for (const char* name : {"flagItem0", "flagItem1", "flagItem2"}) {
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
    }
}

TEST_F(MainWindowEditingTest, UndoOfAClearedListRestoresTheGridAndSendsNothing) {
    mainWindow->FirstTimeUpdate();
    const ActionList before = config.lists[1];
    ASSERT_NE(before, ActionList{});
    link->sentBytes.clear();

    // Queued before the click, so the clear question gets Yes.
    answerNextBox(QMessageBox::Yes);
    control<QPushButton>("ButtonClearList")->click();
    EXPECT_EQ(config.lists[1], ActionList{});
    EXPECT_EQ(control<QAction>("ActionUndo")->iconText(), QStringLiteral("Undo clear list 1"));

    undo();
    EXPECT_EQ(config.lists[1], before);
    // The restored row shows an interpretation again, so the grid was redrawn and not only the
    // config.
    EXPECT_TRUE(grid()
                    ->model()
                    ->index(0, CommandTableModel::InterpretationColumn)
                    .data()
                    .toString()
                    .size() > 0);
    redo();
    EXPECT_EQ(config.lists[1], ActionList{});
    EXPECT_TRUE(link->sentBytes.empty()) << "undo and redo change only the editor";
}

TEST_F(MainWindowEditingTest, UndoOfAFileImportRestoresEverySectionInOneStep) {
    mainWindow->FirstTimeUpdate();
    const ButtonConfig before = config;
    ButtonConfig other = config;
    other.lists[1][0] = Action{CMD_DELAY_S, {9, 0, 0}};
    other.strings[0] = "from a file";
    other.pins[0].repeatDelay = 77;
    const TempFolder dir;
    writeBytes(dir.file("other.qtf"), getConfigStr(other));
    link->sentBytes.clear();
    {
        // The dialog picks the file holding `other`; leaving the scope stops the answerer.
        const DialogAnswerer answerer(QString::fromStdString(dir.file("other.qtf")));
        control<QPushButton>("ButtonLoadfromfile")->click();
    }
    ASSERT_TRUE(config == other);
    EXPECT_EQ(control<QAction>("ActionUndo")->iconText(), QStringLiteral("Undo load file"));

    // A single undo brings back lists, strings and pins together and leaves nothing unflashed.
    undo();
    EXPECT_TRUE(config == before);
    EXPECT_FALSE(unflashed());
    EXPECT_EQ(grid()->model()->index(0, CommandTableModel::InterpretationColumn).data(),
              QString::fromStdString(interpretAction(before.lists[1][0], before)));
    redo();
    EXPECT_TRUE(config == other);
    EXPECT_EQ(grid()->model()->index(0, CommandTableModel::InterpretationColumn).data(),
              QStringLiteral("Delay 9 seconds"));
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(MainWindowEditingTest, ShowChangesListsExactlyTheEditedCommandAndFollowsUndo) {
    mainWindow->FirstTimeUpdate();
    const Action wasCommand = config.lists[1][2];
    const std::string was = interpretAction(wasCommand, config);
    select(2, CommandTableModel::Data1Column);
    // Typing 250 into DATA1 of row 2 gives exactly one changed command.
    type("250");
    press(Qt::Key_Return);
    control<QAction>("ActionShowChanges")->trigger();

    auto* changes = mainWindow->findChild<QTableWidget*>(QStringLiteral("gridchanges"));
    ASSERT_NE(changes, nullptr);
    ASSERT_EQ(changes->rowCount(), 1);
    EXPECT_EQ(changes->item(0, 0)->text(), QStringLiteral("list 1 command 2"));
    // The Interpretation, and beside it the words that show what changed.
    EXPECT_EQ(changes->item(0, 1)->text().toStdString(),
              was + "  [" + rawCommandText(wasCommand, config) + "]");
    EXPECT_EQ(changes->item(0, 2)->text().toStdString(),
              interpretAction(config.lists[1][2], config) + "  [" +
                  rawCommandText(config.lists[1][2], config) + "]");
    EXPECT_EQ(changes->item(0, 2)->toolTip(), changes->item(0, 2)->text());

    undo();
    // Undo leaves no changes, and the summary says the device matches the editor.
    EXPECT_EQ(changes->rowCount(), 0);
    EXPECT_EQ(mainWindow->findChild<QLabel*>(QStringLiteral("LabelSummary"))->text(),
              QStringLiteral("No changes: the device holds what the editor shows."));
}

TEST_F(MainWindowEditingTest, ALongStringLeavesBothSidesOfTheChangesInView) {
    edit("a long string", [](ButtonConfig& c) { c.strings[0] = std::string(255, 'x'); });
    control<QAction>("ActionShowChanges")->trigger();
    auto* changes = mainWindow->findChild<QTableWidget*>(QStringLiteral("gridchanges"));
    ASSERT_NE(changes, nullptr);
    // Lets the window lay out its columns before they are measured.
    QApplication::processEvents();
    const QHeaderView* header = changes->horizontalHeader();
    const int right = header->sectionPosition(2) + header->sectionSize(2);
    // The right edge of the third column fits in the viewport, allowing one pixel.
    EXPECT_LE(right, changes->viewport()->width() + 1) << "\"In the editor\" is in view";
    EXPECT_GE(header->sectionSize(1), header->fontMetrics().horizontalAdvance("On the device"));
    ASSERT_EQ(changes->rowCount(), 1);
    // The tooltip keeps the whole 255-character string even when the cell shows less.
    EXPECT_TRUE(changes->item(0, 2)->toolTip().contains(QString(255, QLatin1Char('x'))));
}

TEST_F(MainWindowEditingTest, TheClosingQuestionOffersToShowTheChangesFirst) {
    mainWindow->FirstTimeUpdate();
    edit("edit", [](ButtonConfig& c) { c.lists[1][0] = Action{CMD_DELAY_MS, {5, 0, 0}}; });
    int shownRows = -1;
    // The outer shot runs in the close question's loop and clicks Details. The inner shot runs in
    // the details dialog's loop, counts its rows, and queues No for the question that returns once
    // the dialog is rejected.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownRows = dialog->findChild<QTableWidget*>()->rowCount();
            answerNextBox(QMessageBox::No);
            dialog->reject();
        });
        box->findChild<QPushButton*>(QStringLiteral("ButtonDetails"))->click();
    });
    EXPECT_TRUE(mainWindow->close());
    EXPECT_EQ(shownRows, 1);
    EXPECT_FALSE(flashSent());
}

TEST_F(MainWindowEditingTest, TheTitleMarkFollowsChangesNotSavedToFlash) {
    mainWindow->FirstTimeUpdate();
    // "[*]" is where Qt puts the modified mark, so isWindowModified decides whether it shows.
    EXPECT_TRUE(mainWindow->windowTitle().endsWith(QStringLiteral("[*]")));
    EXPECT_FALSE(mainWindow->isWindowModified());
    // Changing the model directly marks the window just as typing does.
    grid()->model()->setData(grid()->model()->index(0, CommandTableModel::Data1Column),
                             QStringLiteral("7"), Qt::EditRole);
    EXPECT_TRUE(mainWindow->isWindowModified());
    undo();
    EXPECT_FALSE(mainWindow->isWindowModified()) << "back at what the device holds";
    redo();
    EXPECT_TRUE(mainWindow->isWindowModified());

    // Cleared so only the waits of the flash below are recorded.
    waits.clear();
    answerNextBox(QMessageBox::Ok);  // "Device successfully flashed."
    control<QPushButton>("ButtonWriteToBtnFlash")->click();
    EXPECT_FALSE(mainWindow->isWindowModified());
    EXPECT_EQ(waits, (std::vector<int>{100, 300, 100, 300})) << "write, read, flash";
}

TEST_F(MainWindowEditingTest, TheDeviceSequencesWaitAsTheProtocolSays) {
    mainWindow->FirstTimeUpdate();
    // FirstTimeUpdate's read waits once.
    EXPECT_EQ(waits, std::vector<int>{100}) << "the read";
    waits.clear();
    control<QPushButton>("ButtonSaveToDevMem")->click();
    EXPECT_EQ(waits, (std::vector<int>{100, 300}));
    waits.clear();
    control<QPushButton>("ButtonLoadFromBtn")->click();
    EXPECT_EQ(waits, std::vector<int>{100});
}

TEST_F(MainWindowEditingTest, DestructiveQuestionsDefaultToNo) {
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Reads the default before answering No, so the test learns it without a reset.
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::No)->click();
    });
    control<QPushButton>("ButtonFactory")->click();
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

TEST_F(MainWindowEditingTest, EveryButtonSaysWhatItDoesAndShowsItsWholeCaption) {
    const QFont normal = QApplication::font();
    QFont larger = normal;
    // A 1.25 times larger font checks that captions still fit when the system font grows.
    larger.setPointSizeF(normal.pointSizeF() * 1.25);
    for (const QFont& font : {normal, larger}) {
        QApplication::setFont(font);
        MainWindowEffects ownEffects;
        // Each font gets its own state and window, so the captions are laid out in that font from
        // the start.
        ProgramState own(ownEffects, backupsFolder());
        Tmainfrm window(own, ownEffects, "/nonexistent/");
        window.show();
        // At its minimum size the window is as narrow as a user can make it.
        window.resize(window.minimumSize());
        QApplication::processEvents();
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->toolTip().isEmpty());
            // The caption as drawn: the mnemonic's mark is an underline, not a character.
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            const int textWidth = button->fontMetrics().horizontalAdvance(shown);
            EXPECT_GE(button->width(), textWidth) << "caption cut at " << font.pointSizeF();
        }
    }
    // Restores the normal font so later tests are not laid out in the larger one.
    QApplication::setFont(normal);
}

}  // namespace
