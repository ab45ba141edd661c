/*
 * Tests the serial terminal window (TFormSerial) wired to a main window on a traced virtual
 * device, reaching its parts through their object names. The fixture builds the terminal on the
 * fixture's session and protocol. Most tests show and close it once first, because the timer only
 * polls device output after a first show. The cases cover the receive box fed by timer ticks,
 * sending with CRLF line ends, failed sends and their status text, disabling while the device is
 * lost, escaped binary answers and the loop test. A subclass encodes typed text through the
 * keyboard layout of the configuration being edited.
 */
#include "device/qt/serial_terminal_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "device/qt/device_use_watch.h"
#include "editor/layout_terminal_encoding.h"
#include "find_control.h"
#include "main_window_fixture.h"

namespace {

// The terminal wired to a main window on a traced virtual device, as the program wires it.
class TerminalWindowTest : public MainWindowFixture {
  protected:
    TerminalWindowTest() {
        // terminalWindow, which the fixture provides, points at the same window, while the
        // unique_ptr here owns it.
        terminal = std::make_unique<TFormSerial>(session, state.protocol);
        terminalWindow = terminal.get();
    }

    // From the first show on, the timer reads device output even while the window is closed, so
    // closing it right away keeps the tests independent of its visibility.
    void showTerminalThenClose() {
        control<QPushButton>("ButtonShowSerTerm")->click();
        ASSERT_TRUE(terminal->isVisible());
        terminal->close();
        ASSERT_FALSE(terminal->isVisible());
    }

    template <typename T>
    T* terminalControl(const char* name) const {
        // The lookup is by object name, so the accessors below depend on the names the terminal
        // gives its controls.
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

    const QFont font = memoRX()->font();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(sendAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));

    // An answer is waiting on the device, yet a tick on a terminal that was never shown leaves the
    // receive box empty.
    ASSERT_TRUE(state.protocol.SendCLI_CMD(3));
    terminal->Timer1Timer();
    EXPECT_TRUE(memoRX()->toPlainText().isEmpty()) << "no poll reads before it is shown";
}

TEST_F(TerminalWindowTest, DeviceOutputAppearsOnceShownAlsoWhileClosed) {
    ASSERT_TRUE(state.protocol.SendCLI_CMD(3));
    terminal->Timer1Timer();
    EXPECT_TRUE(memoRX()->toPlainText().isEmpty()) << "not shown yet";

    showTerminalThenClose();
    // After one show, a tick while closed reads the queued answer: the echoed command, then its
    // result on a line of its own.
    terminal->Timer1Timer();
    EXPECT_EQ(memoRX()->toPlainText(), QStringLiteral("cli=3;\nCurrentListIdx=3"));

    ASSERT_TRUE(state.protocol.SendCLI_CMD(4));
    // A second answer is appended on new lines after the first rather than replacing it.
    terminal->Timer1Timer();
    EXPECT_EQ(memoRX()->toPlainText(),
              QStringLiteral("cli=3;\nCurrentListIdx=3\ncli=4;\nCurrentListIdx=4"));
}

// With the window drawing through the protocol's pauses, its timer runs while a read waits: the
// answer is the read's all the same.
TEST_F(TerminalWindowTest, AReadWhileShownKeepsItsAnswerFromTheTerminal) {
    ButtonConfig own = device->workingMemory();
    own.strings[1] = "read while the terminal is shown";
    // String 1 is given a distinct value and the device's output is discarded, so only the load's
    // own answer can arrive.
    device->receive("i;" + getConfigStr(own));
    device->discardOutput();
    showTerminalThenClose();
    // Each protocol pause now runs a terminal tick, so the terminal polls in the middle of the
    // load. An empty receive box and a matching string 1 show that the read kept every byte.
    effects.setWaiter([this](std::chrono::milliseconds) { terminal->Timer1Timer(); });
    control<QPushButton>("ButtonLoadFromBtn")->click();
    EXPECT_TRUE(memoRX()->toPlainText().isEmpty()) << memoRX()->toPlainText().toStdString();
    EXPECT_EQ(config.strings[1], own.strings[1]);
}

TEST_F(TerminalWindowTest, SendGoesOutWithCrLfAndEmptiesTheBox) {
    showTerminalThenClose();
    memoTX()->setPlainText(QStringLiteral("first\nsecond"));
    sendButton()->click();
    // The box's two lines go out as one send, with the newline between them turned into \r\n, and
    // the box is emptied only once the send succeeded.
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"first\r\nsecond"});
    EXPECT_TRUE(memoTX()->toPlainText().isEmpty());
}

TEST_F(TerminalWindowTest, TimeoutKeepsTheTextAndTheMessageStays) {
    showTerminalThenClose();
    // failedSends says which send fails and with what error.
    link->failedSends = {{0, LinkError::Timeout}};
    memoTX()->setPlainText(QStringLiteral("again"));
    sendAction()->trigger();
    EXPECT_EQ(status(), QStringLiteral("Serial send timeout error"));
    EXPECT_EQ(memoTX()->toPlainText(), QStringLiteral("again"));

    // The retry goes out and empties the box, but the status label still shows the timeout, since
    // a successful send does not clear it.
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
    // The link's disconnect error is shown after the fixed prefix, and the typed text stays for
    // another try.
    EXPECT_EQ(status(), QStringLiteral("Serial send error: Device disconnected"));
    EXPECT_EQ(memoTX()->toPlainText(), QStringLiteral("lost"));
}

// Once an operation met the vanished device, sending waits for a reconnect, as the main window's
// operations do; what was typed stays.
TEST_F(TerminalWindowTest, SendingWaitsForAReconnectOnceTheDeviceVanished) {
    showTerminalThenClose();
    // The terminal owns a DeviceUseWatch, and look() is called by hand so the test decides when it
    // checks the session.
    auto* watch = terminal->findChild<DeviceUseWatch*>();
    ASSERT_NE(watch, nullptr);
    // With every send failing as DeviceGone, the main window's load meets a vanished device, which
    // marks the session lost.
    everySendFails(LinkError::DeviceGone);
    control<QPushButton>("ButtonLoadFromBtn")->click();
    ASSERT_TRUE(session.lost());
    watch->look();
    EXPECT_FALSE(sendButton()->isEnabled());
    EXPECT_FALSE(sendAction()->isEnabled());
    memoTX()->setPlainText(QStringLiteral("kept"));
    // sentBytes is cleared so that any send made while lost would show up.
    link->sentBytes.clear();
    sendAction()->trigger();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{});

    connectDevice();
    // After a reconnect, the next look() enables sending again, and the text kept in the box goes
    // out unchanged.
    watch->look();
    EXPECT_TRUE(sendButton()->isEnabled());
    sendAction()->trigger();
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"kept"});
}

TEST_F(TerminalWindowTest, BinaryAnswerShowsEscapedInTheReceiveBox) {
    showTerminalThenClose();
    memoTX()->setPlainText(QStringLiteral("o;"));
    sendButton()->click();
    // The answer to o; is not text. The receive box shows the echoed command, then the bytes
    // written as \xNN escapes, so every character checked below is printable ASCII, a newline or a
    // tab.
    terminal->Timer1Timer();
    const QString shown = memoRX()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("o;\n\\xEE"))) << shown.left(40).toStdString();
    for (const QChar c : shown) {
        EXPECT_TRUE(c == u'\n' || c == u'\t' || (c >= u' ' && c < QChar(0x7F))) << int{c.unicode()};
    }
}

TEST_F(TerminalWindowTest, LoopTestWritesTheLastReadConfigurationBack) {
    // This leaves the session with a last configuration string; sentBytes is then cleared so only
    // the loop test's sends count.
    mainWindow->FirstTimeUpdate();
    ASSERT_FALSE(session.lastConfigStr().empty());
    link->sentBytes.clear();
    showTerminalThenClose();
    memoTX()->setPlainText(QStringLiteral("LOOPTEST"));
    sendButton()->click();
    // LOOPTEST is preceded by two separate sends, i; and then the last configuration string.
    EXPECT_EQ(link->sentBytes,
              (std::vector<std::string>{"i;", session.lastConfigStr(), "LOOPTEST"}));
}

// The terminal as the program makes it: typing through the layout of the configuration edited.
class LayoutTerminalWindowTest : public TerminalWindowTest {
  protected:
    LayoutTerminalWindowTest() {
        // The encoding's callback reads the keyboard layout from the editor's configuration
        // whenever it is called, so setLayout takes effect on the next send without rebuilding the
        // terminal.
        terminal = std::make_unique<TFormSerial>(session, state.protocol, nullptr,
                                                 std::make_unique<LayoutTerminalEncoding>([this] {
                                                     return state.editor.config().keyboardLayout;
                                                 }));
        terminalWindow = terminal.get();
        setLayout(1);
        showTerminalThenClose();
    }

    void setLayout(std::uint8_t layout) {
        edit("layout", [layout](ButtonConfig& c) { c.keyboardLayout = layout; });
    }
    // Replaces the send box's text and clicks Send, so each call is one send attempt.
    void type(const QString& text) {
        memoTX()->setPlainText(text);
        sendButton()->click();
    }
};

TEST_F(LayoutTerminalWindowTest, TypedTextGoesOutThroughTheLayoutAndSaysWhatWasSent) {
    type(QStringLiteral("str3=Grüße;"));
    // On layout 1 the text goes out as the layout's bytes. Because those bytes differ from the
    // text's characters, the receive box first gets a sent line listing every byte in hex.
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"str3=\x47\x72\xFC\xDF\x65;"});
    EXPECT_EQ(memoRX()->toPlainText(), QStringLiteral("sent 73 74 72 33 3D 47 72 FC DF 65 3B"));
    EXPECT_TRUE(memoTX()->toPlainText().isEmpty());
    // The device's echo comes back as the typed text followed by ok, and string 3 holds the same
    // bytes that were sent.
    terminal->Timer1Timer();
    EXPECT_EQ(memoRX()->toPlainText(),
              QStringLiteral("sent 73 74 72 33 3D 47 72 FC DF 65 3B\nstr3=Grüße;\nok"));
    EXPECT_EQ(device->workingMemory().strings[3], "\x47\x72\xFC\xDF\x65");

    setLayout(0);
    // Layout 0 gives the same two letters other bytes. The plain cli=2; line gets no sent line of
    // its own.
    type(QStringLiteral("cli=2;\nstr3=Grüße;"));
    EXPECT_EQ(link->sentBytes.back(), "cli=2;\r\nstr3=\x47\x72\x81\xE1\x65;");
    EXPECT_TRUE(memoRX()->toPlainText().endsWith(
        QStringLiteral("ok\nsent 73 74 72 33 3D 47 72 81 E1 65 3B")))
        << "only the line whose bytes are not its text";
}

TEST_F(LayoutTerminalWindowTest, ARefusedTextStaysWithItsReasonUntilASendGoesOut) {
    setLayout(2);
    // Layout 2 cannot type ü or ß, so nothing is sent and the text stays. The refusal names the
    // line and the characters, and the receive box stays empty.
    type(QStringLiteral("cli=2;\nstr3=Grüße;"));
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_EQ(memoTX()->toPlainText(), QStringLiteral("cli=2;\nstr3=Grüße;"));
    EXPECT_EQ(status(), QStringLiteral("Not sent: line 2: \"ü\", \"ß\" cannot be typed on layout "
                                       "2 (ENGLISH_KEYB_LAYOUT \"l2\" (default)). \\xNN writes "
                                       "any byte (NN: two hex digits), \\\\ a backslash."));
    EXPECT_TRUE(memoRX()->toPlainText().isEmpty());
    // Showing the window lays out the long reason. The label must be at least as tall as its
    // wrapped text needs at its width, and the window must keep a width of 711.
    terminal->show();
    QCoreApplication::processEvents();
    auto* label = terminalControl<QLabel>("LabelStatus");
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the reason shows whole";
    EXPECT_EQ(terminal->width(), 711) << "and the window keeps its width";

    type(QStringLiteral("cli=2;"));
    // A send that goes out clears the refusal.
    EXPECT_TRUE(status().isEmpty());

    // After a timeout, the refusal of ü replaces its message in the label. Once the next cli=3;
    // goes out, the label shows the timeout again, as it stood before the refusal.
    link->failedSends = {{1, LinkError::Timeout}};
    type(QStringLiteral("cli=3;"));
    type(QStringLiteral("ü"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Not sent: \"ü\" cannot be typed")));
    type(QStringLiteral("cli=3;"));
    EXPECT_EQ(status(), QStringLiteral("Serial send timeout error")) << "it stays as it did";
}

}  // namespace
