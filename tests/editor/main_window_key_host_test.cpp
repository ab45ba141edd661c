/*
 * Checks the key probing window against a real main window through MainWindowKeyHost. Pressed keys
 * are copied into the command grid of the list chosen in the main window, as one undoable step.
 * Choosing a layout becomes an editor change with a message box. The fixture builds the window
 * with a keyProbing link that returns the form, then the host from the window's commands and the
 * editor, then the form from the host, and finally activates the form.
 */
#include "editor/qt/main_window_key_host.h"

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <gtest/gtest.h>

#include "editor/program_state.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_effects.h"
#include "key_events.h"
#include "keycodes/qt/key_probing_window.h"
#include "message_boxes.h"

namespace {

// The probing window copying into a real main window's command grid.
class MainWindowKeyHostTest : public ::testing::Test {
  protected:
    MainWindowKeyHostTest() {
        MainWindowLinks links;
        // The lambda reads `form` when it is called, so the link can be given before the form
        // exists; `form` is still null at this point.
        links.keyProbing = WindowOnDemand<QWidget>([this] { return form.get(); });
        mainWindow = std::make_unique<Tmainfrm>(state, effects, "/nonexistent/", std::move(links));
        host = std::make_unique<MainWindowKeyHost>(mainWindow->commands(), state.editor);
        form = std::make_unique<TFormKeyTbls>(*host);
        form->show();
        // The activation event is sent directly, so the form counts as active without relying on
        // the window system.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.get(), &activate);
    }

    QTableView* grid() const { return mainWindow->findChild<QTableView*>("gridact"); }

    QString cell(int row, int column) const {
        return grid()->model()->index(row, column).data().toString();
    }

    void selectCell(int row, int column) {
        grid()->setCurrentIndex(grid()->model()->index(row, column));
    }

    MessageBoxAnswerer boxes;
    MainWindowEffects effects;
    // Member order matters here: `effects` is declared before `state`, which takes it, and
    // `config` refers into `state`. The members are destroyed in reverse order, so the form goes
    // before the host and the host before the window.
    ProgramState state{effects, backupsFolder()};
    const ButtonConfig& config = state.editor.config();
    std::unique_ptr<Tmainfrm> mainWindow;
    std::unique_ptr<MainWindowKeyHost> host;
    std::unique_ptr<TFormKeyTbls> form;
};

// List 3 is chosen in the spin box, and Ctrl+A is pressed and released. Copying at row 0 fills
// rows 0 and 1 of list 3 and leaves list 0 untouched. The current cell then moves to row 1 in the
// same column.
TEST_F(MainWindowKeyHostTest, CopiedKeysFillTheGridOfTheCurrentList) {
    mainWindow->findChild<QSpinBox*>("SpinEditCMDLstNo")->setValue(3);
    pressKey(*form, EVDEV_LEFTCTRL);
    pressKey(*form, EVDEV_A);
    releaseKey(*form, EVDEV_A);
    releaseKey(*form, EVDEV_LEFTCTRL);
    selectCell(0, CommandTableModel::Data3Column);
    form->ButtonCopyMainClick();

    EXPECT_EQ(config.lists[3][0], (Action{CMD_KEYBOARD, {0, 0, 0x2000}}));
    EXPECT_EQ(config.lists[3][1], (Action{CMD_KEYBOARD, {0x4004, 0x8000, 0}}));
    EXPECT_EQ(config.lists[0][0], Action{});
    EXPECT_TRUE(cell(1, CommandTableModel::Data1Column).contains("0x4004"));
    EXPECT_TRUE(state.editor.unflashedChanges());
    EXPECT_EQ(state.editor.history().undoName(), "copy keys");
    const QModelIndex current = grid()->currentIndex();
    EXPECT_EQ(current.row(), 1);
    EXPECT_EQ(current.column(), CommandTableModel::Data3Column);
}

// The spin box is left alone, so the copy goes into list 1. One undo restores the list and the
// grid cell, and leaves nothing more to undo.
TEST_F(MainWindowKeyHostTest, OneUndoTakesBackAWholeCopy) {
    pressKey(*form, EVDEV_A);
    releaseKey(*form, EVDEV_A);
    pressKey(*form, EVDEV_B);
    releaseKey(*form, EVDEV_B);
    const ActionList before = config.lists[1];
    const QString firstCell = cell(0, CommandTableModel::Data1Column);
    selectCell(0, CommandTableModel::Data1Column);
    form->ButtonCopyMainClick();
    ASSERT_NE(config.lists[1], before);

    mainWindow->findChild<QAction*>(QStringLiteral("ActionUndo"))->trigger();
    EXPECT_EQ(config.lists[1], before);
    EXPECT_EQ(cell(0, CommandTableModel::Data1Column), firstCell);
    EXPECT_FALSE(state.editor.history().canUndo());
}

// Picking layout 2 is a change in its own right: it is unflashed, undoable under its own name, and
// announced in one message box.
TEST_F(MainWindowKeyHostTest, TheLayoutChoiceMarksTheMainWindowsChanges) {
    form->ComboBoxKeybLayoutSelect(2);
    EXPECT_EQ(config.keyboardLayout, 2);
    EXPECT_TRUE(state.editor.unflashedChanges());
    EXPECT_EQ(state.editor.history().undoName(), "keyboard layout");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Keyboard layout changed to: "));
}

// The link gives a key probing window, so the button is enabled; a window built without links has
// it disabled.
TEST_F(MainWindowKeyHostTest, TheMainWindowsButtonIsEnabledForTheWindow) {
    EXPECT_TRUE(mainWindow->findChild<QPushButton*>("ButtonKeyProbTables")->isEnabled());
}

}  // namespace
