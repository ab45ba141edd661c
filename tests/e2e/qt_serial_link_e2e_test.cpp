/*
 * End-to-end checks of QtSerialLink and of the device search over pseudo-terminals served by
 * tapper-vdev processes. Switches such as --silent, --slow, --stalled and --old-firmware make the
 * virtual device misbehave. Each test builds on E2EFixture: start() launches the device, search()
 * runs SearchDevice with a QtSerialLink factory, and connect() does both and requires acceptance.
 * After that, `protocol` talks over the session's link. The tests cover identification, reading
 * and writing configuration, flashing, losing the device mid-use, timeouts, and a port held twice.
 */
#include <algorithm>
#include <chrono>

#include <QtGlobal>

#include "config/config_string.h"
#include "device/qt/serial/qt_link_workers.h"
#include "device/virtual_device.h"
#include "e2e_fixture.h"

using namespace std::chrono_literals;

namespace {
class QtSerialLinkTest : public E2EFixture {
  protected:
    // Opens and configures `link` on the device's terminal.
    void open(QtSerialLink& link) {
        // An ASSERT here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        const LinkResult opened = link.Open(vdev->path());
        ASSERT_TRUE(opened.ok()) << opened.describe();
        ASSERT_TRUE(link.Configure(DEVICE_LINE_SETTINGS).ok());
    }
};

TEST_F(QtSerialLinkTest, SearchSkipsMissingPortAndIdentifiesDevice) {
    start();
    // The missing port comes first, so acceptance proves the search moved past the open failure to
    // the real device.
    ASSERT_EQ(search({"/dev/tapper-no-such-port", vdev->path()}), SearchOutcome::DeviceAccepted)
        << log.dump();
    EXPECT_EQ(session.portName(), vdev->path());
    // The version text starts with a space, and the status is built by appending the connection
    // phrase and the path to it.
    EXPECT_EQ(session.versionText(), " firmware version 2.3.0 (virtual device)");
    EXPECT_EQ(effects.mainStatus,
              session.versionText() + " successfully connected on " + vdev->path());
}

// Global because the handler installed below must be a captureless lambda, which converts to the
// plain function pointer qInstallMessageHandler takes.
std::vector<std::string> qtMessages;

// Links opened on the workers' threads and closed on another: the device's link serves the
// caller afterwards, every port left over is free again once the workers are gone, and Qt has
// nothing to complain about on the way (a port used on a thread it does not belong to).
TEST_F(QtSerialLinkTest, WorkersFindTheDeviceBehindSilentPortsAndHandItsLinkOver) {
    start();
    std::vector<std::unique_ptr<VdevProcess>> silent;
    std::vector<std::string> ports;
    // Three silent devices are listed ahead of the real one, so the workers must get past
    // unanswering ports before finding it last.
    for (int i = 0; i < 3; ++i) {
        silent.push_back(std::make_unique<VdevProcess>(std::vector<std::string>{"--silent"}));
        ports.push_back(silent.back()->path());
    }
    ports.push_back(vdev->path());
    qtMessages.clear();
    // The previous handler is kept so it can be restored once the test has finished collecting
    // messages.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            qtMessages.push_back(text.toStdString());
        });
    {
        // Scoped so the workers are destroyed at the closing brace, before the silent ports are
        // reopened below.
        QtLinkWorkers workers;
        ASSERT_EQ(SearchDevice(session, effects,
                               {.ports = ports,
                                .makeLink = [] { return std::make_unique<QtSerialLink>(); },
                                .together = true,
                                .workers = &workers})
                      .outcome,
                  SearchOutcome::DeviceAccepted)
            << log.dump();
        EXPECT_EQ(session.portName(), vdev->path());
        std::string configStr;
        // Reads through the link a worker opened, now used from the test's thread.
        ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
        EXPECT_EQ(configStr, getConfigStr(virtualFactoryConfig()));
    }
    // Each silent port must open again, showing the search let go of every port it did not keep.
    for (const auto& port : silent) {
        QtSerialLink link;
        EXPECT_TRUE(link.Open(port->path()).ok()) << port->path();
    }
    // Disconnected before the handler is restored, so anything Qt reports while closing the
    // session's link is still caught.
    session.disconnect();
    qInstallMessageHandler(before);
    EXPECT_EQ(qtMessages, std::vector<std::string>{});
}

TEST_F(QtSerialLinkTest, OldFirmwareIsRefusedOverTheLine) {
    start({"--old-firmware"});
    EXPECT_EQ(search({vdev->path()}), SearchOutcome::FirmwareTooOld);
}

TEST_F(QtSerialLinkTest, ReadsTheFactoryConfiguration) {
    connect();
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
    EXPECT_EQ(configStr, getConfigStr(virtualFactoryConfig()));
    ButtonConfig cfg;
    ASSERT_TRUE(protocol.Readconfig(cfg)) << log.dump();
    EXPECT_EQ(cfg.strings[0], virtualFactoryConfig().strings[0]);
}

TEST_F(QtSerialLinkTest, SlowAnswerIsReadWhole) {
    start({"--slow"});
    ASSERT_EQ(search({vdev->path()}), SearchOutcome::DeviceAccepted) << log.dump();
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
    EXPECT_EQ(configStr, getConfigStr(virtualFactoryConfig()));
}

TEST_F(QtSerialLinkTest, WrittenConfigurationReadsBack) {
    connect();
    ButtonConfig cfg = virtualFactoryConfig();
    cfg.strings[5] = "over the pseudo-terminal";
    // Changes one string, one action and the polling interval away from the factory values, so the
    // read-back shows that all three were written.
    cfg.lists[6][6] = Action{4, {0xE9, 0, 0}};
    cfg.buttonStatePollingInterval = 40;
    ASSERT_TRUE(protocol.WriteConfigToSer(cfg)) << log.dump();
    ButtonConfig readBack;
    ASSERT_TRUE(protocol.Readconfig(readBack)) << log.dump();
    EXPECT_EQ(readBack.strings[5], cfg.strings[5]);
    EXPECT_EQ(readBack.lists[6][6], cfg.lists[6][6]);
    EXPECT_EQ(readBack.buttonStatePollingInterval, 40);
}

TEST_F(QtSerialLinkTest, FlashReachesTheDevice) {
    connect();
    ASSERT_TRUE(protocol.SendFlashCMD()) << log.dump();
    SerialLink& link = *session.link();
    // The flash answer is awaited for up to 2000 ms, then whatever has arrived is taken at once
    // with a 0 ms receive.
    ASSERT_TRUE(link.WaitReadable(2000ms).ok());
    EXPECT_NE(link.ReceiveAvailable(0ms).data.find("saved to flash"), std::string::npos);
}

TEST_F(QtSerialLinkTest, DeviceGoingAwayGivesClearErrors) {
    connect();
    // After the kill, each protocol call must fail and report the disconnect: the read in the log,
    // and the flash and the write in their outcomes.
    vdev->kill();
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command send error: Device disconnected"))
        << log.dump();
    const ProtocolOutcome flashed = protocol.SendFlashCMD();
    EXPECT_FALSE(flashed);
    EXPECT_EQ(flashed.reason, "\"s;\" was not sent: Device disconnected");
    EXPECT_EQ(flashed.status,
              "Error flashing button memory to EEPROM: \"s;\" was not sent: Device disconnected");
    const ProtocolOutcome written = protocol.WriteConfigToSer(virtualFactoryConfig());
    EXPECT_FALSE(written);
    EXPECT_EQ(written.link.code, LinkError::DeviceGone);
}

TEST_F(QtSerialLinkTest, ClosedLinkOpensAgain) {
    connect();
    SerialLink& link = *session.link();
    // Reopens the same link object on the same path, and a fresh identification must succeed on
    // it.
    link.Close();
    const LinkResult opened = link.Open(vdev->path());
    ASSERT_TRUE(opened.ok()) << opened.describe();
    EXPECT_TRUE(IdentifyDevice(link, effects).has_value());
}

TEST_F(QtSerialLinkTest, ReceiveOnSilentDeviceTimesOut) {
    start({"--silent"});
    QtSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link));
    // A silent device takes the command, but the receive times out with no data and nothing is
    // readable afterwards.
    EXPECT_EQ(link.Send("h;", 100ms).code, LinkError::Ok);
    const Received received = link.ReceiveAvailable(100ms);
    EXPECT_EQ(received.data, "");
    EXPECT_EQ(received.result.code, LinkError::Timeout);
    EXPECT_FALSE(link.WaitReadable(0ms).ok());
}
TEST_F(QtSerialLinkTest, StalledDeviceBacksUpTheFirstCommandAndIsNotFound) {
    start({"--stalled"});
    QtSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link));
    // A stalled device never drains its input, so even the first short command times out; the
    // search then finds no device and, going by the trace, records no 100 ms wait after the failed
    // send.
    EXPECT_EQ(link.Send("h;", 100ms).code, LinkError::Timeout);
    link.Close();
    EXPECT_EQ(search({vdev->path()}), SearchOutcome::NoDevice);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "wait 100"), 0)
        << "no wait after a failed send";
}

TEST_F(QtSerialLinkTest, SendThatCannotCompleteGivesUpAtTheDeadline) {
    start({"--stalled"});
    QtSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link));
    const auto before = std::chrono::steady_clock::now();
    // 1 << 20 is 1048576 bytes, far more than a stalled device takes in, so Send must stop at the
    // 200 ms deadline; the elapsed time must lie between 200 and 2000 ms.
    const LinkResult sent = link.Send(std::string(1 << 20, 'x'), 200ms);
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_EQ(sent.code, LinkError::Timeout);
    EXPECT_GE(took, std::chrono::milliseconds(200));
    EXPECT_LT(took, std::chrono::milliseconds(2000));
    EXPECT_TRUE(link.WaitWritable(0ms).ok());
}

TEST_F(QtSerialLinkTest, PortHeldByAnotherLinkIsBusy) {
    start();
    QtSerialLink first;
    ASSERT_NO_FATAL_FAILURE(open(first));
    QtSerialLink second;
    // While `first` holds the port open, a second open of the same path is refused as busy.
    const LinkResult refused = second.Open(vdev->path());
    EXPECT_EQ(refused.code, LinkError::PortBusy) << refused.describe();
}
TEST_F(QtSerialLinkTest, DeviceGoingAwayWhileAnsweringEndsTheRead) {
    start({"--slow"});
    QtSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link));
    // The slow device sends its answer in pieces; after the first piece arrives the device is
    // killed, and the loop collects 100 ms pieces until one comes back empty.
    ASSERT_TRUE(link.Send("o;", 30000ms).ok());
    ASSERT_FALSE(link.ReceiveAvailable(2000ms).data.empty());
    vdev->kill();
    std::string rest;
    Received piece = link.ReceiveAvailable(100ms);
    for (; !piece.data.empty(); piece = link.ReceiveAvailable(100ms)) {
        rest += piece.data;
    }
    // The empty piece that ends the loop must carry DeviceGone, not a timeout, and so must any
    // later send.
    EXPECT_EQ(piece.result.code, LinkError::DeviceGone) << piece.result.describe();
    EXPECT_LT(rest.size(), getConfigStr(virtualFactoryConfig()).size());
    EXPECT_EQ(link.Send("h;", 30000ms).code, LinkError::DeviceGone);
}
}  // namespace
