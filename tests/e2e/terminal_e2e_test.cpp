// The listing pasted line by line into the program's terminal, over a pseudo-terminal to
// tapper-vdev, then read back with the configuration read.
#include <algorithm>
#include <chrono>

#include "config/config_string.h"
#include "device/quiet_receive.h"
#include "device/serial_terminal.h"
#include "e2e_fixture.h"
#include "editor/layout_terminal_encoding.h"
#include "keycodes/serial_listing.h"
#include "listing_round_trip.h"

using namespace std::chrono_literals;

namespace {

// The same layout number builds the listed configuration and is returned by the terminal
// encoding's callback, so both sides agree on the layout.
constexpr std::uint8_t LAYOUT = 1;

std::size_t count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    // Resuming at at + 1 counts overlapping matches: "okok" holds "ok" twice, and "aaa" holds "aa"
    // twice.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

using TerminalE2E = E2EFixture;

TEST_F(TerminalE2E, AListingPastedLineByLineGivesTheDeviceItsBytes) {
    connect();
    const ButtonConfig cfg = listedConfig(LAYOUT);
    const ButtonConfig before = beforeListing(cfg);
    ASSERT_TRUE(protocol.WriteConfigToSer(before)) << log.dump();
    SerialTerminal terminal(session, protocol, nullptr,
                            std::make_unique<LayoutTerminalEncoding>([] { return LAYOUT; }));
    terminal.setPolling(true);
    const std::string listing = serialCommandListing(cfg);
    for (std::size_t start = 0; start < listing.size();) {
        // Each slice keeps its "\r\n": for "a;\r\nb;\r\n" the first slice runs from 0 to 4, giving
        // "a;\r\n", and the second starts at 4.
        const std::size_t end = listing.find("\r\n", start) + 2;
        ASSERT_EQ(terminal.send(listing.substr(start, end - start)), TerminalSend::Sent)
            << terminal.refusalText() << terminal.failureText();
        start = end;
    }
    // Each command is echoed and taken with "ok" before the configuration is read.
    const std::size_t commands = static_cast<std::size_t>(std::ranges::count(listing, ';'));
    std::string answers;
    while (count(answers, "\r\nok\r\n") < commands) {
        // An empty quiet read fails the test instead of looping forever, and the message reports
        // how many answers had arrived.
        const Received more = receiveUntilQuiet(*session.link(), 2000ms);
        ASSERT_FALSE(more.data.empty()) << count(answers, "\r\nok\r\n") << " of " << commands;
        answers += more.data;
    }
    EXPECT_EQ(answers.find("error"), std::string::npos);

    ButtonConfig got;
    ASSERT_TRUE(protocol.Readconfig(got)) << log.dump();
    ButtonConfig expected;
    // The expected value is formatted and parsed back, so it matches what a configuration read
    // from the device can hold.
    ASSERT_TRUE(parseConfigStr(getConfigStr(afterListing(cfg, before)), expected));
    // Comparing string by string names the first differing index before the whole-configuration
    // comparison.
    for (std::size_t k = 0; k < cfg.strings.size(); ++k) {
        EXPECT_EQ(got.strings[k], expected.strings[k]) << "string " << k;
    }
    EXPECT_TRUE(got == expected);
}

}  // namespace
