#include "device/qt/serial_terminal_window.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace {

// The terminal wired to a main window on a traced virtual device, as the program wires it.
class TerminalWindowTest : public MainWindowFixture {
  protected:
    TerminalWindowTest() {
        terminal =
            std::make_unique<TFormSerial>(session, mainWindow->effects(), mainWindow->protocol());
        mainWindow->setTerminalWindow(terminal.get());
    }

    void showTerminalThenClose() {
        control<QPushButton>("ButtonShowSerTerm")->click();
        ASSERT_TRUE(terminal->isVisible());
        terminal->close();
        ASSERT_FALSE(terminal->isVisible());
    }

    std::unique_ptr<TFormSerial> terminal;
};

TEST_F(TerminalWindowTest, CreationLeavesEverythingEmptyAndTheTimerRunning) {
    EXPECT_EQ(terminal->windowTitle(), QStringLiteral("Serial IO"));
    EXPECT_EQ(terminal->ButtonSend->text(), QStringLiteral("Send (CTRL+ENTER)"));
    EXPECT_TRUE(terminal->MemoTX->toPlainText().isEmpty());
    EXPECT_TRUE(terminal->MemoRX->toPlainText().isEmpty());
    EXPECT_TRUE(terminal->LabelStatus->text().isEmpty());
    EXPECT_TRUE(terminal->Timer1->isActive());
    EXPECT_EQ(terminal->Timer1->interval(), 100);
    EXPECT_FALSE(mainWindow->effects().pollingEnabled);

    const QFont font = terminal->MemoRX->font();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(
        terminal->ActionSend->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
}

TEST_F(TerminalWindowTest, DeviceOutputAppearsOnceShownAlsoWhileClosed) {
    ASSERT_TRUE(mainWindow->protocol().SendCLI_CMD(3));
    terminal->Timer1Timer();
    EXPECT_TRUE(terminal->MemoRX->toPlainText().isEmpty()) << "not shown yet";

    showTerminalThenClose();
    EXPECT_TRUE(mainWindow->effects().pollingEnabled);
    terminal->Timer1Timer();
    EXPECT_EQ(terminal->MemoRX->toPlainText(), QStringLiteral("cli=3;\nCurrentListIdx=3"));

    ASSERT_TRUE(mainWindow->protocol().SendCLI_CMD(4));
    terminal->Timer1Timer();
    EXPECT_EQ(terminal->MemoRX->toPlainText(),
              QStringLiteral("cli=3;\nCurrentListIdx=3\ncli=4;\nCurrentListIdx=4"));
}

TEST_F(TerminalWindowTest, SendGoesOutWithCrLfAndEmptiesTheBox) {
    showTerminalThenClose();
    terminal->MemoTX->setPlainText(QStringLiteral("first\nsecond"));
    terminal->ButtonSend->click();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"first\r\nsecond"});
    EXPECT_TRUE(terminal->MemoTX->toPlainText().isEmpty());
}

TEST_F(TerminalWindowTest, TimeoutKeepsTheTextAndTheMessageStays) {
    showTerminalThenClose();
    link->failedSends = {{0, LinkError::Timeout}};
    terminal->MemoTX->setPlainText(QStringLiteral("again"));
    terminal->ActionSend->trigger();
    EXPECT_EQ(terminal->LabelStatus->text(), QStringLiteral("Serial send timeout error"));
    EXPECT_EQ(terminal->MemoTX->toPlainText(), QStringLiteral("again"));

    terminal->ActionSend->trigger();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"again"});
    EXPECT_TRUE(terminal->MemoTX->toPlainText().isEmpty());
    EXPECT_EQ(terminal->LabelStatus->text(), QStringLiteral("Serial send timeout error"));
}

TEST_F(TerminalWindowTest, DeviceGoneIsShownAndKeepsTheText) {
    showTerminalThenClose();
    link->failedSends = {{0, LinkError::DeviceGone}};
    terminal->MemoTX->setPlainText(QStringLiteral("lost"));
    terminal->ButtonSend->click();
    EXPECT_EQ(terminal->LabelStatus->text(),
              QStringLiteral("Serial send error: Device disconnected"));
    EXPECT_EQ(terminal->MemoTX->toPlainText(), QStringLiteral("lost"));
}

TEST_F(TerminalWindowTest, BinaryAnswerShowsEscapedInTheReceiveBox) {
    showTerminalThenClose();
    terminal->MemoTX->setPlainText(QStringLiteral("o;"));
    terminal->ButtonSend->click();
    terminal->Timer1Timer();
    const QString shown = terminal->MemoRX->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("o;\n\\xEE"))) << shown.left(40).toStdString();
    for (const QChar c : shown) {
        EXPECT_TRUE(c == u'\n' || c == u'\t' || (c >= u' ' && c < QChar(0x7F))) << int{c.unicode()};
    }
}

TEST_F(TerminalWindowTest, LoopTestWritesTheLastReadConfigurationBack) {
    mainWindow->FirstTimeUpdate();
    ASSERT_FALSE(session.lastConfigStr.empty());
    link->sentBytes.clear();
    showTerminalThenClose();
    terminal->MemoTX->setPlainText(QStringLiteral("LOOPTEST"));
    terminal->ButtonSend->click();
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"i;", session.lastConfigStr, "LOOPTEST"}));
}

}  // namespace
