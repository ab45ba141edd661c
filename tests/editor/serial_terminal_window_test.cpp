#include "device/qt/serial_terminal_window.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "find_control.h"
#include "main_window_fixture.h"

namespace {

// The terminal wired to a main window on a traced virtual device, as the program wires it.
class TerminalWindowTest : public MainWindowFixture {
  protected:
    TerminalWindowTest() {
        terminal = std::make_unique<TFormSerial>(session, effects, state.protocol);
        mainWindow->setTerminalWindow(terminal.get());
    }

    void showTerminalThenClose() {
        control<QPushButton>("ButtonShowSerTerm")->click();
        ASSERT_TRUE(terminal->isVisible());
        terminal->close();
        ASSERT_FALSE(terminal->isVisible());
    }

    template <typename T>
    T* terminalControl(const char* name) const {
        return findControl<T>(*terminal, name);
    }
    QPlainTextEdit* memoTX() const { return terminalControl<QPlainTextEdit>("MemoTX"); }
    QPlainTextEdit* memoRX() const { return terminalControl<QPlainTextEdit>("MemoRX"); }
    QString status() const { return terminalControl<QLabel>("LabelStatus")->text(); }
    QPushButton* sendButton() const { return terminalControl<QPushButton>("ButtonSend"); }
    QAction* sendAction() const { return terminalControl<QAction>("ActionSend"); }

    std::unique_ptr<TFormSerial> terminal;
};

TEST_F(TerminalWindowTest, CreationLeavesEverythingEmptyAndTheTimerRunning) {
    EXPECT_EQ(terminal->windowTitle(), QStringLiteral("Serial IO"));
    EXPECT_EQ(sendButton()->text(), QStringLiteral("Send (CTRL+ENTER)"));
    EXPECT_TRUE(memoTX()->toPlainText().isEmpty());
    EXPECT_TRUE(memoRX()->toPlainText().isEmpty());
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(terminalControl<QTimer>("Timer1")->isActive());
    EXPECT_EQ(terminalControl<QTimer>("Timer1")->interval(), 100);
    EXPECT_FALSE(effects.pollingEnabled);

    const QFont font = memoRX()->font();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(sendAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
}

TEST_F(TerminalWindowTest, DeviceOutputAppearsOnceShownAlsoWhileClosed) {
    ASSERT_TRUE(state.protocol.SendCLI_CMD(3));
    terminal->Timer1Timer();
    EXPECT_TRUE(memoRX()->toPlainText().isEmpty()) << "not shown yet";

    showTerminalThenClose();
    EXPECT_TRUE(effects.pollingEnabled);
    terminal->Timer1Timer();
    EXPECT_EQ(memoRX()->toPlainText(), QStringLiteral("cli=3;\nCurrentListIdx=3"));

    ASSERT_TRUE(state.protocol.SendCLI_CMD(4));
    terminal->Timer1Timer();
    EXPECT_EQ(memoRX()->toPlainText(),
              QStringLiteral("cli=3;\nCurrentListIdx=3\ncli=4;\nCurrentListIdx=4"));
}

TEST_F(TerminalWindowTest, SendGoesOutWithCrLfAndEmptiesTheBox) {
    showTerminalThenClose();
    memoTX()->setPlainText(QStringLiteral("first\nsecond"));
    sendButton()->click();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"first\r\nsecond"});
    EXPECT_TRUE(memoTX()->toPlainText().isEmpty());
}

TEST_F(TerminalWindowTest, TimeoutKeepsTheTextAndTheMessageStays) {
    showTerminalThenClose();
    link->failedSends = {{0, LinkError::Timeout}};
    memoTX()->setPlainText(QStringLiteral("again"));
    sendAction()->trigger();
    EXPECT_EQ(status(), QStringLiteral("Serial send timeout error"));
    EXPECT_EQ(memoTX()->toPlainText(), QStringLiteral("again"));

    sendAction()->trigger();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"again"});
    EXPECT_TRUE(memoTX()->toPlainText().isEmpty());
    EXPECT_EQ(status(), QStringLiteral("Serial send timeout error"));
}

TEST_F(TerminalWindowTest, DeviceGoneIsShownAndKeepsTheText) {
    showTerminalThenClose();
    link->failedSends = {{0, LinkError::DeviceGone}};
    memoTX()->setPlainText(QStringLiteral("lost"));
    sendButton()->click();
    EXPECT_EQ(status(), QStringLiteral("Serial send error: Device disconnected"));
    EXPECT_EQ(memoTX()->toPlainText(), QStringLiteral("lost"));
}

TEST_F(TerminalWindowTest, BinaryAnswerShowsEscapedInTheReceiveBox) {
    showTerminalThenClose();
    memoTX()->setPlainText(QStringLiteral("o;"));
    sendButton()->click();
    terminal->Timer1Timer();
    const QString shown = memoRX()->toPlainText();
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
    memoTX()->setPlainText(QStringLiteral("LOOPTEST"));
    sendButton()->click();
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"i;", session.lastConfigStr, "LOOPTEST"}));
}

}  // namespace
