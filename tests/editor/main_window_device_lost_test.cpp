#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace {

const char* const DEVICE_BUTTONS[] = {"ButtonLoadFromBtn", "ButtonSaveToDevMem",
                                      "ButtonWriteToBtnFlash", "ButtonFactory"};

class MainWindowDeviceLostTest : public MainWindowFixture {
  protected:
    MainWindowDeviceLostTest() { connectDevice("/dev/ttyACM2"); }
    QString status() const { return control<QLabel>("LabelStatus")->text(); }
    bool deviceButtonsEnabled() const {
        return std::all_of(
            std::begin(DEVICE_BUTTONS), std::end(DEVICE_BUTTONS),
            [this](const char* name) { return control<QPushButton>(name)->isEnabled(); });
    }
};

// A sequence goes on after the step that met the vanished device, but the status ends on the
// loss, whatever the later steps said.
TEST_F(MainWindowDeviceLostTest, TheLossIsTheLastWordAndTheDeviceButtonsWaitForAReconnect) {
    link->failedSends = {{0, LinkError::DeviceGone},
                         {1, LinkError::DeviceGone},
                         {2, LinkError::DeviceGone},
                         {3, LinkError::DeviceGone}};
    control<QPushButton>("ButtonWriteToBtnFlash")->click();
    EXPECT_EQ(status(), "Device disconnected from /dev/ttyACM2");
    for (const char* name : DEVICE_BUTTONS) {
        EXPECT_FALSE(control<QPushButton>(name)->isEnabled()) << name;
    }
    // Given once the click is handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow->focusWidget(), control<QPushButton>("ButtonReconnect"));
    EXPECT_TRUE(mainWindow->windowTitle().endsWith(" - /dev/ttyACM2 (disconnected)"))
        << mainWindow->windowTitle().toStdString();

    connectDevice("/dev/ttyACM2");
    mainWindow->FirstTimeUpdate();
    EXPECT_TRUE(deviceButtonsEnabled());
    EXPECT_FALSE(mainWindow->windowTitle().contains("disconnected"));
}

// The list selector tells the device of every list: a vanished device is noticed there too.
TEST_F(MainWindowDeviceLostTest, AListChangeMeetsTheLossAsWell) {
    link->failedSends = {{0, LinkError::DeviceGone}};
    control<QSpinBox>("SpinEditCMDLstNo")->setValue(2);
    EXPECT_EQ(status(), "Device disconnected from /dev/ttyACM2");
    EXPECT_FALSE(deviceButtonsEnabled());
}

// The list number typed and taken with Enter meets the loss: Reconnect has the focus then.
TEST_F(MainWindowDeviceLostTest, ALossMetFromTheListBoxLeavesTheFocusOnReconnect) {
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    auto* lists = control<QSpinBox>("SpinEditCMDLstNo");
    lists->setFocus();
    lists->selectAll();
    link->failedSends = {{0, LinkError::DeviceGone}};
    QTest::keyClick(QApplication::focusWidget(), '2');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), "Device disconnected from /dev/ttyACM2");
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("ButtonReconnect"));
}

// A slow device is no vanished one.
TEST_F(MainWindowDeviceLostTest, ATimeOutLeavesTheButtonsAlone) {
    link->failedSends = {{0, LinkError::Timeout}};
    control<QPushButton>("ButtonLoadFromBtn")->click();
    EXPECT_EQ(status(),
              "Button configuration read error: \"o;\" was not sent: Timeout during "
              "operation");
    EXPECT_TRUE(deviceButtonsEnabled());
}

}  // namespace
