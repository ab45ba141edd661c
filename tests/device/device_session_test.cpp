/*
 * Checks DeviceSession, which holds the accepted device's link and identity and the last
 * configuration string read from it. accept takes over a link together with its identity, and a
 * null link leaves no device at all. markLost reports a loss only the first time and keeps the
 * port and link to tell of it. disconnect, or the next accept, clears the loss and what was read.
 */
#include <gtest/gtest.h>

#include "device/device_session.h"
#include "device/virtual_device_link.h"

namespace {
const DeviceIdentity ACM0{"/dev/ttyACM0", " firmware version 2.3.0", "85439313"};
const DeviceIdentity COM4{"COM4", " firmware version 2.2.0", ""};

std::unique_ptr<SerialLink> openLink() {
    auto link = std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>());
    // The link is opened here, so a failed open shows in whichever test asked for the link.
    EXPECT_TRUE(link->Open("test port").ok());
    return link;
}

// Every value a session reports, each expected empty as with no device.
void expectNoDevice(const DeviceSession& session) {
    EXPECT_FALSE(session.connected());
    EXPECT_EQ(session.link(), nullptr);
    EXPECT_FALSE(session.lost());
    EXPECT_EQ(session.portName(), "");
    EXPECT_EQ(session.versionText(), "");
    EXPECT_EQ(session.serialNumber(), "");
    EXPECT_EQ(session.lastConfigStr(), "");
}

TEST(DeviceSessionTest, ANewSessionHasNoDeviceToLose) {
    DeviceSession session;
    expectNoDevice(session);
    EXPECT_FALSE(session.markLost());
    // Keeping a string while no device is accepted stores nothing.
    session.keepConfigStr("no device sent this");
    expectNoDevice(session);
}

TEST(DeviceSessionTest, AnAcceptedDeviceIsConnectedOnItsLink) {
    DeviceSession session;
    std::unique_ptr<SerialLink> link = openLink();
    const SerialLink* given = link.get();
    session.accept(std::move(link), ACM0);
    EXPECT_TRUE(session.connected());
    EXPECT_EQ(session.link(), given);
    EXPECT_FALSE(session.lost());
    EXPECT_EQ(session.portName(), ACM0.portName);
    EXPECT_EQ(session.versionText(), ACM0.versionText);
    EXPECT_EQ(session.serialNumber(), ACM0.serialNumber);
}

TEST(DeviceSessionTest, WithoutALinkNothingIsConnected) {
    DeviceSession session;
    session.accept(openLink(), ACM0);
    // Accepting a null link drops the device accepted before, identity included.
    session.accept(nullptr, COM4);
    expectNoDevice(session);
}

TEST(DeviceSessionTest, TheLossIsNewsOnceAndStaysUntilTheNextDevice) {
    DeviceSession session;
    session.accept(openLink(), ACM0);
    session.keepConfigStr("read from ACM0");
    // markLost returns true only for the first call after a device is accepted.
    EXPECT_TRUE(session.markLost());
    EXPECT_FALSE(session.markLost());
    EXPECT_TRUE(session.lost());
    EXPECT_TRUE(session.connected()) << "the port name and the link stay to tell of the loss";
    EXPECT_EQ(session.portName(), ACM0.portName);

    session.accept(openLink(), COM4);
    EXPECT_FALSE(session.lost());
    EXPECT_EQ(session.portName(), COM4.portName);
    EXPECT_EQ(session.serialNumber(), "");
    // The next device starts with no configuration string; the one read from the lost device is
    // not kept.
    EXPECT_EQ(session.lastConfigStr(), "") << "read from the device before";
}

TEST(DeviceSessionTest, DisconnectingForgetsAllOfTheDevice) {
    DeviceSession session;
    session.accept(openLink(), ACM0);
    session.keepConfigStr("read from ACM0");
    EXPECT_EQ(session.lastConfigStr(), "read from ACM0");
    ASSERT_TRUE(session.markLost());
    session.disconnect();
    expectNoDevice(session);
    // After disconnect, there is no device left to mark lost.
    EXPECT_FALSE(session.markLost());
}
}  // namespace
