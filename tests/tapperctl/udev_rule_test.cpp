/*
 * Tests the udev-rule command: printing a rule for a given or detected USB id, installing it
 * through an injected UdevSystem, and checking its syntax with udevadm where available.
 * CtlFixture's described sets what the system reports for the port, and sent shows whether a
 * device search happened. udevRuleCommand is also called directly with a fake system that records
 * each program it would run and returns a chosen exit code. This lets the install path run without
 * root or a real udev.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "config_json.h"
#include "ctl_failure.h"
#include "ctl_fixture.h"
#include "udev_rule_command.h"

namespace {

using UdevRuleTest = CtlFixture;

// A port description carrying a USB id and a serial number, set as what the system reports for
// ttyV0.
const PortInfo LEONARDO{"ttyV0", "Arduino", "Leonardo", 0x2341, 0x8036, "85439313"};

TEST_F(UdevRuleTest, PrintsTheRuleForTheIdItIsGiven) {
    // Ids are hexadecimal, upper or lower case, and each part may have fewer than four digits. A
    // missing colon, a five-digit part, non-hex text or another separator is a usage error.
    const std::pair<const char*, UsbId> cases[] = {
        {"2341:8036", {0x2341, 0x8036}},
        {"1A86:7523", {0x1a86, 0x7523}},
        {"1:2", {0x0001, 0x0002}},
    };
    for (const auto& [text, id] : cases) {
        ASSERT_EQ(run({"udev-rule", "--id", text}), EXIT_OK) << err.str();
        EXPECT_EQ(out.str(), udevRuleText(id));
        EXPECT_TRUE(sent.empty()) << "no device is needed";
    }
    for (const char* bad : {"2341", "2341:80361", "xyz:1", "2341-8036"}) {
        EXPECT_EQ(run({"udev-rule", "--id", bad}), EXIT_USAGE) << bad;
        EXPECT_NE(err.str().find("such as 2341:8036"), std::string::npos) << err.str();
    }
}

// Without --id the command searches for the device once and takes the id from the port's
// description. With no description it fails with EXIT_FAILED and asks for --id.
TEST_F(UdevRuleTest, WithoutAnIdTheConnectedDevicesIdIsUsed) {
    described = {LEONARDO};
    ASSERT_EQ(run({"udev-rule"}), EXIT_OK) << err.str();
    EXPECT_EQ(out.str(), udevRuleText({0x2341, 0x8036}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "h;"), 1);
    described = {};
    EXPECT_EQ(run({"udev-rule"}), EXIT_FAILED);
    EXPECT_TRUE(err.str().ends_with(
        "tapperctl: the system tells no USB id for ttyV0 (a pseudo-terminal or the virtual "
        "device?): name it with --id VVVV:PPPP\n"))
        << err.str();
}

// What the system must allow before the rule is written, and what it is asked to do then.
TEST(UdevInstallTest, WritesTheRuleAndReloadsUdevOnlyAsRootOnLinux) {
    TempFolder rules;
    std::vector<std::string> ran;
    Options options;
    options.install = true;
    options.usbId = "2341:8036";
    // noDevice throws, so any attempt to detect the device would fail the case; the id must come
    // from options.usbId.
    const auto noDevice = []() -> UsbId { throw CtlFailure("no device wanted"); };
    // Not Linux and not root both fail before anything is written or run. A failing first udevadm
    // stops after one program, with the file already written. Success runs both programs.
    const struct {
        bool onLinux;
        bool root;
        int exitCode;
        const char* failure;
        std::size_t programsRun;
    } cases[] = {
        {false, true, 0, "udev rules are for Linux; this system needs none", 0},
        {true, false, 0, "needs root: sudo tapperctl udev-rule --install", 0},
        {true, true, 1, "\"udevadm control --reload-rules\" failed (exit code 1)", 1},
        {true, true, 0, nullptr, 2},
    };
    for (const auto& c : cases) {
        ran.clear();
        const UdevSystem system{c.onLinux, c.root, rules.path(),
                                [&](const std::vector<std::string>& args) {
                                    ran.push_back(args.at(0) + " " + args.at(1));
                                    return c.exitCode;
                                }};
        // The file is removed before each case, so its existence afterwards shows that this case
        // wrote it.
        const std::filesystem::path file = rules.path() / "70-tapperdoon-clunkel-2341-8036.rules";
        std::filesystem::remove(file);
        if (c.failure != nullptr) {
            try {
                udevRuleCommand(options, noDevice, system);
                ADD_FAILURE() << "no failure: " << c.failure;
            } catch (const CtlFailure& e) {
                EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
            }
        } else {
            const CommandOutput output = udevRuleCommand(options, noDevice, system);
            EXPECT_NE(output.text.find("wrote " + file.string()), std::string::npos);
            EXPECT_EQ(ran, (std::vector<std::string>{"udevadm control", "udevadm trigger"}));
        }
        EXPECT_EQ(ran.size(), c.programsRun) << c.failure;
        // The file exists exactly when the case is Linux and root, including the case where the
        // reload failed.
        EXPECT_EQ(std::filesystem::exists(file), c.onLinux && c.root);
    }
}

// A rules folder that does not exist fails with the system's error text and a hint, and no program
// is run.
TEST(UdevInstallTest, AMissingRulesFolderIsNamed) {
    TempFolder rules;
    Options options;
    options.install = true;
    options.usbId = "2341:8036";
    int ran = 0;
    const UdevSystem system{true, true, rules.path() / "missing", [&ran](const auto&) {
                                ++ran;
                                return 0;
                            }};
    try {
        udevRuleCommand(
            options, [] { return UsbId{}; }, system);
        ADD_FAILURE() << "written into a missing folder";
    } catch (const CtlFailure& e) {
        EXPECT_TRUE(
            std::string(e.what()).ends_with(": No such file or directory (is udev "
                                            "installed?)"))
            << e.what();
    }
    EXPECT_EQ(ran, 0);
}

// udevadm checks the rule's syntax where a udev new enough to have "verify" is installed.
TEST(UdevVerifyTest, UdevadmAcceptsTheRule) {
    // std::system returns nonzero when udevadm or its verify subcommand is absent, so the test is
    // skipped rather than failed.
    if (std::system("udevadm verify --help >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no udevadm with verify here";
    }
    TempFolder folder;
    // The second id pairs a one-digit vendor with the largest four-digit product value.
    for (const UsbId id : {UsbId{0x2341, 0x8036}, UsbId{0x0001, 0xffff}}) {
        const std::filesystem::path file = folder.path() / udevRuleFileName(id);
        std::ofstream(file) << udevRuleText(id);
        // --resolve-names=never keeps verify from looking up user and group names on this machine.
        const std::string command = "udevadm verify --resolve-names=never '" + file.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << udevRuleText(id);
    }
}

// ports shows the system's description in parentheses, and --probe appends the device's answer. A
// busy port is reported in the output while the exit code stays EXIT_OK.
TEST_F(UdevRuleTest, PortsNameWhatTheSystemTellsAndProbeAddsTheDevice) {
    described = {LEONARDO};
    ASSERT_EQ(run({"ports"}), EXIT_OK);
    EXPECT_EQ(out.str(), "ttyV0  (Arduino Leonardo, 2341:8036, serial 85439313)\n");
    ASSERT_EQ(run({"ports", "--probe"}), EXIT_OK);
    EXPECT_EQ(out.str(),
              "ttyV0  (Arduino Leonardo, 2341:8036, serial 85439313)  found ttyV0, firmware "
              "2.3.0, serial 85439313, version text \" firmware version 2.3.0 (virtual "
              "device)\", accepted\n");
    ASSERT_EQ(run({"ports", "--probe", "--json"}), EXIT_OK);
    const Json port = Json::parse(out.str()).at(0);
    EXPECT_EQ(port["usbDevice"], "Arduino Leonardo");
    EXPECT_EQ(port["usbId"], "2341:8036");
    EXPECT_EQ(port["serialNumber"], "85439313");
    openError = LinkError::PortBusy;
    ASSERT_EQ(run({"ports", "--probe"}), EXIT_OK);
    EXPECT_NE(out.str().find(")  ttyV0 is in use by another program"), std::string::npos)
        << out.str();
}

}  // namespace
