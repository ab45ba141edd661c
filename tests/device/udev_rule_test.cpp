/*
 * Tests parseUsbId on well-formed and malformed "vendor:product" texts, and checks that
 * udevRuleText and udevRuleFileName give, for a USB id, the rule's two match lines and a file
 * name. That file name must sort before the seat rules.
 */
#include "device/udev_rule.h"

#include <gtest/gtest.h>

namespace {
// Each side takes one to four hex digits in either case, and short ones are zero-padded. Five
// digits, a missing side, another separator, a non-hex digit, a leading blank or an empty text all
// give nullopt.
TEST(UdevRuleTest, ReadsUsbIds) {
    const std::pair<const char*, std::optional<UsbId>> cases[] = {
        {"2341:8036", UsbId{0x2341, 0x8036}},
        {"1A86:7523", UsbId{0x1a86, 0x7523}},
        {"1:b", UsbId{0x0001, 0x000b}},
        {"ffff:0000", UsbId{0xffff, 0x0000}},
        {"12345:1", std::nullopt},
        {"2341-8036", std::nullopt},
        {"2341:", std::nullopt},
        {":8036", std::nullopt},
        {"g341:8036", std::nullopt},
        {" 2341:8036", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, id] : cases) {
        EXPECT_EQ(parseUsbId(text), id) << text;
    }
}

// Ids are written as four lowercase hex digits in both the match and the file name, so
// 0x0001/0xFFFF becomes "0001" and "ffff".
TEST(UdevRuleTest, TheRuleMatchesTheIdAndGrantsTheSeatAndIgnoresModemManager) {
    const struct {
        UsbId id;
        const char* match;
        const char* file;
    } cases[] = {
        {{0x2341, 0x8036},
         R"(ATTRS{idVendor}=="2341", ATTRS{idProduct}=="8036")",
         "70-tapperdoon-clunkel-2341-8036.rules"},
        {{0x1a86, 0x7523},
         R"(ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="7523")",
         "70-tapperdoon-clunkel-1a86-7523.rules"},
        {{0x0001, 0xFFFF},
         R"(ATTRS{idVendor}=="0001", ATTRS{idProduct}=="ffff")",
         "70-tapperdoon-clunkel-0001-ffff.rules"},
    };
    for (const auto& c : cases) {
        const std::string rule = udevRuleText(c.id);
        const std::string match(c.match);
        EXPECT_NE(rule.find("ACTION!=\"remove\", SUBSYSTEMS==\"usb\", " + match +
                            ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"),
                  std::string::npos)
            << rule;
        EXPECT_NE(
            rule.find("ACTION!=\"remove\", SUBSYSTEM==\"tty\", " + match + ", TAG+=\"uaccess\"\n"),
            std::string::npos)
            << rule;
        EXPECT_EQ(udevRuleFileName(c.id), c.file);
        // uaccess takes effect in 73-seat-late.rules, so the rule must come before it.
        EXPECT_LT(std::string(c.file), std::string("73-seat-late.rules"));
        EXPECT_TRUE(rule.ends_with("\n"));
        // Counts '\n' characters; since the rule ends with one, this equals the number of lines.
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = rule.find('\n', at)) != std::string::npos; ++at) {
            ++lines;
        }
        EXPECT_EQ(lines, 6u) << "four comment lines and the two rule lines";
    }
}
}  // namespace
