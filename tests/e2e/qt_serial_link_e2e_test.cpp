#include <algorithm>
#include <chrono>

#include "config/config_string.h"
#include "device/virtual_device.h"
#include "e2e_fixture.h"

using namespace std::chrono_literals;

namespace {
using QtSerialLinkTest = E2EFixture;

TEST_F(QtSerialLinkTest, SearchSkipsMissingPortAndIdentifiesDevice) {
    start();
    ASSERT_EQ(search({"/dev/tapper-no-such-port", vdev->path()}), SearchOutcome::DeviceAccepted)
        << log.dump();
    EXPECT_EQ(session.portName, vdev->path());
    EXPECT_EQ(session.versionText, " firmware version 2.3.0 (virtual device)");
    EXPECT_EQ(effects.mainStatus,
              session.versionText + " successfully connected on " + vdev->path());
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
    SerialLink& link = *session.link;
    ASSERT_TRUE(link.WaitReadable(2000ms));
    EXPECT_NE(link.ReceiveAvailable(0ms).find("saved to flash"), std::string::npos);
}

TEST_F(QtSerialLinkTest, DeviceGoingAwayGivesClearErrors) {
    connect();
    vdev->kill();
    std::string configStr;
    EXPECT_FALSE(protocol.getCfgStrFromBtn(configStr));
    EXPECT_TRUE(log.has(LogLevel::ERROR, "o; command send error: Device disconnected"))
        << log.dump();
    EXPECT_FALSE(protocol.SendFlashCMD());
    EXPECT_EQ(effects.mainStatus, "Error flashing button memory to EEPROM");
    EXPECT_FALSE(protocol.WriteConfigToSer(virtualFactoryConfig()));
    EXPECT_EQ(session.link->LastErrorCode(), LinkError::DeviceGone);
}

TEST_F(QtSerialLinkTest, ClosedLinkOpensAgain) {
    connect();
    SerialLink& link = *session.link;
    link.Close();
    link.Open(vdev->path());
    ASSERT_EQ(link.LastErrorCode(), LinkError::Ok) << link.LastErrorDesc();
    EXPECT_TRUE(IdentifyDevice(session, effects));
}

TEST_F(QtSerialLinkTest, ReceiveOnSilentDeviceTimesOut) {
    start({"--silent"});
    QtSerialLink link;
    link.Open(vdev->path());
    ASSERT_EQ(link.LastErrorCode(), LinkError::Ok) << link.LastErrorDesc();
    link.Configure(DEVICE_LINE_SETTINGS);
    link.DeadlockTimeout = 100ms;
    link.SendText("h;");
    EXPECT_EQ(link.LastErrorCode(), LinkError::Ok);
    EXPECT_EQ(link.ReceiveAvailable(100ms), "");
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);
    EXPECT_FALSE(link.WaitReadable(0ms));
}
TEST_F(QtSerialLinkTest, StalledDeviceBacksUpTheFirstCommandAndIsNotFound) {
    start({"--stalled"});
    QtSerialLink link;
    link.Open(vdev->path());
    ASSERT_EQ(link.LastErrorCode(), LinkError::Ok) << link.LastErrorDesc();
    link.Configure(DEVICE_LINE_SETTINGS);
    link.DeadlockTimeout = 100ms;
    link.SendText("h;");
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);
    link.Close();
    EXPECT_EQ(search({vdev->path()}), SearchOutcome::NoDevice);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "wait 100"), 0)
        << "no wait after a failed send";
}

TEST_F(QtSerialLinkTest, SendThatCannotCompleteGivesUpAtTheDeadline) {
    start({"--stalled"});
    QtSerialLink link;
    link.Open(vdev->path());
    ASSERT_EQ(link.LastErrorCode(), LinkError::Ok) << link.LastErrorDesc();
    link.Configure(DEVICE_LINE_SETTINGS);
    link.DeadlockTimeout = 200ms;
    const auto before = std::chrono::steady_clock::now();
    link.SendText(std::string(1 << 20, 'x'));
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);
    EXPECT_GE(took, std::chrono::milliseconds(200));
    EXPECT_LT(took, std::chrono::milliseconds(2000));
    EXPECT_TRUE(link.WaitWritable(0ms));
}

TEST_F(QtSerialLinkTest, PortHeldByAnotherLinkIsBusy) {
    start();
    QtSerialLink first;
    first.Open(vdev->path());
    ASSERT_EQ(first.LastErrorCode(), LinkError::Ok) << first.LastErrorDesc();
    QtSerialLink second;
    second.Open(vdev->path());
    EXPECT_EQ(second.LastErrorCode(), LinkError::PortBusy) << second.LastErrorDesc();
}
TEST_F(QtSerialLinkTest, DeviceGoingAwayWhileAnsweringEndsTheRead) {
    start({"--slow"});
    QtSerialLink link;
    link.Open(vdev->path());
    ASSERT_EQ(link.LastErrorCode(), LinkError::Ok) << link.LastErrorDesc();
    link.Configure(DEVICE_LINE_SETTINGS);
    link.SendText("o;");
    ASSERT_FALSE(link.ReceiveAvailable(2000ms).empty());
    vdev->kill();
    std::string rest;
    for (std::string piece = link.ReceiveAvailable(100ms); !piece.empty();
         piece = link.ReceiveAvailable(100ms)) {
        rest += piece;
    }
    EXPECT_EQ(link.LastErrorCode(), LinkError::DeviceGone) << link.LastErrorDesc();
    EXPECT_LT(rest.size(), getConfigStr(virtualFactoryConfig()).size());
    link.SendText("h;");
    EXPECT_EQ(link.LastErrorCode(), LinkError::DeviceGone);
}
}  // namespace
