// The Follow application window and its controller, on a scripted window source and a virtual
// device.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "device/device_protocol.h"
#include "device/virtual_device.h"
#include "device_doubles.h"
#include "find_control.h"
#include "follow/follow_rules_file.h"
#include "follow/qt/follow_controller.h"
#include "follow/qt/follow_rules_model.h"
#include "follow/qt/follow_window.h"
#include "follow/rule_cells.h"
#include "qt_warnings.h"
#include "tab_order.h"
#include "temp_folder.h"

#include <fstream>

namespace {

// Reports the windows the test names, as the desktop would.
class ScriptedSource : public ActiveWindowSource {
  public:
    // Keeps the listener and counts each start, so tests can tell when watching began.
    void start(Listener listener) override {
        listener_ = std::move(listener);
        ++starts;
    }
    // Forgets the listener. starts is not lowered, so it counts every start over the source's
    // life.
    void stop() override { listener_ = nullptr; }
    void report(const ActiveWindow& window) {
        // The listener runs at once on the test thread. The event loop then delivers what the
        // controller posted.
        listener_(window);
        // The controller takes reports on its own thread, through the event loop.
        QCoreApplication::processEvents();
    }

    int starts = 0;

  private:
    Listener listener_;
};

// Lets the controller's timer run until `done` holds; a switch within 100 ms of the last one
// comes when they have passed.
bool processUntil(const std::function<bool()>& done) {
    // Runs the event loop in 10 ms slices for at most 2 s. It checks `done` once more at the end,
    // so a success in the last slice still counts.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

const ActiveWindow firefox{"Navigator", "firefox", "Cats - YouTube"};
const ActiveWindow code{"code", "Code", "main.cpp"};
const ActiveWindow xterm{"xterm", "XTerm", "bash"};
// The fourth field marks the program's own window, which following skips.
const ActiveWindow ownWindow{"tapperconfig", "tapperconfig", "Tapperdoon", true};

class FollowWindowTest : public ::testing::Test {
  protected:
    FollowWindowTest() {
        // The virtual device sits behind a TracingLink, which records every byte sent. Tests can
        // then read both the device's current list and the raw commands.
        auto link =
            std::make_unique<TracingLink>(std::make_unique<VirtualDeviceLink>(device), trace);
        tracing = link.get();
        EXPECT_TRUE(link->Open("virtual").ok());
        // After this the session talks to the virtual device through the traced link.
        session.accept(std::move(link), {});
    }

    std::unique_ptr<FollowController> makeController(ActiveWindowSupport support) {
        // Status messages land in `status`. The controller reads and saves rules at rulesFile in
        // the temp folder.
        return std::make_unique<FollowController>(
            session, protocol, [this](const QString& text) { status = text; }, rulesFile,
            std::move(support));
    }
    std::unique_ptr<FollowController> makeController() {
        // The controller owns the source; `source` is only a pointer for the test to report
        // windows through. A later call points it at the new source.
        auto owned = std::make_unique<ScriptedSource>();
        source = owned.get();
        return makeController({std::move(owned), FollowUnavailable::Available});
    }
    // ASSERT in a void helper ends only the helper, not the test.
    void writeRules(const FollowRules& rules) { ASSERT_EQ(saveFollowRules(rulesFile, rules), ""); }
    // The lists of the "cli=" commands sent to the device, in order.
    std::vector<int> listsSent() const {
        std::vector<int> lists;
        for (const std::string& bytes : tracing->sentBytes) {
            if (bytes.starts_with("cli=")) {
                lists.push_back(std::stoi(bytes.substr(4)));
            }
        }
        return lists;
    }

    // Declaration order matters: dir comes before rulesFile, and session and effects come before
    // protocol, which is built from them.
    TempFolder dir;
    std::filesystem::path rulesFile = followRulesFileIn(dir.path());
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    DeviceSession session;
    Trace trace;
    TracingLink* tracing = nullptr;
    RecordingEffects effects{trace};
    DeviceProtocol protocol{session, effects};
    ScriptedSource* source = nullptr;
    QString status;
};

TEST_F(FollowWindowTest, WhileFollowingTheDeviceTakesTheListOfTheApplicationInFront) {
    // Saved with following on, so the controller starts checked.
    writeRules({{{"firefox", "", 2}, {"code", "", 5}}, 7, true});
    const auto controller = makeController();
    EXPECT_TRUE(controller->followAction()->isChecked()) << "the check is remembered";
    source->report(firefox);
    EXPECT_EQ(device->currentListIdx(), 2);
    EXPECT_EQ(status, QString::fromUtf8("List 2 \u2014 following firefox"));
    source->report(ownWindow);
    source->report(firefox);
    EXPECT_EQ(device->currentListIdx(), 2);
    // One send only: the own window is skipped, and firefox's list 2 is already on the device.
    EXPECT_EQ(listsSent(), (std::vector<int>{2})) << "own windows and the same list send nothing";

    controller->followAction()->setChecked(false);
    // With the check off, this report switches nothing.
    source->report(code);
    EXPECT_EQ(device->currentListIdx(), 2) << "not while the check is off";
    // Turning the check off is saved to the file at once.
    EXPECT_FALSE(loadFollowRules(rulesFile).rules.following);
    controller->followAction()->setChecked(true);
    // Turning the check back on acts on the last reported window, code, with no new report.
    // processUntil waits out the 100 ms gap after the last send.
    EXPECT_TRUE(processUntil([&] { return device->currentListIdx() == 5; }))
        << "the window in front counts at once";
    source->report(xterm);
    EXPECT_TRUE(processUntil([&] { return device->currentListIdx() == 7; }));
    EXPECT_EQ(status, QString::fromUtf8("List 7 \u2014 default list (xterm has no rule)"));
    EXPECT_EQ(listsSent(), (std::vector<int>{2, 5, 7}));
}

// The editor's list number and the terminal switch the device too; following goes on from the
// list the device is on.
TEST_F(FollowWindowTest, AListSwitchedByHandIsSwitchedBackWhenTheApplicationComesToTheFront) {
    // The device starts on list 3 for code.
    writeRules({{{"firefox", "", 2}, {"code", "", 3}}, 0, true});
    const auto controller = makeController();
    source->report(code);
    ASSERT_EQ(device->currentListIdx(), 3);
    source->report(ownWindow);
    // The editor switches the device to 6 by hand while the own window is in front.
    ASSERT_TRUE(protocol.SendCLI_CMD(6).ok());
    status = "CurrentListIdx=6 set";
    source->report(code);
    // code comes to the front again, so 3 goes out again, because the device is now on 6.
    EXPECT_TRUE(processUntil([&] { return device->currentListIdx() == 3; }));
    EXPECT_EQ(status, QString::fromUtf8("List 3 \u2014 following code"));

    // A reconnect: the device is on the list the editor sent it.
    source->report(ownWindow);
    // The new link goes to the same virtual device. tracing now points at it, so listsSent only
    // counts what is sent after the reconnect.
    auto link = std::make_unique<TracingLink>(std::make_unique<VirtualDeviceLink>(device), trace);
    tracing = link.get();
    ASSERT_TRUE(link->Open("virtual").ok());
    session.accept(std::move(link), {});
    // The editor puts the device on 3 itself, so code's report then sends nothing. Only firefox's
    // 2 follows, which gives {3, 2}.
    ASSERT_TRUE(protocol.SendCLI_CMD(3).ok());
    source->report(code);
    source->report(firefox);
    EXPECT_TRUE(processUntil([&] { return device->currentListIdx() == 2; }));
    EXPECT_EQ(listsSent(), (std::vector<int>{3, 2})) << "the list the device is on goes not again";
}

TEST_F(FollowWindowTest, TheWindowEditsTheRulesAndItsFileAndTakesTheWindowInFront) {
    const auto controller = makeController();
    TFormFollow window(*controller);
    auto* table = findControl<QTableView>(window, "TableRules");
    // Adds an empty rule row for editing.
    findControl<QPushButton>(window, "ButtonAddRule")->click();
    auto* model = table->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_TRUE(model->setData(model->index(0, 0), QStringLiteral("code")));
    // A refused value leaves the cell as it was.
    EXPECT_FALSE(model->setData(model->index(0, 2), 16)) << "lists end at 15";
    EXPECT_TRUE(model->setData(model->index(0, 2), 3));
    findControl<QSpinBox>(window, "SpinDefaultList")->setValue(9);
    // Each edit is saved at once. following stays false because no check was set.
    EXPECT_EQ(loadFollowRules(rulesFile).rules, (FollowRules{{{"code", "", 3}}, 9, false}));

    source->report(firefox);
    // Starts a countdown of CAPTURE_SECONDS before the window in front is taken.
    findControl<QPushButton>(window, "ButtonAddFront")->click();
    auto* state = findControl<QLabel>(window, "LabelFollowStatus");
    EXPECT_TRUE(state->text().contains(QStringLiteral("in 3 s"))) << state->text().toStdString();
    // The countdown's ticks, without waiting for them.
    for (int tick = 0; tick < TFormFollow::CAPTURE_SECONDS; ++tick) {
        // The timer's timeout is fired by hand, once per second of the countdown.
        QMetaObject::invokeMethod(findControl<QTimer>(window, "TimerCapture"), "timeout");
    }
    ASSERT_EQ(model->rowCount(), 2) << state->text().toStdString();
    // The capture takes the window's class and full title, with the default list 9 set above.
    EXPECT_EQ(controller->rules().rules[1], (FollowRule{"firefox", "Cats - YouTube", 9}));

    // The window's check and the controller's action are one setting. firefox's new rule then
    // sends list 9.
    findControl<QCheckBox>(window, "CheckFollow")->setChecked(true);
    EXPECT_TRUE(controller->followAction()->isChecked());
    EXPECT_TRUE(processUntil([&] { return device->currentListIdx() == 9; }));
    EXPECT_TRUE(loadFollowRules(rulesFile).rules.following);
}

// Keys go to whatever has the focus, and the event loop runs between them as for a user.
void typeKeys(const QString& text) {
    for (const QChar c : text) {
        // toLatin1 is enough, since these tests only type ASCII.
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    }
}

void pressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

TEST_F(FollowWindowTest, TheRulesGridIsEditedLikeTheCommandGrid) {
    // Collects Qt warnings, so the editing must leave none.
    const QtWarnings warnings;
    const auto controller = makeController();
    TFormFollow window(*controller);
    window.show();
    // The window must be active, or the key clicks would reach no focus widget.
    QApplication::setActiveWindow(&window);
    auto* table = findControl<QTableView>(window, "TableRules");
    // For each rule: type the app into the new row, Tab twice past the title cell to the list
    // cell, type the list, and Return commits the row.
    for (const auto& [app, list] : {std::pair{"appA", "2"}, std::pair{"appB", "3"}}) {
        findControl<QPushButton>(window, "ButtonAddRule")->click();
        QCoreApplication::processEvents();
        typeKeys(QString::fromLatin1(app));
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Tab);
        typeKeys(QString::fromLatin1(list));
        pressKey(Qt::Key_Return);
    }
    const std::vector<FollowRule> typed{{"appA", "", 2}, {"appB", "", 3}};
    EXPECT_EQ(controller->rules().rules, typed);
    EXPECT_EQ(loadFollowRules(rulesFile).rules.rules, typed);

    // A word the cell cannot take stays in it with the reason, until Escape drops it.
    auto* state = findControl<QLabel>(window, "LabelFollowStatus");
    // Typing on the current cell opens its editor.
    table->setCurrentIndex(table->model()->index(0, FollowRulesModel::List));
    typeKeys(QStringLiteral("16"));
    pressKey(Qt::Key_Return);
    // A refused value keeps the editor open with the typed text, and the status shows the refusal.
    const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the cell's editor stays open";
    EXPECT_EQ(editor->text(), QStringLiteral("16"));
    EXPECT_EQ(state->text(), QString::fromUtf8(RULE_LIST_WRONG.data()));
    // Escape drops the edit and clears the status, and the rules stay unchanged.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(state->text(), QString());
    EXPECT_EQ(controller->rules().rules, typed);
    EXPECT_EQ(warnings.text(), "");
}

TEST_F(FollowWindowTest, TabReachesTheControlsInTheirOrder) {
    const auto controller = makeController();
    TFormFollow window(*controller);
    // The spin box's inner line edit is a stop of its own.
    const std::vector<std::string> order{
        "TableRules",      "ButtonAddRule",       "ButtonRemoveRule",
        "ButtonRuleUp",    "ButtonRuleDown",      "ButtonAddFront",
        "SpinDefaultList", "qt_spinbox_lineedit", "CheckFollow"};
    EXPECT_EQ(tabOrder(window), order);
}

TEST_F(FollowWindowTest, TheWindowInFrontIsWatchedOnceFollowingIsOnOrTheWindowShowsIt) {
    const auto controller = makeController();
    // Neither following nor an open window has started watching yet.
    EXPECT_EQ(source->starts, 0) << "following is off and no window shows the window in front";
    controller->followAction()->setChecked(true);
    EXPECT_EQ(source->starts, 1);
    // Turning following off does not stop watching, so the window's opening starts nothing new.
    controller->followAction()->setChecked(false);
    TFormFollow window(*controller);
    EXPECT_EQ(source->starts, 1) << "watched once, until the end";

    // The new controller's fresh source is started by the window alone.
    const auto shown = makeController();
    TFormFollow shownWindow(*shown);
    EXPECT_EQ(source->starts, 1) << "the window watches it";
}

TEST_F(FollowWindowTest, WithoutASourceTheWindowSaysWhyAndFollowingStaysOff) {
    // The file asks for following, but no source is available.
    writeRules({{}, 0, true});
    const auto controller = makeController({nullptr, FollowUnavailable::Wayland});
    TFormFollow window(*controller);
    // Following stays off without a source, even though the file turned it on.
    EXPECT_FALSE(controller->followAction()->isChecked());
    // The check and the add-front button are disabled, and the status names the reason.
    EXPECT_FALSE(findControl<QCheckBox>(window, "CheckFollow")->isEnabled());
    EXPECT_FALSE(findControl<QPushButton>(window, "ButtonAddFront")->isEnabled());
    EXPECT_TRUE(findControl<QLabel>(window, "LabelFollowStatus")
                    ->text()
                    .contains(QStringLiteral("Wayland")));
}

TEST_F(FollowWindowTest, ABrokenRulesFileIsShownAndKept) {
    std::filesystem::create_directories(rulesFile.parent_path());
    // A broken file makes the controller's load report a fault. The status shows it with the
    // file's path.
    std::ofstream(rulesFile) << "{ broken";
    const auto controller = makeController();
    TFormFollow window(*controller);
    EXPECT_TRUE(findControl<QLabel>(window, "LabelFollowStatus")
                    ->text()
                    .contains(QString::fromStdString(rulesFile.string())));
    // Adding a rule saves, and that moves the broken file aside with its text unchanged.
    findControl<QPushButton>(window, "ButtonAddRule")->click();
    EXPECT_EQ(readBytes(rulesFile.string() + FOLLOW_RULES_BROKEN_SUFFIX), "{ broken");
}

}  // namespace
