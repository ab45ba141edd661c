/*
 * Drives the write, read, flash and factory commands of tapperctl through CtlFixture's in-process
 * run against one virtual device. The tests check what reached the device's working memory and
 * flash, which strings were sent, which waits were taken, and which messages appeared on the error
 * stream. changedFile saves the factory configuration with one delay changed and keeps it in
 * written, so a successful write shows as that one difference. flashSent looks for "s;" among
 * everything sent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/config_string.h"
#include "config_source.h"
#include "ctl_fixture.h"

namespace {

class DeviceWriteTest : public CtlFixture {
  protected:
    // The factory configuration with one command changed, saved as `name`.
    std::string changedFile(const std::string& name) {
        // Starting from the factory configuration means list 0 command 1, set to a 300 ms delay,
        // is the only thing that can differ.
        ButtonConfig cfg = virtualFactoryConfig();
        cfg.lists[0][1] = Action{CMD_DELAY_MS, {300, 0, 0}};
        saveConfig(dir.file(name), cfg);
        written = cfg;
        return dir.file(name);
    }

    bool flashSent() const { return std::find(sent.begin(), sent.end(), "s;") != sent.end(); }

    ButtonConfig written;
};

TEST_F(DeviceWriteTest, WriteVerifiesAndFlashesWithTheProtocolsWaits) {
    for (const char* name : {"c.qtb", "c.json"}) {
        // A fresh device on each pass, so the JSON pass cannot find the .qtb pass's write already
        // in flash.
        device = std::make_shared<VirtualDevice>();
        waits.clear();
        sent.clear();
        ASSERT_EQ(run({"write", changedFile(name), "--flash"}), EXIT_OK) << err.str();
        EXPECT_EQ(device->flash().lists[0][1], written.lists[0][1]);
        EXPECT_EQ(getConfigStr(device->flash()), getConfigStr(written));
        // identify, the read for the backup, "i;" and after the string, read back, after "s;"
        EXPECT_EQ(waits, (std::vector<int>{100, 100, 100, 300, 100, 300}));
        EXPECT_EQ(sent.back(), "s;");
        EXPECT_NE(err.str().find("Device successfully flashed."), std::string::npos);
    }
}

TEST_F(DeviceWriteTest, WriteWithoutFlashLeavesTheFlashAlone) {
    ASSERT_EQ(run({"write", changedFile("c.qtb")}), EXIT_OK) << err.str();
    // Without --flash the change reaches only working memory; flash still holds the factory
    // configuration.
    EXPECT_EQ(getConfigStr(device->workingMemory()), getConfigStr(written));
    EXPECT_EQ(getConfigStr(device->flash()), getConfigStr(virtualFactoryConfig()));
    EXPECT_FALSE(flashSent());
}

TEST_F(DeviceWriteTest, ADeviceThatDropsTheStringIsReportedAndNotFlashed) {
    // The link drops whatever follows "i;", so the device keeps its own 250 ms delay, and the
    // read-back shows the written 300 ms against it.
    dropConfigStr = true;
    for (const bool flash : {true, false}) {
        sent.clear();
        std::vector<std::string> args{"write", changedFile("c.qtb")};
        if (flash) {
            args.push_back("--flash");
        }
        EXPECT_EQ(run(args), EXIT_FAILED);
        const std::string message = err.str();
        EXPECT_NE(message.find("tapperctl: the device on ttyV0 does not hold what was written"),
                  std::string::npos)
            << message;
        // Only with --flash does the message add that nothing was flashed.
        EXPECT_EQ(message.find("so it was not flashed") != std::string::npos, flash);
        EXPECT_NE(message.find("  list 0 command 1: Delay 300 milliseconds -> Delay 250 "
                               "milliseconds"),
                  std::string::npos)
            << message;
        EXPECT_FALSE(flashSent());
        EXPECT_EQ(getConfigStr(device->flash()), getConfigStr(virtualFactoryConfig()));
    }
}

TEST_F(DeviceWriteTest, AStalledDeviceIsNotFoundAndNothingIsWritten) {
    // A stalled device never answers the identify command "h;", so nothing else is sent and no
    // write is tried.
    device->faults.stalled = true;
    EXPECT_EQ(run({"write", changedFile("c.qtb"), "--flash"}), EXIT_FAILED);
    EXPECT_NE(err.str().find("no Tapperdoon or Clunkel answered on ttyV0"), std::string::npos);
    EXPECT_EQ(sent, std::vector<std::string>{"h;"});
}

TEST_F(DeviceWriteTest, OldFirmwareIsRefusedUnlessTheCheckIsSkipped) {
    device->faults.oldFirmware = true;
    EXPECT_EQ(run({"show"}), EXIT_FAILED);
    EXPECT_NE(err.str().find("firmware 2.1.0, older than the 2.2.0 it needs"), std::string::npos)
        << err.str();
    EXPECT_EQ(run({"show", "--skip-version-check"}), EXIT_OK) << err.str();
}

// The question is asked only on an interactive run, and only "y" there resets. Without a terminal,
// input is not read at all, so only --yes or -y resets.
TEST_F(DeviceWriteTest, FactoryResetOnlyAfterAYes) {
    const struct {
        std::vector<std::string> args;
        const char* input;
        bool interactive;
        bool reset;
    } cases[] = {
        {{"factory"}, "", false, false},
        {{"factory"}, "y\n", false, false},  // no terminal: nobody to ask
        {{"factory"}, "n\n", true, false},
        {{"factory"}, "\n", true, false},
        {{"factory"}, "y\n", true, true},
        {{"factory", "--yes"}, "", false, true},
        {{"-y", "factory"}, "", false, true},
    };
    for (const auto& c : cases) {
        sent.clear();
        const int code = run(c.args, c.input, c.interactive);
        EXPECT_EQ(code, c.reset ? EXIT_OK : EXIT_FAILED) << c.input << err.str();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "factory;"), c.reset ? 1 : 0);
        EXPECT_EQ(
            err.str().find("Reset the device on ttyV0 to factory settings?") != std::string::npos,
            c.interactive)
            << err.str();
    }
}

TEST_F(DeviceWriteTest, ReadSavesWhatTheDeviceHolds) {
    ASSERT_EQ(run({"read", "-o", dir.file("r.qtb")}), EXIT_OK) << err.str();
    // read saves the device's working configuration string byte for byte.
    EXPECT_EQ(readBytes(dir.file("r.qtb")), device->workingConfigStr());
    ASSERT_EQ(run({"flash"}), EXIT_OK);
    EXPECT_EQ(sent.back(), "s;");
    // flash on its own also waits 300 ms after "s;", as a write with --flash does.
    EXPECT_EQ(waits.back(), 300);
}

// A device that goes away after answering "h;": the line says what could not be done and why.
TEST_F(DeviceWriteTest, ALostDeviceIsNamedWithTheCause) {
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"show"},
         "tapperctl: could not read the configuration from the device on ttyV0: \"o;\" was not "
         "sent: Device disconnected; check the connection and try again"},
        {{"write", changedFile("c.qtb"), "--no-backup"},
         "tapperctl: could not write the configuration to the device on ttyV0: \"i;\" was not "
         "sent: Device disconnected; check the connection and try again"},
        {{"flash", "--no-backup"},
         "tapperctl: could not send the flash command to the device on ttyV0: \"s;\" was not "
         "sent: Device disconnected; check the connection and try again"},
        {{"factory", "--yes", "--no-backup"},
         "tapperctl: could not send the factory command to the device on ttyV0: \"factory;\" "
         "was not sent: Device disconnected; check the connection and try again"},
    };
    // Only one send is allowed, so "h;" goes through and the command's own next send fails as if
    // the device were unplugged. Each run makes a new link, so the count starts again each time.
    // --no-backup keeps a backup read from being the send that fails.
    sendsBeforeGone = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), EXIT_FAILED);
        EXPECT_NE(err.str().find(c.line + "\n"), std::string::npos) << err.str();
    }
}

}  // namespace
