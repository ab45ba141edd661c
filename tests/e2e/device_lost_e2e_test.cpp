/*
 * Runs the whole program against one tapper-vdev, kills that device while connected, and checks
 * that the main window names the lost port and disables the device buttons. It then reconnects
 * through the connect form to a second tapper-vdev on a different path. The fixture builds
 * AppWindows with -port set to the first device's path and counts deviceAccepted signals in
 * `accepted`. processUntilSearched pumps events until the reconnect's search has ended. The second
 * device is started before the first is killed, so it cannot take over the freed path.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/app_windows.h"
#include "e2e_fixture.h"
#include "find_control.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace {
// These buttons need a device: each is expected disabled after the loss and enabled again after
// the reconnect.
const char* const DEVICE_BUTTONS[] = {"ButtonLoadFromBtn", "ButtonSaveToDevMem",
                                      "ButtonWriteToBtnFlash", "ButtonFactory"};

// The program as it runs, on tapper-vdev, whose plug is pulled and put back on a new path.
class DeviceLostE2E : public ::testing::Test {
  protected:
    void startProgram() {
        windows =
            std::make_unique<AppWindows>(".", std::vector<std::string>{"-port", first.path()});
        // Connected before SearchDevice runs, so the first acceptance is counted; the test expects
        // `accepted` to be 1 right after start.
        QObject::connect(&windows->formConnect, &TFormConnect::deviceAccepted,
                         [this] { ++accepted; });
        windows->formConnect.SearchDevice();
    }
    QPushButton* mainButton(const char* name) const {
        return findControl<QPushButton>(windows->mainWindow(), name);
    }
    QString mainStatus() const {
        return findControl<QLabel>(windows->mainWindow(), "LabelStatus")->text();
    }
    // Lets the reconnect's queued search run until it has ended.
    void processUntilSearched(int acceptedBefore) {
        const auto* connect = findControl<QPushButton>(windows->formConnect, "ButtonConnect");
        QElapsedTimer timer;
        timer.start();
        // Stops on a new acceptance, on ButtonConnect becoming enabled again, or after 10000 ms,
        // so a search that never ends fails the later checks instead of hanging the test.
        while (accepted == acceptedBefore && !connect->isEnabled() && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
        }
    }

    TempFolder dataHome;
    // Declared after dataHome so the folder exists before the variable points at it; members are
    // destroyed in reverse order, so `windows` goes before `first`, the log and the folder.
    ScopedEnv dataHomeEnv{"XDG_DATA_HOME", dataHome.path().string()};
    LogCapture log;
    VdevProcess first;
    std::unique_ptr<AppWindows> windows;
    int accepted = 0;
};

TEST_F(DeviceLostE2E, AVanishedDeviceIsNamedAndReconnectFindsItOnItsNewPort) {
    ASSERT_FALSE(first.path().empty());
    startProgram();
    ASSERT_EQ(accepted, 1);
    EXPECT_TRUE(windows->mainWindow().windowTitle().contains(QString::fromStdString(first.path())));

    // Started first, so that it cannot get the path the first one leaves.
    VdevProcess second;
    ASSERT_FALSE(second.path().empty());
    // Killed before the click, so the load attempt meets a vanished device.
    first.kill();
    mainButton("ButtonLoadFromBtn")->click();
    EXPECT_EQ(mainStatus(), QString::fromStdString("Device disconnected from " + first.path()));
    for (const char* name : DEVICE_BUTTONS) {
        EXPECT_FALSE(mainButton(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(mainButton("ButtonReconnect")->isEnabled());
    // Given once the click is handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(windows->mainWindow().focusWidget(), mainButton("ButtonReconnect"));
    EXPECT_TRUE(windows->mainWindow().windowTitle().endsWith(
        QString::fromStdString(first.path() + " (disconnected)")));

    mainButton("ButtonReconnect")->click();
    // 1 is the count from startup; a search of the dead -port path adds no acceptance, so the loop
    // ends on ButtonConnect being enabled again.
    processUntilSearched(1);
    EXPECT_EQ(accepted, 1) << "the port -port named is gone";
    findControl<QLineEdit>(windows->formConnect, "EditPort")
        ->setText(QString::fromStdString(second.path()));
    findControl<QPushButton>(windows->formConnect, "ButtonAddPort")->click();
    findControl<QPushButton>(windows->formConnect, "ButtonConnect")->click();
    // Checked straight after the Connect click, with no event processing in between.
    ASSERT_EQ(accepted, 2) << log.dump();
    EXPECT_EQ(windows->state.session.portName(), second.path());
    for (const char* name : DEVICE_BUTTONS) {
        EXPECT_TRUE(mainButton(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(windows->mainWindow().windowTitle().contains(
        QString::fromStdString(second.path() + ", firmware 2.3.0")));
}
}  // namespace
