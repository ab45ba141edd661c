#include "app/app_windows.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "find_control.h"

namespace {

class AppWindowsTest : public testing::Test {
  protected:
    void click(const char* button) { findControl<QPushButton>(windows.mainfrm, button)->click(); }

    ButtonConfig config;
    DeviceSession session;
    AppWindows windows{config, session, ".", {"-demo"}};
};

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

TEST_F(AppWindowsTest, APinsWindowMadeLateShowsTheConfigurationAndFollowsIt) {
    config.buttonStatePollingInterval = 250;
    click("ButtonPins");
    auto* interval = findControl<QSpinBox>(*windows.formPins, "SpinEditBsp");
    EXPECT_EQ(interval->value(), 250);
    config.buttonStatePollingInterval = 400;
    windows.mainfrm.pinsToGrid();
    EXPECT_EQ(interval->value(), 400);
}

}  // namespace

TEST_F(AppWindowsTest, TheConnectWindowIsPutAwayOnceADeviceIsAcceptedAndComesBackOnReconnect) {
    int reads = 0;
    windows.mainfrm.effects().setWaiter([](std::chrono::milliseconds) {});
    QObject::connect(&windows.formConnect, &TFormConnect::deviceAccepted, [&reads] { ++reads; });
    windows.mainfrm.show();
    ASSERT_TRUE(QTest::qWaitFor([&reads] { return reads == 1; }));
    EXPECT_FALSE(windows.formConnect.isVisible());
    EXPECT_TRUE(windows.mainfrm.isVisible());

    click("ButtonReconnect");
    ASSERT_TRUE(QTest::qWaitFor([&reads] { return reads == 2; }));
    EXPECT_FALSE(windows.formConnect.isVisible());
    EXPECT_TRUE(session.connected);
}
