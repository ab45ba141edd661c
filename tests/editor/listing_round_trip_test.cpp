// A configuration listed and pasted through the program's terminal reaches the device byte for
// byte, on every keyboard layout; pasted through a plain terminal, exactly the strings the
// listing marks arrive changed.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/config_string.h"
#include "device/serial_terminal.h"
#include "editor/layout_terminal_encoding.h"
#include "keycodes/serial_listing.h"
#include "listing_round_trip.h"
#include "traced_device_session.h"

namespace {

// The three tables, the first value without one, and values far from them.
constexpr std::array<std::uint8_t, 6> LAYOUTS = {0, 1, 2, 3, 200, 255};

enum class Paste { Whole, LineByLine };

// The listing as the user pastes it: all at once, or each line with its line break, as a line
// copied whole from the listing window.
std::vector<std::string> pastes(const std::string& listing, Paste paste) {
    if (paste == Paste::Whole) {
        return {listing};
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < listing.size();) {
        const std::size_t end = listing.find("\r\n", start) + 2;
        lines.push_back(listing.substr(start, end - start));
        start = end;
    }
    return lines;
}

struct Pasted {
    ButtonConfig config;
    std::string answers;
};

// What a device holding `before` holds and answers once `listing` went through a terminal with
// `encoding`; every paste must go out.
Pasted pasted(const std::string& listing, Paste paste, const ButtonConfig& before,
              std::unique_ptr<const TerminalEncoding> encoding) {
    TracedDeviceSession wire;
    wire.device->receive("i;" + getConfigStr(before));
    wire.device->discardOutput();
    SerialTerminal terminal(wire.session, wire.protocol, nullptr, std::move(encoding));
    terminal.setPolling(true);
    for (const std::string& text : pastes(listing, paste)) {
        EXPECT_EQ(terminal.send(text), TerminalSend::Sent) << terminal.refusalText();
    }
    return {wire.device->workingMemory(), terminal.poll().value_or("")};
}

// `cfg` as a device holds it: through the configuration string and back.
ButtonConfig held(const ButtonConfig& cfg) {
    ButtonConfig parsed;
    EXPECT_TRUE(parseConfigStr(getConfigStr(cfg), parsed));
    return parsed;
}

std::unique_ptr<const TerminalEncoding> layoutEncoding(std::uint8_t layout) {
    return std::make_unique<LayoutTerminalEncoding>([layout] { return layout; });
}

bool marked(const std::string& listing, std::size_t string) {
    return listing.find("-str" + std::to_string(string) + " " + std::string(PLAIN_TERMINAL_NOTE) +
                        "\r\nstr" + std::to_string(string) + "=") != std::string::npos;
}

}  // namespace

TEST(ListingRoundTrip, ThroughTheProgramsTerminalEveryListedByteArrivesOnEveryLayout) {
    for (const std::uint8_t layout : LAYOUTS) {
        const ButtonConfig cfg = listedConfig(layout);
        const ButtonConfig before = beforeListing(cfg);
        const ButtonConfig expected = held(afterListing(cfg, before));
        const std::string listing = serialCommandListing(cfg);
        for (const Paste paste : {Paste::Whole, Paste::LineByLine}) {
            SCOPED_TRACE(testing::Message() << "layout " << int{layout} << ", paste "
                                            << (paste == Paste::Whole ? "whole" : "by line"));
            const auto [got, answers] = pasted(listing, paste, before, layoutEncoding(layout));
            EXPECT_EQ(answers.find("error"), std::string::npos) << answers;
            for (std::size_t k = 0; k < cfg.strings.size(); ++k) {
                EXPECT_EQ(got.strings[k], expected.strings[k]) << "string " << k;
            }
            EXPECT_TRUE(got == expected);
        }
    }
}

TEST(ListingRoundTrip, ThroughAPlainTerminalExactlyTheMarkedStringsArriveChanged) {
    for (const std::uint8_t layout : LAYOUTS) {
        SCOPED_TRACE(testing::Message() << "layout " << int{layout});
        const ButtonConfig cfg = listedConfig(layout);
        const ButtonConfig before = beforeListing(cfg);
        const std::string listing = serialCommandListing(cfg);
        const ButtonConfig got =
            pasted(listing, Paste::Whole, before, std::make_unique<PlainTerminalEncoding>()).config;
        int markedStrings = 0;
        for (std::size_t k = 0; k < cfg.strings.size(); ++k) {
            if (breaksSerialCommand(cfg.strings[k])) {
                continue;
            }
            markedStrings += marked(listing, k) ? 1 : 0;
            EXPECT_EQ(got.strings[k] != cfg.strings[k], marked(listing, k)) << "string " << k;
        }
        EXPECT_GE(markedStrings, 3) << "the strings with escapes at least";
        const ButtonConfig expected = held(cfg);
        EXPECT_TRUE(got.lists == expected.lists);
        EXPECT_TRUE(got.pins == expected.pins);
    }
}
