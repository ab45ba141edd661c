// tapperctl send: text commands through the device's keyboard layout, as the program's terminal
// sends them, and the device's answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/config_string.h"
#include "ctl_fixture.h"
#include "keycodes/serial_listing.h"
#include "listing_round_trip.h"

namespace {

class SendCommandTest : public CtlFixture {
  protected:
    // The device holds `cfg` and has answered nothing yet.
    void hold(const ButtonConfig& cfg) {
        device->receive("i;" + getConfigStr(cfg));
        device->discardOutput();
    }
    void holdLayout(std::uint8_t layout) {
        ButtonConfig cfg = device->workingMemory();
        cfg.keyboardLayout = layout;
        hold(cfg);
    }
    // `line` went out as one line of its own.
    bool wasSent(const std::string& line) const {
        return std::ranges::find(sent, line + "\r\n") != sent.end();
    }
};

TEST_F(SendCommandTest, TypesThroughTheDevicesLayoutAndPrintsEachAnswer) {
    holdLayout(1);
    ASSERT_EQ(run({"send", "str3=Grüße;", "cli=2;", "str4=\\x00\\\\;"}), EXIT_OK) << err.str();
    EXPECT_EQ(out.str(), "str3=Grüße;\nok\ncli=2;\nCurrentListIdx=2\nstr4=\\x00\\\\;\nok\n");
    EXPECT_TRUE(wasSent("str3=\x47\x72\xFC\xDF\x65;"));
    EXPECT_EQ(device->workingMemory().strings[3], "\x47\x72\xFC\xDF\x65");
    EXPECT_EQ(device->workingMemory().strings[4], std::string("\0\\", 2));
    EXPECT_EQ(device->currentListIdx(), 2);

    holdLayout(0);
    ASSERT_EQ(run({"send", "str3=Grüße;"}), EXIT_OK) << err.str();
    EXPECT_EQ(device->workingMemory().strings[3], "\x47\x72\x81\xE1\x65");
}

TEST_F(SendCommandTest, ATextTheLayoutCannotTypeSendsNothingAndSaysWhy) {
    holdLayout(2);
    EXPECT_EQ(run({"send", "cli=2;", "str3=Grüße;"}), EXIT_USAGE);
    EXPECT_TRUE(err.str().ends_with(
        "\ntapperctl: \"str3=Grüße;\": Not sent: \"ü\", \"ß\" cannot be typed on layout 2 "
        "(ENGLISH_KEYB_LAYOUT \"l2\" (default)). \\xNN writes any byte (NN: two hex "
        "digits), \\\\ a backslash. Nothing was sent.\n"))
        << err.str();
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(wasSent("cli=2;"));
    EXPECT_EQ(device->currentListIdx(), 0);
}

TEST_F(SendCommandTest, ATextWithoutAnswerPrintsNothing) {
    ASSERT_EQ(run({"send", "no command yet"}), EXIT_OK) << err.str();
    EXPECT_TRUE(out.str().empty()) << out.str();
    EXPECT_TRUE(wasSent("no command yet"));
}

TEST_F(SendCommandTest, ALostDeviceIsADeviceError) {
    sendsBeforeGone = 2;  // "h;" and "o;"
    EXPECT_EQ(run({"send", "cli=2;"}), EXIT_FAILED);
    EXPECT_TRUE(err.str().ends_with(
        "\ntapperctl: could not send to the device on ttyV0: Device disconnected\n"))
        << err.str();
}

// The listing's lines sent one by one with send (after "--", as some begin with "-"), as a
// script would, give the device the configuration listed: each is a line of its own, so its
// heading lines never run into a command.
TEST_F(SendCommandTest, TheListingsLinesGiveTheDeviceTheConfigurationListed) {
    const ButtonConfig cfg = listedConfig(1);
    const ButtonConfig before = beforeListing(cfg);
    hold(before);
    std::vector<std::string> args{"send", "--"};
    const std::string listing = serialCommandListing(cfg);
    for (std::size_t start = 0; start < listing.size();) {
        const std::size_t end = listing.find("\r\n", start);
        args.push_back(listing.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(run(args), EXIT_OK) << err.str();
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
    ButtonConfig expected;
    ASSERT_TRUE(parseConfigStr(getConfigStr(afterListing(cfg, before)), expected));
    EXPECT_TRUE(device->workingMemory() == expected);
    for (std::size_t k = 0; k < cfg.strings.size(); ++k) {
        EXPECT_EQ(device->workingMemory().strings[k], expected.strings[k]) << "string " << k;
    }
}

}  // namespace
