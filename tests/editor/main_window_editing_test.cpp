#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/main_window.h"
#include "main_window_fixture.h"

namespace {

// Counts the warnings Qt prints when a model reset destroys an editor that is still committing.
class StaleEditorWarnings {
  public:
    StaleEditorWarnings() { previous_ = qInstallMessageHandler(&StaleEditorWarnings::handle); }
    ~StaleEditorWarnings() { qInstallMessageHandler(previous_); }
    StaleEditorWarnings(const StaleEditorWarnings&) = delete;
    StaleEditorWarnings& operator=(const StaleEditorWarnings&) = delete;
    static int count() { return count_; }

  private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains(QStringLiteral("commitData"))) {
            ++count_;
        }
    }
    static inline int count_ = 0;
    QtMessageHandler previous_ = nullptr;
};

void answerNextBox(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is open";
        box->button(button)->click();
    });
}

class MainWindowEditingTest : public MainWindowFixture {
  protected:
    MainWindowEditingTest() {
        mainWindow->show();
        QApplication::setActiveWindow(mainWindow.get());
        grid()->setFocus();
    }

    QTableView* grid() const { return control<QTableView>("gridact"); }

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

    const Action& command(int row) const { return config.lists[1][static_cast<std::size_t>(row)]; }
};

TEST_F(MainWindowEditingTest, TheGridIsEditedLikeASpreadsheetWithoutLosingInput) {
    const StaleEditorWarnings warnings;
    select(0, CommandTableModel::Data1Column);
    type("11");
    press(Qt::Key_Tab);
    type("22");
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    type("33");
    press(Qt::Key_Return);

    EXPECT_EQ(command(0).data[0], 11);
    EXPECT_EQ(command(0).data[1], 22);
    EXPECT_EQ(command(2).data[1], 33);
    EXPECT_EQ(grid()->currentIndex().row(), 3);
    EXPECT_EQ(grid()->currentIndex().column(), CommandTableModel::Data2Column);
    EXPECT_EQ(warnings.count(), 0);
}

TEST_F(MainWindowEditingTest, AWrongWordStaysMarkedWithAReasonUntilEscaped) {
    select(0, CommandTableModel::Data2Column);
    type("1F");
    press(Qt::Key_Return);
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), QStringLiteral("1F")) << "the text is kept";
    EXPECT_EQ(control<QLabel>("LabelStatus")->text(),
              QStringLiteral("DATA2: '1F' is not a number 0..65535; write 0x1F, $1F or 31"));
    EXPECT_EQ(command(0).data[1], 0);

    press(Qt::Key_Escape);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(command(0).data[1], 0);
    EXPECT_FALSE(unflashed());
}

TEST_F(MainWindowEditingTest, ADisabledFlagsGroupShowsNoTicks) {
    config.lists[1][0] = Action{CMD_KEYBOARD, {0xE004, 0, 0}};
    config.lists[1][1] = Action{CMD_DELAY_MS, {0xE000, 0, 0}};
    mainWindow->updateGUI();
    select(0, CommandTableModel::Data1Column);
    ASSERT_TRUE(control<QCheckBox>("flagItem2")->isChecked());
    select(1, CommandTableModel::Data1Column);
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

    answerNextBox(QMessageBox::Yes);
    control<QPushButton>("ButtonClearList")->click();
    EXPECT_EQ(config.lists[1], ActionList{});
    EXPECT_EQ(control<QAction>("ActionUndo")->text(), QStringLiteral("Undo clear list 1"));

    undo();
    EXPECT_EQ(config.lists[1], before);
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

TEST_F(MainWindowEditingTest, TheTitleMarkFollowsChangesNotSavedToFlash) {
    mainWindow->FirstTimeUpdate();
    EXPECT_TRUE(mainWindow->windowTitle().endsWith(QStringLiteral("[*]")));
    EXPECT_FALSE(mainWindow->isWindowModified());
    grid()->model()->setData(grid()->model()->index(0, CommandTableModel::Data1Column),
                             QStringLiteral("7"), Qt::EditRole);
    EXPECT_TRUE(mainWindow->isWindowModified());
    undo();
    EXPECT_FALSE(mainWindow->isWindowModified()) << "back at what the device holds";
    redo();
    EXPECT_TRUE(mainWindow->isWindowModified());

    waits.clear();
    answerNextBox(QMessageBox::Ok);  // "Device successfully flashed."
    control<QPushButton>("ButtonWriteToBtnFlash")->click();
    EXPECT_FALSE(mainWindow->isWindowModified());
    EXPECT_EQ(waits, (std::vector<int>{100, 300, 100, 300})) << "write, read, flash";
}

TEST_F(MainWindowEditingTest, TheDeviceSequencesWaitAsTheProtocolSays) {
    mainWindow->FirstTimeUpdate();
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
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::No)->click();
    });
    control<QPushButton>("ButtonFactory")->click();
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

TEST_F(MainWindowEditingTest, EveryButtonSaysWhatItDoesAndShowsItsWholeCaption) {
    const QFont normal = QApplication::font();
    QFont larger = normal;
    larger.setPointSizeF(normal.pointSizeF() * 1.25);
    for (const QFont& font : {normal, larger}) {
        QApplication::setFont(font);
        Tmainfrm window(config, session, "/nonexistent/");
        window.show();
        window.resize(window.minimumSize());
        QApplication::processEvents();
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->toolTip().isEmpty());
            const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_GE(button->width(), textWidth) << "caption cut at " << font.pointSizeF();
        }
    }
    QApplication::setFont(normal);
}

}  // namespace
