#include <QLabel>
#include <QPushButton>

#include "device/qt/connect_window.h"
#include "device/qt/serial/system_search_plan.h"
#include "e2e_fixture.h"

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
    EXPECT_EQ(form->Label1->text(), "Serial connection status:");
    EXPECT_EQ(form->LabelStatus->text(), "not connected");
    EXPECT_FALSE(form->ButtonConnect->isEnabled());
    EXPECT_TRUE(form->firstActivation);
    EXPECT_TRUE(form->closeOnClick);
}

TEST_F(ConnectFormTest, DemoConnectsAndHandsOver) {
    const auto form = makeForm({"-demo"});
    form->FormActivate();
    EXPECT_FALSE(form->firstActivation);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(form->connected());
    EXPECT_FALSE(form->ButtonConnect->isEnabled());
    EXPECT_TRUE(form->LabelStatus->text().endsWith("successfully connected on virtual device"));
    EXPECT_EQ(QString::fromStdString(effects.mainStatus), form->LabelStatus->text());
    form->FormActivate();
    EXPECT_EQ(accepted, 1);
}

TEST_F(ConnectFormTest, PortSwitchConnectsOverThePseudoTerminal) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty());
    const auto form = makeForm({"-port", vdev.path()});
    form->SearchDevice();
    EXPECT_EQ(accepted, 1) << form->LabelStatus->text().toStdString();
    EXPECT_EQ(session.portName, vdev.path());
}

TEST_F(ConnectFormTest, NoDeviceLetsTheButtonSearchAgain) {
    const auto form = makeForm({"-port", "/dev/tapper-no-such-port"});
    form->SearchDevice();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(form->ButtonConnect->isEnabled());
    EXPECT_EQ(form->ButtonConnect->text(), "Connect");
    EXPECT_TRUE(form->LabelStatus->text().startsWith(
        "/dev/tapper-no-such-port: no USB tapperdoon or clunkel found."));
    form->ButtonConnectClick();
    EXPECT_EQ(terminate, 0);
    EXPECT_TRUE(form->ButtonConnect->isEnabled());
}

TEST_F(ConnectFormTest, OldFirmwareTurnsTheButtonIntoClose) {
    VdevProcess vdev({"--old-firmware"});
    ASSERT_FALSE(vdev.path().empty());
    const auto form = makeForm({"-port", vdev.path()});
    form->SearchDevice();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(form->closeOnClick);
    EXPECT_EQ(form->ButtonConnect->text(), "Close window");
    EXPECT_TRUE(
        form->LabelStatus->text().contains(".\n\nThe tapperdoon/clunkel firmware version "
                                           "must be >=2.2.0"));
    form->ButtonConnectClick();
    EXPECT_EQ(terminate, 1);
    EXPECT_FALSE(form->ButtonConnect->isEnabled());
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
