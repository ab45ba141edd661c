/*
 * Parses a vendor:product id written in hex and builds the udev rule's file name and text from it.
 * parseUsbId splits at the first colon and hands each half to parseHexWord, which accepts one to
 * four hex digits and nothing else. The resulting UsbId feeds both formatters, which print each id
 * as four lowercase hex digits, so "2341:8036" and "2341:8036" in upper case give the same file.
 */
#include "device/udev_rule.h"

#include <algorithm>

#include <fmt/format.h>

namespace {
constexpr std::size_t MAX_ID_DIGITS = 4;

std::optional<std::uint16_t> parseHexWord(std::string_view text) {
    if (text.empty() || text.size() > MAX_ID_DIGITS ||
        !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        })) {
        return std::nullopt;
    }
    // Four hex digits at most always fit 16 bits, so the cast keeps every value and stoul never
    // sees anything but checked digits.
    return static_cast<std::uint16_t>(std::stoul(std::string(text), nullptr, 16));
}
}  // namespace

std::optional<UsbId> parseUsbId(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto vendor = parseHexWord(text.substr(0, colon));
    // A second colon lands in the product half and fails the digit check, so "1:2:3" yields
    // nothing.
    const auto product = parseHexWord(text.substr(colon + 1));
    if (!vendor || !product) {
        return std::nullopt;
    }
    return UsbId{*vendor, *product};
}

std::string udevRuleFileName(UsbId id) {
    return fmt::format("70-tapperdoon-clunkel-{:04x}-{:04x}.rules", id.vendor, id.product);
}

std::string udevRuleText(UsbId id) {
    // Doubled braces are fmt's escape for literal braces, giving ATTRS{idVendor}=="2341" for
    // vendor 0x2341.
    const std::string match = fmt::format(
        "ATTRS{{idVendor}}==\"{:04x}\", ATTRS{{idProduct}}==\"{:04x}\"", id.vendor, id.product);
    return fmt::format(
        "# Tapperdoon or Clunkel, USB id {0:04x}:{1:04x}: the user logged in at the seat may open "
        "its\n"
        "# serial port without joining a group, and ModemManager leaves it alone.\n"
        "# Written by tapperctl udev-rule; udev loads it with\n"
        "#   udevadm control --reload-rules && udevadm trigger --subsystem-match=tty\n"
        "ACTION!=\"remove\", SUBSYSTEMS==\"usb\", {2}, ENV{{ID_MM_DEVICE_IGNORE}}=\"1\"\n"
        "ACTION!=\"remove\", SUBSYSTEM==\"tty\", {2}, TAG+=\"uaccess\"\n",
        id.vendor, id.product, match);
}
