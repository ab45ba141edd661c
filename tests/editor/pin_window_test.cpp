/*
 * Tests the Qt pin window, TFormPins, built over the editor and protocol of MainWindowFixture and
 * registered as the main window's pins window. Helpers address cells in the PinEditor's grid
 * coordinates, title row and index column included, and subtract one for model indexes. They drive
 * the window with real key and mouse events and run the event loop after each, so cell editors
 * open and commit as they do for a user. The tests cover layout and help pages, refilling after
 * reads, cell edits and bitflag clicks written to the virtual device, refusals, polling-interval
 * entry, closing mid-edit, and disabling edits once the device is gone.
 */
#include "editor/qt/pin_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "device/qt/device_use_watch.h"
#include "editor/qt/pin_table_model.h"
#include "find_control.h"
#include "logging/qt/qt_text.h"
#include "main_window_fixture.h"

namespace {

// The pin window wired to a main window on a traced virtual device, as the program wires it.
class PinWindowTest : public MainWindowFixture {
  protected:
    PinWindowTest() {
        pins = std::make_unique<TFormPins>(state.editor, state.protocol);
        // pinsWindow is what the main window's pins link returns on first open, so the ButtonPins
        // button shows this instance.
        pinsWindow = pins.get();
    }

    template <typename T>
    T* pinControl(const char* name) const {
        return findControl<T>(*pins, name);
    }
    QTableView* grid() const { return pinControl<QTableView>("gridbtns"); }
    QSpinBox* intervalBox() const { return pinControl<QSpinBox>("SpinEditBsp"); }
    QString pinStatus() const { return pinControl<QLabel>("LabelStatus")->text(); }
    QCheckBox* bitflagItem(int i) const {
        return pinControl<QCheckBox>(qPrintable(QStringLiteral("bitflagsItem%1").arg(i)));
    }

    QString cell(int gridRow, int gridColumn) const {
        // The title row and index column are headers in the model, so each grid coordinate is one
        // less as a model index.
        return pins->model()->index(gridRow - 1, gridColumn - 1).data().toString();
    }
    void select(int gridRow, int gridColumn) {
        grid()->setCurrentIndex(pins->model()->index(gridRow - 1, gridColumn - 1));
    }
    std::vector<bool> checks() const {
        std::vector<bool> ticked;
        // One entry per bitflag box, in box order, for comparison with a whole expected vector.
        for (int i = 0; i < BITFLAG_COUNT; ++i) {
            ticked.push_back(bitflagItem(i)->isChecked());
        }
        return ticked;
    }
    std::vector<std::string> intervalCommands() const {
        std::vector<std::string> sent;
        // Keeps only interval commands, so sends made for other reasons don't disturb the
        // comparison.
        std::copy_if(link->sentBytes.begin(), link->sentBytes.end(), std::back_inserter(sent),
                     [](const std::string& s) { return s.starts_with("bsp="); });
        return sent;
    }

    // The window in front with the focus, as the user has it after clicking into it.
    void bringToFront() {
        pins->show();
        // Key clicks go to QApplication::focusWidget(), which needs the window shown and active.
        QApplication::setActiveWindow(pins.get());
        QCoreApplication::processEvents();
    }
    // Keys go to whatever has the focus, and the event loop runs between them as for a user.
    void type(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    void clickInto(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Clicks into the box, replaces its text by `text` and confirms it with Enter.
    void enterInterval(const QString& text) {
        // The spin box's inner line edit takes the click; the focus then belongs to the spin box
        // itself, which the assert checks.
        auto* edit = intervalBox()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        clickInto(edit);
        ASSERT_EQ(QApplication::focusWidget(), intervalBox());
        // Selecting all makes the typed text replace the old value instead of adding to it.
        edit->selectAll();
        type(text);
        // Return confirms the entry, as the window's label asks the user to do.
        press(Qt::Key_Return);
    }

    std::unique_ptr<TFormPins> pins;
};

TEST_F(PinWindowTest, LayoutHasTheGridHelpPagesChecksAndInterval) {
    EXPECT_EQ(pins->windowTitle(), QStringLiteral("Pin configuration"));
    // The model drops the title row and the index column, which become headers, so it has one less
    // of each.
    EXPECT_EQ(pins->model()->rowCount(), PIN_GRID_ROWS - 1);
    EXPECT_EQ(pins->model()->columnCount(), PIN_GRID_COLUMNS - 1);
    EXPECT_GE(grid()->verticalHeader()->sizeHint().width(), 32);
    for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
        const auto& def = PIN_COLUMNS[static_cast<std::size_t>(column)];
        EXPECT_EQ(pins->model()->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole),
                  toQString(def.title));
        EXPECT_GE(grid()->columnWidth(column - 1), def.width);
    }
    // Vertical header 3 reads "idx 3"; header 4 is blank while four pins are in use.
    EXPECT_EQ(pins->model()->headerData(3, Qt::Vertical, Qt::DisplayRole), QStringLiteral("idx 3"));
    EXPECT_EQ(pins->model()->headerData(4, Qt::Vertical, Qt::DisplayRole), QString());

    EXPECT_TRUE(pinStatus().isEmpty());
    EXPECT_EQ(pinControl<QLabel>("LabelBsp")->text(),
              QStringLiteral("Button state polling interval in ms (default 100):"));
    EXPECT_EQ(pinControl<QLabel>("Label1")->text(),
              QStringLiteral("(confirm with ENTER after editing)"));
    EXPECT_EQ(intervalBox()->value(), config.buttonStatePollingInterval);

    auto* pc1 = pinControl<QTabWidget>("pc1");
    // Nine help pages, one per field column, switched by cell selection; the tab bar is hidden.
    EXPECT_EQ(pc1->count(), 9);
    EXPECT_TRUE(pc1->tabBar()->isHidden());
    const auto memo = [this](int n) {
        return pinControl<QPlainTextEdit>(qPrintable(QStringLiteral("Memo%1").arg(n)))
            ->toPlainText();
    };
    EXPECT_TRUE(memo(1).startsWith(
        QStringLiteral("Analog pin numbers: 18..21 (A0..A3 on board)\nDigital pin numbers")));
    EXPECT_EQ(memo(2), QStringLiteral("INPUT=0\nOUTPUT=1\nINPUT_PULLUP=2 (default)"));
    // Pages 5 and 6 show the same text as page 4.
    EXPECT_EQ(memo(5), memo(4));
    EXPECT_EQ(memo(6), memo(4));
    // Page index 2 belongs to column 3, bitflags, and holds the bitflag group and its memo.
    EXPECT_TRUE(pc1->widget(2)->isAncestorOf(pinControl<QGroupBox>("bitflags")));
    EXPECT_TRUE(pc1->widget(2)->isAncestorOf(pinControl<QPlainTextEdit>("Memo3")));
    for (int i = 0; i < BITFLAG_COUNT; ++i) {
        EXPECT_EQ(bitflagItem(i)->text(), toQString(BITFLAG_CAPTIONS[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(bitflagItem(i)->isChecked());
    }
    // Item 5 is the value-32 flag that the solo-mode tests tick.
    EXPECT_EQ(bitflagItem(5)->text(), QStringLiteral("32 PIN OPERATES IN \"SOLO\" MODE"));
}

TEST_F(PinWindowTest, MainWindowButtonShowsItFilledAndLoadFromBtnMemRefillsIt) {
    EXPECT_TRUE(control<QPushButton>("ButtonPins")->isEnabled());
    control<QPushButton>("ButtonPins")->click();
    EXPECT_TRUE(pins->isVisible());
    EXPECT_EQ(cell(1, 7), QStringLiteral("0"));

    ButtonConfig onDevice = device->workingMemory();
    onDevice.btnPinsCnt = 5;
    onDevice.pins[4] = BtnPin{19, 2, 64, 3, -1, 0, 250, 0, 0};
    // Feeds the device "i;" and the configuration string, as a write would, so its working memory
    // now holds five pins for the load to read.
    device->receive("i;");
    device->receive(getConfigStr(onDevice));

    control<QPushButton>("ButtonLoadFromBtn")->click();
    // The grid now shows the device's values rather than the editor's, and idx 4 has gained its
    // header.
    EXPECT_EQ(cell(1, 7), QStringLiteral("500")) << "record 0 of the device";
    EXPECT_EQ(cell(5, 1), QStringLiteral("19"));
    EXPECT_EQ(cell(5, 5), QStringLiteral("-1"));
    EXPECT_EQ(pins->model()->headerData(4, Qt::Vertical, Qt::DisplayRole), QStringLiteral("idx 4"));
    pins->hide();
}

TEST_F(PinWindowTest, SelectingACellShowsItsHelpPageAndItsRowsBitflags) {
    setUp([](ButtonConfig& c) { c.pins[3].bitflags = 0x41; });
    select(1, 7);
    // Column 7 shows page 6 and column 1 shows page 0: the page index is the column less one.
    EXPECT_EQ(pinControl<QTabWidget>("pc1")->currentIndex(), 6) << "the repeatDelay page";
    EXPECT_EQ(checks(), std::vector<bool>(8, false));

    select(4, 1);
    EXPECT_EQ(pinControl<QTabWidget>("pc1")->currentIndex(), 0);
    // 0x41 ticks items 0 and 6 of row 4 (pins[3]), whichever column of the row is selected.
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false, false, false, false, true, false}));
}

TEST_F(PinWindowTest, CheckingSoloModeInTheBitflagsColumnWritesTheRecord) {
    setUp([](ButtonConfig& c) { c.pins[1].bitflags = 1; });
    select(2, PIN_BITFLAGS_COLUMN);
    ASSERT_TRUE(bitflagItem(0)->isChecked());

    // 1 + 32 = 33, written at once to the device's working memory.
    bitflagItem(5)->click();
    EXPECT_EQ(cell(2, PIN_BITFLAGS_COLUMN), QStringLiteral("33"));
    EXPECT_EQ(config.pins[1].bitflags, 33);
    EXPECT_EQ(device->workingMemory().pins[1].bitflags, 33);
    EXPECT_TRUE(unflashed());
    EXPECT_EQ(toStdString(pinStatus()), PIN_SAVED_TEXT);
}

TEST_F(PinWindowTest, CheckClickInAnotherColumnOnlyTicksTheBox) {
    // In the pinMode column a check click only ticks the box; nothing is stored or sent.
    select(2, 2);
    bitflagItem(5)->click();
    EXPECT_TRUE(bitflagItem(5)->isChecked());
    EXPECT_EQ(config.pins[1].bitflags, 0);
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(PinWindowTest, CellEditsGoThroughTheRules) {
    auto* model = pins->model();
    // Model column 1 is grid column 2, pinMode; 300 keeps its low byte, 44, and the write sends
    // "i;" and the configuration.
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("300"), Qt::EditRole));
    EXPECT_EQ(cell(1, 2), QStringLiteral("44"));
    EXPECT_EQ(config.pins[0].pinMode, 44);
    ASSERT_EQ(link->sentBytes.size(), 2u);

    const QModelIndex triggerTime = model->index(0, PIN_TRIGGER_TIME_COLUMN - 1);
    // The triggerTime cell refuses, keeps showing 0 and sends nothing.
    EXPECT_FALSE(model->setData(triggerTime, QStringLiteral("5"), Qt::EditRole));
    EXPECT_EQ(triggerTime.data().toString(), QStringLiteral("0"));
    EXPECT_EQ(link->sentBytes.size(), 2u);
}

TEST_F(PinWindowTest, TypedIntoACellTheValueReachesTheDevice) {
    bringToFront();
    grid()->setFocus();
    select(2, 7);
    // Typing into the selected cell opens its editor, and Return commits the text through the same
    // rules as setData.
    type(QStringLiteral("250"));
    press(Qt::Key_Return);
    EXPECT_EQ(config.pins[1].repeatDelay, 250);
    EXPECT_EQ(device->workingMemory().pins[1].repeatDelay, 250);
    EXPECT_EQ(toStdString(pinStatus()), PIN_SAVED_TEXT);
}

TEST_F(PinWindowTest, AWindowClosedWhileACellOrTheIntervalIsBeingTypedGoesCleanly) {
    for (const bool inTheGrid : {true, false}) {
        SCOPED_TRACE(inTheGrid);
        // The window is rebuilt on each pass because the previous pass destroyed it.
        pins = std::make_unique<TFormPins>(state.editor, state.protocol);
        pinsWindow = pins.get();
        bringToFront();
        if (inTheGrid) {
            grid()->setFocus();
            select(2, 7);
        } else {
            intervalBox()->setFocus();
            intervalBox()->selectAll();
        }
        type(QStringLiteral("25"));
        link->sentBytes.clear();
        // Destroying the window while "25" sits in an open editor must not confirm it as an
        // interval, and the interval box sends nothing.
        pins.reset();
        EXPECT_NE(config.buttonStatePollingInterval, 25) << "no half-typed interval is confirmed";
        if (!inTheGrid) {
            EXPECT_TRUE(link->sentBytes.empty());
        }
    }
}

// The configuration string carries only the pins in use: a value typed into another row would
// never reach the device.
TEST_F(PinWindowTest, RowsBeyondThePinsInUseRefuseTypingWithAReason) {
    ASSERT_EQ(config.btnPinsCnt, 4);
    bringToFront();
    grid()->setFocus();
    // Rows 5 and 6 are idx 4 and 5, past the four pins in use; typed text is refused with the
    // reason and no value lands.
    for (int row : {5, 6}) {
        select(row, 1);
        type(QStringLiteral("7"));
        press(Qt::Key_Return);
        EXPECT_EQ(config.pins[static_cast<std::size_t>(row - 1)].physPin, 0) << row;
        EXPECT_EQ(cell(row, 1), QString()) << row;
        EXPECT_EQ(pinStatus(), QStringLiteral("idx %1 is not in use: the configuration has 4 "
                                              "pins (idx 0..3), so a value there would not "
                                              "reach the device.")
                                   .arg(row - 1));
    }
    // For triggerTime the first key already brings the refusal, and no cell editor opens.
    select(2, PIN_TRIGGER_TIME_COLUMN);
    type(QStringLiteral("5"));
    EXPECT_EQ(toStdString(pinStatus()), PIN_TRIGGER_TIME_REFUSAL);
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_FALSE(unflashed());
    EXPECT_EQ(grid()->findChildren<QLineEdit*>().size(), 0) << "no cell editor opened";
}

TEST_F(PinWindowTest, BitflagsOfARowNotInUseAreRefusedAndUnticked) {
    select(5, PIN_BITFLAGS_COLUMN);
    // A tick in a row not in use is undone on the box, nothing is stored, and the reason is shown.
    bitflagItem(2)->click();
    EXPECT_FALSE(bitflagItem(2)->isChecked());
    EXPECT_EQ(config.pins[4].bitflags, 0);
    EXPECT_TRUE(pinStatus().startsWith(QStringLiteral("idx 4 is not in use")));
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(PinWindowTest, AWriteThatFailsShowsNoSuccess) {
    // Send 0 is "i;", so the write fails at its start while the value stays in the editor, marked
    // unflashed.
    link->failedSends = {{0, LinkError::Timeout}};
    auto* model = pins->model();
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("1"), Qt::EditRole));
    EXPECT_EQ(config.pins[0].pinMode, 1);
    EXPECT_TRUE(unflashed());
    EXPECT_EQ(pinStatus(), QStringLiteral("The button memory was not updated (\"i;\" was not "
                                          "sent: Timeout during operation); the change is kept "
                                          "here and \"Save to btn mem/test\" sends it once the "
                                          "device answers."));
}

TEST_F(PinWindowTest, TheIntervalBoxShowsTheConfigurationsIntervalAfterEveryRead) {
    // Each read sets the box to the configuration's interval: 100 after the first update, 333
    // after the load.
    ButtonConfig onDevice = device->workingMemory();
    onDevice.buttonStatePollingInterval = 100;
    device->receive("i;");
    device->receive(getConfigStr(onDevice));
    mainWindow->FirstTimeUpdate();
    EXPECT_EQ(intervalBox()->value(), 100);

    onDevice.buttonStatePollingInterval = 333;
    device->receive("i;");
    device->receive(getConfigStr(onDevice));
    control<QPushButton>("ButtonLoadFromBtn")->click();
    EXPECT_EQ(intervalBox()->value(), 333);
}

TEST_F(PinWindowTest, ClickingIntoTheIntervalBoxAndOutSendsNothing) {
    setUp([](ButtonConfig& c) { c.buttonStatePollingInterval = 100; });
    bringToFront();
    // Focus into the box and out again, then Tab: the value has not changed, so no command goes
    // out and nothing is marked.
    clickInto(intervalBox()->findChild<QLineEdit*>());
    ASSERT_EQ(QApplication::focusWidget(), intervalBox());
    clickInto(grid()->viewport());
    ASSERT_NE(QApplication::focusWidget(), intervalBox());
    press(Qt::Key_Tab);
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_EQ(config.buttonStatePollingInterval, 100);
    EXPECT_FALSE(unflashed());
}

TEST_F(PinWindowTest, TypedIntervalsAreBroughtIntoRangeAndTheWindowSaysSo) {
    bringToFront();
    enterInterval(QStringLiteral("150"));
    EXPECT_EQ(config.buttonStatePollingInterval, 150);
    EXPECT_EQ(intervalCommands(), std::vector<std::string>{"bsp=150;"});
    EXPECT_TRUE(unflashed());
    EXPECT_TRUE(pinStatus().startsWith(
        QStringLiteral("Button state polling interval 150 ms sent to the device.")));

    // 5000 is brought down to 2000, and the box shows the applied value rather than the typed one.
    enterInterval(QStringLiteral("5000"));
    EXPECT_EQ(config.buttonStatePollingInterval, 2000);
    EXPECT_EQ(intervalCommands().back(), "bsp=2000;");
    EXPECT_EQ(intervalBox()->value(), 2000);
    EXPECT_TRUE(pinStatus().startsWith(QStringLiteral(
        "5000 ms is more than 2000 ms: 2000 ms applied. Button state polling interval 2000 ms "
        "sent to the device.")));

    enterInterval(QStringLiteral("5"));
    EXPECT_EQ(config.buttonStatePollingInterval, 10);
    EXPECT_EQ(intervalCommands().back(), "bsp=10;");
    EXPECT_EQ(intervalBox()->value(), 10);
    EXPECT_TRUE(pinStatus().startsWith(QStringLiteral("5 ms is less than 10 ms: 10 ms applied.")));

    // 10 equals the value just applied, so the command count stays at three.
    enterInterval(QStringLiteral("10"));
    EXPECT_EQ(intervalCommands().size(), 3u) << "an unchanged value is not sent again";
}

TEST_F(PinWindowTest, AnIntervalThatIsNotSentSaysSo) {
    // Send 0 is the "bsp=300;" command, so it fails, while the interval is still stored.
    link->failedSends = {{0, LinkError::Timeout}};
    bringToFront();
    enterInterval(QStringLiteral("300"));
    EXPECT_EQ(config.buttonStatePollingInterval, 300);
    EXPECT_EQ(pinStatus(), QStringLiteral("Button state polling interval 300 ms not sent to the "
                                          "device (\"bsp=300;\" was not sent: Timeout during "
                                          "operation); \"Save to btn mem/test\" sends it with "
                                          "the configuration."));
}

// Once the device vanished, whichever window met it, the edits that go to the device wait for a
// reconnect, as the main window's operations do; the grid and its help pages stay to be read.
TEST_F(PinWindowTest, EditsWaitForAReconnectOnceTheDeviceVanished) {
    // Two ways to meet the vanished device: an interval send and a load; each must leave the
    // session lost.
    const std::function<void()> losses[] = {
        [this] { enterInterval(QStringLiteral("77")); },
        [this] { control<QPushButton>("ButtonLoadFromBtn")->click(); },
    };
    auto* watch = pins->findChild<DeviceUseWatch*>();
    ASSERT_NE(watch, nullptr);
    bringToFront();
    for (const auto& loss : losses) {
        // Every send fails with DeviceGone, so the action marks the session lost.
        everySendFails(LinkError::DeviceGone);
        loss();
        ASSERT_TRUE(session.lost());
        // look() is called directly so the watch applies the session's state before the checks.
        watch->look();
        EXPECT_FALSE(intervalBox()->isEnabled());
        EXPECT_FALSE(bitflagItem(0)->isEnabled());
        // With no edit triggers, no cell editor opens, so typed keys reach nothing.
        EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        link->sentBytes.clear();
        select(1, 2);
        grid()->setFocus();
        type(QStringLiteral("7"));
        press(Qt::Key_Return);
        EXPECT_EQ(link->sentBytes, std::vector<std::string>{}) << "no edit reaches the device";
        select(1, PIN_BITFLAGS_COLUMN);
        // Help pages still follow the selection while edits are off.
        EXPECT_EQ(pinControl<QTabWidget>("pc1")->currentIndex(), PIN_BITFLAGS_COLUMN - 1);

        // Reconnected, as the main window takes a device accepted again.
        connectDevice();
        // The device is accepted again and the main window takes it; after look() the edits are
        // enabled once more.
        mainWindow->FirstTimeUpdate();
        watch->look();
        EXPECT_TRUE(intervalBox()->isEnabled());
        EXPECT_TRUE(bitflagItem(0)->isEnabled());
        EXPECT_NE(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

}  // namespace
