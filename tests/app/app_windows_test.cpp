/*
 * Drives the application's windows in demo mode through AppWindows, clicking buttons found by
 * object name and watching events, log lines and the configuration editor. A table maps each tool
 * window's opening button to the pointer AppWindows keeps for that window; it is reused for the
 * creation, minimizing and font checks. Most start-up tests stub the effects' waiter so that
 * pauses return at once, then use qWaitFor until deviceAccepted fires or the session is connected
 * before checking which windows show.
 */
#include "app/app_windows.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "cut_texts.h"
#include "find_control.h"
#include "log_capture.h"

namespace {

// gtest builds this fixture anew for each test, so every test starts from its own AppWindows, made
// with "." and the single argument "-demo", with no tool window made yet.
class AppWindowsTest : public testing::Test {
  protected:
    void click(const char* button) {
        findControl<QPushButton>(windows.mainWindow(), button)->click();
    }

    // Changes the polling interval through the editor under the edit name "interval"; the value is
    // narrowed to 16 bits, and 250 and 400 both fit.
    void setInterval(int interval, ConfigUpdate update) {
        windows.state.editor.edit("interval", update, [interval](ButtonConfig& c) {
            c.buttonStatePollingInterval = static_cast<std::uint16_t>(interval);
        });
    }

    AppWindows windows{".", {"-demo"}};
};

// One on-demand tool window: the main window's button that opens it and how to read the pointer
// AppWindows holds for it.
struct OnDemandCase {
    const char* button;
    std::function<QWidget*(AppWindows&)> window;
};

const OnDemandCase onDemandCases[] = {
    {"ButtonShowSerTerm", [](AppWindows& w) { return w.formSerial.get(); }},
    {"ButtonKeyProbTables", [](AppWindows& w) { return w.formKeyTbls.get(); }},
    {"ButtonPins", [](AppWindows& w) { return w.formPins.get(); }},
    {"ButtonShowSerialCMDs", [](AppWindows& w) { return w.formSerialExplorer.get(); }},
};

// The first loop shows that nothing is made before a click. The second shows that a closed window
// is shown again by its button, and that the pointer is the same, not a new window.
TEST_F(AppWindowsTest, SecondaryWindowsAreMadeWhenFirstOpenedAndKeptAfterwards) {
    for (const OnDemandCase& entry : onDemandCases) {
        SCOPED_TRACE(entry.button);
        EXPECT_EQ(entry.window(windows), nullptr);
    }
    for (const OnDemandCase& entry : onDemandCases) {
        SCOPED_TRACE(entry.button);
        click(entry.button);
        QWidget* made = entry.window(windows);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->isVisible());
        // Closing the main window still ends the program while this one is open.
        EXPECT_FALSE(made->testAttribute(Qt::WA_QuitOnClose));
        made->close();
        click(entry.button);
        EXPECT_EQ(entry.window(windows), made);
        EXPECT_TRUE(made->isVisible());
    }
}

// The font is the system's before any window is made, as at a program's start.
TEST(AppWindowsFont, EveryWindowSaysWhatItIsAndShowsItsTextsWholeAtItsSmallestSize) {
    const QFont normal = QApplication::font();
    // Each pass enlarges the system font, for example a 10-point font becomes 12.5 points at 1.25,
    // and builds a fresh AppWindows under it.
    for (const double scale : {1.0, 1.25}) {
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        // Made inside the loop so that every window is built with the font just set.
        AppWindows windows{".", {"-demo"}};
        std::vector<QWidget*> shown{&windows.formConnect};
        for (const OnDemandCase& entry : onDemandCases) {
            findControl<QPushButton>(windows.mainWindow(), entry.button)->click();
            shown.push_back(entry.window(windows));
        }
        findControl<QPushButton>(windows.mainWindow(), "ButtonBackups")->click();
        // The backups window has no pointer in AppWindows, so it is looked up among the main
        // window's children.
        shown.push_back(windows.mainWindow().findChild<QWidget*>("FormBackups"));
        for (QWidget* window : shown) {
            ASSERT_NE(window, nullptr);
            SCOPED_TRACE(window->objectName().toStdString() + " at " + std::to_string(scale));
            window->show();
            // At its minimum size, after the layout has run, a label or button that cannot fit
            // shows up in cutTexts.
            window->resize(window->minimumSize());
            QApplication::processEvents();
            // A title still starting with "Form" would be an object name rather than a title for
            // the user.
            EXPECT_FALSE(window->windowTitle().startsWith("Form")) << "an internal name";
            const QStringList cut = cutTexts(window);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
        }
    }
    // The application lives for the whole run, so the enlarged font would otherwise leak into
    // later tests.
    QApplication::setFont(normal);
}

TEST_F(AppWindowsTest, AMinimizedToolWindowComesBackWithItsButton) {
    for (const OnDemandCase& entry : onDemandCases) {
        SCOPED_TRACE(entry.button);
        click(entry.button);
        QWidget* window = entry.window(windows);
        ASSERT_NE(window, nullptr);
        // Minimizing keeps the window visible; the second click must both restore it and keep it
        // shown.
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        click(entry.button);
        EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(window->isVisible());
    }
}

// The interval is set before the pins window exists, so the window must read the current
// configuration when made and then follow later edits and undos.
TEST_F(AppWindowsTest, APinsWindowMadeLateShowsTheConfigurationAndFollowsIt) {
    setInterval(250, ConfigUpdate::Whole);
    click("ButtonPins");
    auto* interval = findControl<QSpinBox>(*windows.formPins, "SpinEditBsp");
    EXPECT_EQ(interval->value(), 250);
    setInterval(400, ConfigUpdate::Whole);
    EXPECT_EQ(interval->value(), 400);
    windows.state.editor.undo();
    EXPECT_EQ(interval->value(), 250) << "undo refills it too";
}

}  // namespace

TEST_F(AppWindowsTest, TheConnectWindowIsPutAwayOnceADeviceIsAcceptedAndComesBackOnReconnect) {
    int reads = 0;
    // Pauses return at once, so the search and the device read run without delay.
    windows.effects.setWaiter([](std::chrono::milliseconds) {});
    QObject::connect(&windows.formConnect, &TFormConnect::deviceAccepted, [&reads] { ++reads; });
    windows.start();
    ASSERT_TRUE(QTest::qWaitFor([&reads] { return reads == 1; }));
    EXPECT_FALSE(windows.formConnect.isVisible());
    EXPECT_TRUE(windows.mainWindow().isVisible());
    EXPECT_TRUE(windows.mainWindow().windowTitle().endsWith(
        QStringLiteral(" - virtual device, firmware 2.3.0")))
        << "the title says the window works on the virtual device";

    // A reconnect goes through the search again, which ends in a second deviceAccepted.
    click("ButtonReconnect");
    ASSERT_TRUE(QTest::qWaitFor([&reads] { return reads == 2; }));
    EXPECT_FALSE(windows.formConnect.isVisible());
    EXPECT_TRUE(windows.state.session.connected());
}

namespace {
// Calls `seen` whenever the window receives an event of `type`.
class EventWatch : public QObject {
  public:
    // Qt drops the filter when the watch is destroyed at the end of the test's scope.
    EventWatch(QWidget& window, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            seen_();
        }
        // Returning false lets the event reach the window as usual, so watching changes nothing.
        return false;
    }

  private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// Index of the first captured line containing part, or the number of lines when none does, so
// comparing the result with lines.size() checks that the line was found.
std::size_t lineIndex(const LogCapture& log, std::string_view part) {
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
        if (log.lines[i].second.find(part) != std::string::npos) {
            return i;
        }
    }
    return log.lines.size();
}
}  // namespace

TEST_F(AppWindowsTest, AtStartTheMainWindowIsPaintedWhileTheDeviceIsReadAndLaterPausesBlock) {
    // Made first: the log below is the start's alone.
    Tmainfrm& main = windows.mainWindow();
    LogCapture log;
    // For each paint of the main window, how many log lines had been written before it.
    std::vector<std::size_t> paints;
    const EventWatch watch(main, QEvent::Paint,
                           [&] { paints.push_back(log.lines.size()); });
    bool accepted = false;
    QObject::connect(&windows.formConnect, &TFormConnect::deviceAccepted,
                     [&accepted] { accepted = true; });
    windows.start();
    ASSERT_TRUE(QTest::qWaitFor([&accepted] { return accepted; }));

    // A paint counts if it came after the "FirstTimeUpdate" line and before the "updating GUI"
    // line: with readStart 3 and readEnd 9, a paint recorded at 5 lines qualifies, one at 3 or 10
    // does not.
    const std::size_t readStart = lineIndex(log, "FirstTimeUpdate");
    const std::size_t readEnd = lineIndex(log, "updating GUI");
    ASSERT_LT(readEnd, log.lines.size()) << log.dump();
    EXPECT_TRUE(std::any_of(paints.begin(), paints.end(), [&](std::size_t lines) {
        return lines > readStart && lines <= readEnd;
    })) << log.dump();

    // Pending paints are drained first; update() then queues a new one, and the 10 ms pause (the
    // real waiter here) must not let it through.
    QCoreApplication::processEvents();
    paints.clear();
    windows.mainWindow().update();
    windows.effects.wait(std::chrono::milliseconds{10});
    EXPECT_TRUE(paints.empty());
}

// Start-up does not wait for the main window: it is made while the device is asked who it is.
TEST_F(AppWindowsTest, TheMainWindowIsMadeWhileTheSearchWaitsForTheDevicesAnswer) {
    LogCapture log;
    // The new window takes the editor over; how many log lines had been written by then.
    std::size_t madeAfter = 0;
    const auto made = windows.state.editor.subscribe([&](ConfigUpdate) {
        if (madeAfter == 0) {
            madeAfter = log.lines.size();
        }
    });
    // The main window is made during start, not with AppWindows.
    EXPECT_EQ(windows.mainfrm, nullptr);
    windows.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows.state.session.connected(); }));
    ASSERT_NE(windows.mainfrm, nullptr);
    // The "Search: " line marks the device's answer; the editor must have been taken over at or
    // before that line.
    const std::size_t answered = lineIndex(log, "Search: ");
    ASSERT_LT(answered, log.lines.size()) << log.dump();
    EXPECT_GT(madeAfter, 0U) << log.dump();
    EXPECT_LE(madeAfter, answered) << log.dump();
}

namespace {
// Presses and releases the left button in the middle of `widget` at the window system's `time`.
void clickAt(QWidget& widget, std::uint64_t time) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        // The press reports the left button as held and the release reports none, as the button
        // state after each event.
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // Qt tells a double click from two clicks by these timestamps, not by the real time.
        event.setTimestamp(time);
        QApplication::sendEvent(&widget, &event);
    }
}
}  // namespace

// The connect window goes once a device is accepted, and a button of the main window may lie
// where its Connect was: the second click of a double click on Connect is not the main window's.
TEST_F(AppWindowsTest, TheRestOfADoubleClickOnConnectDoesNotOperateTheMainWindow) {
    windows.effects.setWaiter([](std::chrono::milliseconds) {});
    windows.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows.state.session.connected(); }));
    auto* connect = findControl<QPushButton>(windows.formConnect, "ButtonConnect");
    auto* save = findControl<QPushButton>(windows.mainWindow(), "ButtonSaveToDevMem");
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
    // Second clicks 1 ms and exactly one interval after Connect count as its double click and must
    // not press Save; one millisecond later they must.
    const auto interval = static_cast<std::uint64_t>(QApplication::doubleClickInterval());
    const struct {
        std::uint64_t after;
        bool operates;
    } cases[] = {{1, false}, {interval, false}, {interval + 1, true}};
    std::uint64_t time = 100000;
    for (const auto& [after, operates] : cases) {
        SCOPED_TRACE(after);
        // Moves each case well past the previous case's clicks, so a case's first click does not
        // pair with an earlier one.
        time += 10000;
        clickAt(*connect, time);
        const int before = saves;
        clickAt(*save, time + after);
        EXPECT_EQ(saves - before, operates ? 1 : 0);
    }
}

TEST_F(AppWindowsTest, StartOpensTheConnectWindowAloneAndTheMainWindowOnceADeviceIsAccepted) {
    windows.effects.setWaiter([](std::chrono::milliseconds) {});
    int shownConnected = 0;
    int shownBefore = 0;
    const EventWatch watch(windows.mainWindow(), QEvent::Show, [&] {
        // Counts each show of the main window by whether the session was connected at that moment;
        // the test expects only one show, after connecting.
        ++(windows.state.session.connected() ? shownConnected : shownBefore);
    });
    windows.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows.mainWindow().isVisible(); }));
    EXPECT_EQ(shownBefore, 0);
    EXPECT_EQ(shownConnected, 1);
    EXPECT_FALSE(windows.formConnect.isVisible());
}

// The device echoes each command; on layout 1 the bytes FC DF show as "üß" again.
TEST_F(AppWindowsTest, TheTerminalTypesThroughTheLayoutOfTheConfigurationEdited) {
    windows.effects.setWaiter([](std::chrono::milliseconds) {});
    windows.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows.mainWindow().isVisible(); }));
    // Replaces the whole configuration's keyboard layout through the editor, as a window edit
    // would.
    const auto setLayout = [this](std::uint8_t layout) {
        windows.state.editor.edit("layout", ConfigUpdate::Whole,
                                  [layout](ButtonConfig& c) { c.keyboardLayout = layout; });
    };
    setLayout(1);
    click("ButtonShowSerTerm");
    TFormSerial& terminal = *windows.formSerial;
    const auto type = [&terminal](const char* text) {
        findControl<QPlainTextEdit>(terminal, "MemoTX")->setPlainText(QString::fromUtf8(text));
        findControl<QPushButton>(terminal, "ButtonSend")->click();
        // Runs the terminal's timer handler once instead of waiting for its timer, so that what
        // came back is shown now.
        terminal.Timer1Timer();
    };
    type("str3=Grüße;");
    // Before the echo: what went out, and the answer to the list index the start-up chose.
    const QString shown = findControl<QPlainTextEdit>(terminal, "MemoRX")->toPlainText();
    // The receive box starts with the bytes sent, in hex, and ends with the echo and the device's
    // "ok".
    EXPECT_TRUE(shown.startsWith(QStringLiteral("sent 73 74 72 33 3D 47 72 FC DF 65 3B\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\nstr3=Grüße;\nok"))) << shown.toStdString();

    // On layout 2 the two characters cannot be typed, so nothing is sent and the status line names
    // them.
    setLayout(2);
    type("str3=Grüße;");
    EXPECT_TRUE(
        findControl<QLabel>(terminal, "LabelStatus")
            ->text()
            .startsWith(QStringLiteral("Not sent: \"ü\", \"ß\" cannot be typed on layout 2")));
}
