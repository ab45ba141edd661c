/*
 * Checks the main window's menu bar against its buttons. It looks for four top menus and, for each
 * button, an action whose name swaps "Button" for "Action" and whose enabled state matches the
 * button. It also checks that actions do the buttons' work, that the standard shortcuts are set,
 * that Quit acts like closing, and what the About box and the manual window contain. One test
 * builds a bare window without links; the others use the fixture's window.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "editor/qt/manual_window.h"
#include "logging/program_version.h"
#include "main_window_fixture.h"
#include "message_boxes.h"

namespace {
class MainWindowMenusTest : public MainWindowFixture {
  protected:
    // Returns null after a failed expectation, so callers can still stop with ASSERT_NE.
    QAction* action(const char* name) const {
        auto* found = mainWindow->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no menu entry " << name;
        return found;
    }
    MessageBoxAnswerer boxes;
};

TEST_F(MainWindowMenusTest, EveryButtonIsInAMenuThatDoesWhatItDoesWhenItCan) {
    const QMenuBar* bar = mainWindow->findChild<QMenuBar*>();
    QStringList menus;
    for (QAction* menu : bar->actions()) {
        menus.push_back(menu->text());
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Device", "&Edit", "&Help"}));
    for (QPushButton* button : mainWindow->findChildren<QPushButton*>()) {
        QString name = button->objectName();
        // QString::replace changes `name` itself, so the failure message below prints the action's
        // name.
        QAction* entry = action(name.replace("Button", "Action").toLatin1().constData());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isEnabled(), button->isEnabled()) << name.toStdString();
    }

    // `reconnects` rises by one for each trigger of the action and each click of the button.
    EXPECT_TRUE(action("ActionReconnect")->isEnabled());
    action("ActionReconnect")->trigger();
    EXPECT_EQ(reconnects, 1);
    control<QPushButton>("ButtonReconnect")->click();
    EXPECT_EQ(reconnects, 2) << "the button is a view of the action";

    // Saving to device memory sends "i;" over the link as its first message.
    action("ActionSaveToDevMem")->trigger();
    ASSERT_FALSE(link->sentBytes.empty());
    EXPECT_EQ(link->sentBytes.front(), "i;");
}

TEST_F(MainWindowMenusTest, AWindowOrReconnectLeftOutDisablesItsEntryAndItsButton) {
    // Built without links, so each of these six commands has nothing to act on: its action and its
    // button are both disabled. Saving to a file needs no link and stays enabled.
    Tmainfrm bare(state, effects, "/nonexistent/");
    for (const char* name :
         {"Reconnect", "Pins", "ShowSerTerm", "KeyProbTables", "ShowSerialCMDs", "Backups"}) {
        const QString command = QString::fromLatin1(name);
        EXPECT_FALSE(bare.findChild<QAction*>("Action" + command)->isEnabled()) << name;
        EXPECT_FALSE(bare.findChild<QPushButton*>("Button" + command)->isEnabled()) << name;
    }
    EXPECT_TRUE(bare.findChild<QPushButton*>("ButtonSaveToFile")->isEnabled());
}

TEST_F(MainWindowMenusTest, FileMenuHasTheUsualShortcuts) {
    EXPECT_EQ(action("ActionLoadfromfile")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(action("ActionSaveToFile")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(action("ActionQuit")->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(action("ActionManual")->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

// While the change is unflashed, Quit asks first, and Cancel keeps the window open. setUp clears
// the unflashed state, so the second Quit closes without a question.
TEST_F(MainWindowMenusTest, QuitClosesAsTheWindowsCloseButtonDoes) {
    mainWindow->show();
    edit("an edit", [](ButtonConfig& c) { c.lists[1][0] = Action{CMD_DELAY_S, {3, 0, 0}}; });
    boxes.buttons = {QMessageBox::Cancel};
    action("ActionQuit")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u) << "unflashed changes are asked about";
    EXPECT_TRUE(mainWindow->isVisible());
    setUp([](ButtonConfig&) {});
    action("ActionQuit")->trigger();
    EXPECT_FALSE(mainWindow->isVisible());
}

// Each part only needs to appear somewhere in the About text.
TEST_F(MainWindowMenusTest, AboutNamesVersionBuildQtLicenceAndTheLogFile) {
    action("ActionAbout")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    for (const QString& part : {QString::fromLatin1(PROGRAM_VERSION.data(), PROGRAM_VERSION.size()),
                                QString::fromLatin1(PROGRAM_BUILD.data(), PROGRAM_BUILD.size()),
                                QString::fromLatin1(qVersion()), QStringLiteral("Licence: MIT"),
                                QStringLiteral("Log file: ")}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
}

// The manual window is a child of the main window. It holds the user sections and leaves out the
// developers' ones. The manual must be the active window for Escape to reach it.
TEST_F(MainWindowMenusTest, TheManualIsTheReadmesPartForUsers) {
    action("ActionManual")->trigger();
    auto* manual = mainWindow->findChild<ManualWindow*>();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    const QString text = manual->page()->toPlainText();
    EXPECT_TRUE(text.contains("Recording keys into a command list"));
    EXPECT_TRUE(text.contains("Troubleshooting"));
    EXPECT_FALSE(text.contains("Source layout")) << "the developers' sections stay out";
    QApplication::setActiveWindow(manual);
    QTest::keyClick(manual->page(), Qt::Key_Escape);
    EXPECT_FALSE(manual->isVisible()) << "Escape puts it away";
}
}  // namespace
