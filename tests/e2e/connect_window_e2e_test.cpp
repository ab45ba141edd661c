#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "device/qt/connect_window.h"
#include "device/qt/serial/system_search_plan.h"
#include "device/virtual_device_link.h"
#include "e2e_fixture.h"
#include "find_control.h"

namespace {
class ConnectFormTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureApplication(); }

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

    LogCapture log;
    Trace trace;
    PacedEffects effects{trace};
    DeviceSession session;
    int accepted = 0;
    int terminate = 0;
};

TEST_F(ConnectFormTest, StartsWithItsCaptionAndControls) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    EXPECT_EQ(form->windowTitle(),
              "USB Tapperdoon and Clunkel - Morq GmbH Hardware & Software Solutions");
    EXPECT_EQ(form->size(), QSize(625, 358));
    EXPECT_EQ(findControl<QLabel>(*form, "Label1")->text(), "Serial connection status:");
    EXPECT_EQ(status(*form)->text(), "not connected");
    EXPECT_FALSE(button(*form)->isEnabled());
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_TRUE(form->awaitingFirstActivation());
    EXPECT_TRUE(form->buttonEndsProgram());
}

// At its first size the window keeps the places its controls always had; a larger window gives
// the status the room.
TEST_F(ConnectFormTest, ControlsKeepTheirPlacesAndTheStatusTakesTheRoom) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    form->SearchDevice();
    form->show();
    QCoreApplication::processEvents();
    const std::pair<const char*, QRect> places[] = {
        {"Label1", {12, 12, 600, 30}},
        {"LabelStatus", {12, 50, 600, 168}},
        {"ButtonDemo", {12, 226, 600, 44}},
        {"ButtonConnect", {12, 286, 600, 56}},
    };
    for (const auto& [name, place] : places) {
        EXPECT_EQ(findControl<QWidget>(*form, name)->geometry(), place) << name;
    }
    form->resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(status(*form)->geometry(), QRect(12, 50, 875, 310));
    EXPECT_EQ(button(*form)->geometry(), QRect(12, 428, 875, 56));
}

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

TEST_F(ConnectFormTest, PortSwitchConnectsOverThePseudoTerminal) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty());
    const auto form = makeForm({"-port", vdev.path()});
    form->SearchDevice();
    EXPECT_EQ(accepted, 1) << status(*form)->text().toStdString();
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_EQ(session.portName, vdev.path());
}

TEST_F(ConnectFormTest, NoDeviceLetsTheButtonSearchAgain) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    form->SearchDevice();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(button(*form)->isEnabled());
    EXPECT_EQ(button(*form)->text(), "Connect");
    EXPECT_TRUE(status(*form)->text().startsWith(
        "/dev/tapper-no-such-port: no USB tapperdoon or clunkel found."));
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
    EXPECT_FALSE(demoButton(*form)->isDefault()) << "Enter searches again";

    demoButton(*form)->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(form->connected());
    EXPECT_EQ(session.portName, DEMO_PORT_NAME);
    EXPECT_TRUE(status(*form)->text().endsWith("successfully connected on virtual device"));
    EXPECT_TRUE(demoButton(*form)->isHidden());
    EXPECT_FALSE(button(*form)->isEnabled());
}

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

TEST_F(ConnectFormTest, DestroyingTheWindowDropsTheLink) {
    {
        const auto form = makeForm({"-demo"});
        form->SearchDevice();
        ASSERT_NE(session.link, nullptr);
    }
    EXPECT_EQ(session.link, nullptr);
    EXPECT_FALSE(session.connected);
}
}  // namespace
