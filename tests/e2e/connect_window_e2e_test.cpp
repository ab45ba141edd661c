/*
 * Drives TFormConnect, the connect window, end to end against missing ports, the built-in virtual
 * device and VdevProcess devices on real port paths. Each form gets the fixture's session, paced
 * effects, and a search plan built from the same command-line arguments. The fixture counts the
 * form's deviceAccepted and terminateRequested signals. Helpers find controls by object name and
 * read the port list's model row by row, so a test can choose a port, type one in, and compare
 * what each port answered. SearchDevice runs a search directly; clicking the connect button
 * searches again unless the button has become a close button.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>

#include "device/connect_ports.h"
#include "device/qt/connect_window.h"
#include "device/qt/serial/system_search_plan.h"
#include "device/virtual_device_link.h"
#include "e2e_fixture.h"
#include "find_control.h"

namespace {
// The application's font a `scale` larger while it lives, as a desktop's font scaling makes it.
class FontScale {
  public:
    // Keeps the application font so the destructor can restore it, even when a test fails in
    // between.
    explicit FontScale(double scale) : saved_(QApplication::font()) {
        QFont font = saved_;
        // Scales the point size, so 1.25 gives fonts a quarter larger, as desktop font scaling
        // does.
        font.setPointSizeF(saved_.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~FontScale() { QApplication::setFont(saved_); }
    FontScale(const FontScale&) = delete;
    FontScale& operator=(const FontScale&) = delete;

  private:
    QFont saved_;
};

// No label, button or heading is cut: each has the room its text asks, and the status text fits
// its area without scrolling.
void expectAllTextShown(const QWidget& form, double scale) {
    // Only visible labels and buttons are checked; other widgets and hidden controls are skipped.
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisible() ||
            (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w))) {
            continue;
        }
        const QSize needed = w->minimumSizeHint();
        const auto* label = qobject_cast<const QLabel*>(w);
        // A wrapping label may be narrower than its single-line hint. It is measured instead by
        // the height it needs at the status area's viewport width, which must not exceed the
        // viewport height.
        if (label != nullptr && label->wordWrap()) {
            const auto* area = findControl<QScrollArea>(form, "StatusArea");
            EXPECT_LE(label->heightForWidth(area->viewport()->width()), area->viewport()->height())
                << "scale " << scale << ": " << label->text().toStdString();
            continue;
        }
        EXPECT_GE(w->width(), needed.width()) << w->objectName().toStdString() << " " << scale;
        EXPECT_GE(w->height(), needed.height()) << w->objectName().toStdString() << " " << scale;
    }
    const auto* header = findControl<QTableView>(form, "ListPorts")->horizontalHeader();
    // Every column but the last must be at least as wide as its header hint.
    for (int section = 0; section + 1 < header->count(); ++section) {
        EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section))
            << "column " << section << " at scale " << scale;
    }
}

class ConnectFormTest : public ::testing::Test {
  protected:
    // Connects both signals before any test step, so every accept and every terminate request is
    // counted.
    std::unique_ptr<TFormConnect> makeForm(const std::vector<std::string>& args) {
        auto form = std::make_unique<TFormConnect>(session, effects, searchPlanFor(args), args);
        QObject::connect(form.get(), &TFormConnect::deviceAccepted, [this] { ++accepted; });
        QObject::connect(form.get(), &TFormConnect::terminateRequested, [this] { ++terminate; });
        return form;
    }

    static QLabel* status(const TFormConnect& form) {
        return findControl<QLabel>(form, "LabelStatus");
    }
    static QPushButton* button(const TFormConnect& form) {
        return findControl<QPushButton>(form, "ButtonConnect");
    }
    static QPushButton* demoButton(const TFormConnect& form) {
        return findControl<QPushButton>(form, "ButtonDemo");
    }
    static QWidget* statusArea(const TFormConnect& form) {
        return findControl<QWidget>(form, "StatusArea");
    }
    static QTableView* ports(const TFormConnect& form) {
        return findControl<QTableView>(form, "ListPorts");
    }
    // The list's column `column`, from the row "Search all ports" on.
    static QStringList column(const TFormConnect& form, PortColumn column) {
        QStringList cells;
        const QAbstractItemModel* model = ports(form)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            cells << model->index(row, static_cast<int>(column)).data().toString();
        }
        return cells;
    }
    // A port missing from the list yields "(not listed)" instead of failing, so a test's message
    // shows what the list held.
    static QString result(const TFormConnect& form, const std::string& port) {
        const QStringList names = column(form, PortColumn::Port);
        const auto row = names.indexOf(QString::fromStdString(port));
        return row < 0 ? QString("(not listed)") : column(form, PortColumn::Result)[row];
    }
    // ASSERT_GE leaves only this helper when the port is missing.
    static void choose(const TFormConnect& form, const std::string& port) {
        const QStringList names = column(form, PortColumn::Port);
        const auto row = names.indexOf(QString::fromStdString(port));
        ASSERT_GE(row, 0) << port;
        ports(form)->setCurrentIndex(ports(form)->model()->index(static_cast<int>(row), 0));
    }
    // Types the path and presses Add, as a user adding a port would.
    static void typePort(const TFormConnect& form, const std::string& port) {
        findControl<QLineEdit>(form, "EditPort")->setText(QString::fromStdString(port));
        findControl<QPushButton>(form, "ButtonAddPort")->click();
    }

    LogCapture log;
    Trace trace;
    PacedEffects effects{trace};
    DeviceSession session;
    int accepted = 0;
    int terminate = 0;
};

// A port that does not exist keeps the form waiting for its first activation with the connect
// button disabled. At that point the button still ends the program.
TEST_F(ConnectFormTest, StartsWithItsCaptionAndControls) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    EXPECT_EQ(form->windowTitle(),
              "USB Tapperdoon and Clunkel - Morq GmbH Hardware & Software Solutions");
    EXPECT_GE(form->width(), 625);
    EXPECT_GE(form->height(), 358);
    EXPECT_EQ(findControl<QLabel>(*form, "Label1")->text(), "Serial connection status:");
    EXPECT_EQ(status(*form)->text(), "not connected");
    EXPECT_FALSE(button(*form)->isEnabled());
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_TRUE(form->awaitingFirstActivation());
    EXPECT_TRUE(form->buttonEndsProgram());
}

// Every text shows whole, also with a quarter larger fonts: the window grows for a long status;
// a larger window gives the status and the port list the room.
TEST_F(ConnectFormTest, EveryTextShowsWholeAndTheWindowResizes) {
    // FontScale lives for one pass, and the form is built after the font is set, so its layout
    // uses the scaled font.
    for (const double scale : {1.0, 1.25}) {
        const FontScale fonts(scale);
        const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
        form->show();
        QCoreApplication::processEvents();
        // The search fills the status with a long text, which the window must grow to show.
        form->SearchDevice();
        QCoreApplication::processEvents();
        expectAllTextShown(*form, scale);
        const QRect statusBefore = statusArea(*form)->geometry();
        const QRect listBefore = ports(*form)->geometry();
        // The extra 300 pixels of width go entirely to the port list and to the connect button,
        // and the button spans the status area's former width plus 300. The extra height is shared
        // between the status and the list.
        form->resize(form->width() + 300, form->height() + 200);
        QCoreApplication::processEvents();
        EXPECT_GT(statusArea(*form)->height(), statusBefore.height());
        EXPECT_GT(ports(*form)->height(), listBefore.height());
        EXPECT_EQ(ports(*form)->width(), listBefore.width() + 300);
        EXPECT_EQ(button(*form)->width(), statusBefore.width() + 300);
    }
}

// With -demo, the first activation connects to the virtual device and hands it over once, and the
// status is shown in the main window too. A second activation changes nothing, because the form no
// longer awaits its first activation.
TEST_F(ConnectFormTest, DemoConnectsAndHandsOver) {
    const auto form = makeForm({"-demo"});
    form->FormActivate();
    EXPECT_FALSE(form->awaitingFirstActivation());
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(form->connected());
    EXPECT_FALSE(button(*form)->isEnabled());
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_TRUE(status(*form)->text().endsWith("successfully connected on virtual device"));
    EXPECT_EQ(QString::fromStdString(effects.mainStatus), status(*form)->text());
    form->FormActivate();
    EXPECT_EQ(accepted, 1);
}

// A VdevProcess path given with -port connects on the first search, and the session keeps that
// path.
TEST_F(ConnectFormTest, PortSwitchConnectsOverThePseudoTerminal) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty());
    const auto form = makeForm({"-port", vdev.path()});
    form->SearchDevice();
    EXPECT_EQ(accepted, 1) << status(*form)->text().toStdString();
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_EQ(session.portName(), vdev.path());
}

// After a failed search the button stays "Connect" and enabled, and clicking it searches again
// instead of ending the program.
TEST_F(ConnectFormTest, NoDeviceLetsTheButtonSearchAgain) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    form->SearchDevice();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(button(*form)->isEnabled());
    EXPECT_EQ(button(*form)->text(), "Connect");
    EXPECT_FALSE(status(*form)->text().contains("Please plug in"))
        << status(*form)->text().toStdString();
    button(*form)->click();
    EXPECT_EQ(terminate, 0);
    EXPECT_TRUE(button(*form)->isEnabled());
}

// A newcomer without a device can try the program at once, as with -demo.
TEST_F(ConnectFormTest, NoDeviceOffersTheVirtualDevice) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    form->SearchDevice();
    ASSERT_FALSE(demoButton(*form)->isHidden());
    EXPECT_EQ(demoButton(*form)->text(), "No device at hand? Open the built-in virtual device");
    EXPECT_TRUE(demoButton(*form)->toolTip().contains("-demo"));
    // The demo button is not the default, so pressing Enter repeats the search rather than opening
    // the virtual device.
    EXPECT_FALSE(demoButton(*form)->isDefault()) << "Enter searches again";

    demoButton(*form)->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(form->connected());
    EXPECT_EQ(session.portName(), DEMO_PORT_NAME);
    EXPECT_TRUE(status(*form)->text().endsWith("successfully connected on virtual device"));
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_FALSE(button(*form)->isEnabled());
}

// A device with too-old firmware is not accepted. The button turns into "Close window", which
// requests termination once and then disables itself.
TEST_F(ConnectFormTest, OldFirmwareTurnsTheButtonIntoClose) {
    VdevProcess vdev({"--old-firmware"});
    ASSERT_FALSE(vdev.path().empty());
    const auto form = makeForm({"-port", vdev.path()});
    form->SearchDevice();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(form->buttonEndsProgram());
    EXPECT_EQ(button(*form)->text(), "Close window");
    EXPECT_TRUE(demoButton(*form)->isHidden()) << "a device is there, only too old";
    EXPECT_TRUE(
        status(*form)->text().contains(".\n\nThe tapperdoon/clunkel firmware version "
                                       "must be >=2.2.0"));
    button(*form)->click();
    EXPECT_EQ(terminate, 1);
    EXPECT_FALSE(button(*form)->isEnabled());
}

// The form's scope ends here, and its destruction must leave the session without a link.
TEST_F(ConnectFormTest, DestroyingTheWindowDropsTheLink) {
    {
        const auto form = makeForm({"-demo"});
        form->SearchDevice();
        ASSERT_NE(session.link(), nullptr);
    }
    EXPECT_EQ(session.link(), nullptr);
    EXPECT_FALSE(session.connected());
}
// A port that does not exist says so in the list and on the status, in tapperctl's words.
TEST_F(ConnectFormTest, TheListOffersEveryPortAndShowsWhatEachAnswered) {
    const std::string missing = "/dev/tapper-no-such-port";
    const auto form = makeForm({"-port", missing});
    const QStringList names = column(*form, PortColumn::Port);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), "Search all ports");
    EXPECT_EQ(names.back(), QString::fromStdString(missing));
    EXPECT_EQ(ports(*form)->currentIndex().row(), names.size() - 1) << "-port chooses its port";
    form->SearchDevice();
    EXPECT_EQ(result(*form, missing), QString::fromStdString("there is no port " + missing));
    EXPECT_EQ(status(*form)->text(), QString::fromStdString("There is no port " + missing))
        << "the port, not the device, is missing";
    EXPECT_TRUE(log.has(LogLevel::INFO, "Search: " + missing + ": there is no port " + missing));
    findControl<QPushButton>(*form, "ButtonRefresh")->click();
    EXPECT_EQ(column(*form, PortColumn::Port), names) << "the system lists the same ports";
    EXPECT_EQ(ports(*form)->currentIndex().row(), names.size() - 1);
}

// A second instance holds the port: the list says the port is in use, as tapperctl does.
TEST_F(ConnectFormTest, APortHeldByAnotherProgramIsNamedAsInUse) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty());
    QtSerialLink holder;
    ASSERT_TRUE(holder.Open(vdev.path()).ok());
    const auto form = makeForm({"-port", vdev.path()});
    form->SearchDevice();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(
        result(*form, vdev.path())
            .startsWith(QString::fromStdString(vdev.path() + " is in use by another program")))
        << result(*form, vdev.path()).toStdString();
    const QString said = status(*form)->text();
    EXPECT_TRUE(said.startsWith(QString::fromStdString(vdev.path() + " is in use")))
        << said.toStdString();
    EXPECT_FALSE(said.contains("Please plug in")) << said.toStdString();
    EXPECT_FALSE(said.contains("ModemManager")) << "no ttyACM port: " << said.toStdString();
    holder.Close();
    button(*form)->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(result(*form, vdev.path()).startsWith("Tapperdoon or Clunkel, firmware 2.3.0"));
}

// The device came back on another path: typed in, it is chosen and found; a search of all then
// asks the port of the last device first.
TEST_F(ConnectFormTest, ATypedPortIsChosenAndSearchAllAsksTheLastPortFirst) {
    VdevProcess first;
    ASSERT_FALSE(first.path().empty());
    const auto form = makeForm({"-port", first.path()});
    form->SearchDevice();
    ASSERT_EQ(accepted, 1);
    // Started first, so that it cannot get the path the first one leaves.
    VdevProcess second;
    ASSERT_FALSE(second.path().empty());
    first.kill();
    typePort(*form, second.path());
    EXPECT_EQ(column(*form, PortColumn::Port)[ports(*form)->currentIndex().row()],
              QString::fromStdString(second.path()));
    choose(*form, "Search all ports");
    // Clearing the log leaves only the search-all's "Search: <port>: ..." lines for the order
    // check.
    log.lines.clear();
    form->SearchDevice();
    ASSERT_EQ(accepted, 2) << status(*form)->text().toStdString();
    EXPECT_EQ(session.portName(), second.path());
    std::vector<std::string> asked;
    for (const auto& [level, line] : log.lines) {
        // Takes the port name between "Search: " (8 characters) and the next ": ". The result is
        // the order in which ports were asked.
        if (const auto at = line.find("Search: "); at != std::string::npos) {
            asked.push_back(line.substr(at + 8, line.find(": ", at + 8) - at - 8));
        }
    }
    ASSERT_GE(asked.size(), 2u) << log.dump();
    EXPECT_EQ(asked.front(), first.path()) << "the last device's port is asked first";
    EXPECT_EQ(asked.back(), second.path());
}
// Connect takes a path typed into the box as Add would.
TEST_F(ConnectFormTest, ATypedPathIsSearchedByConnectWithoutAdd) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty());
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    form->SearchDevice();
    ASSERT_EQ(accepted, 0);
    findControl<QLineEdit>(*form, "EditPort")->setText(QString::fromStdString(vdev.path()));
    button(*form)->click();
    EXPECT_EQ(accepted, 1) << status(*form)->text().toStdString();
    EXPECT_EQ(session.portName(), vdev.path());
    EXPECT_TRUE(findControl<QLineEdit>(*form, "EditPort")->text().isEmpty());
}
}  // namespace
