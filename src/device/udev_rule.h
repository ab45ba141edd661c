#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A USB vendor and product id, as the udev rule matches the device by them.
struct UsbId {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;

    bool operator==(const UsbId&) const = default;
};

// "2341:8036" (hex, either case, one to four digits each); nothing for anything else.
std::optional<UsbId> parseUsbId(std::string_view text);

// Where the rule goes, and its file name there: it sorts before 73-seat-late.rules, where
// "uaccess" takes effect.
inline constexpr std::string_view UDEV_RULES_FOLDER = "/etc/udev/rules.d";
// "70-tapperdoon-clunkel-2341-8036.rules".
std::string udevRuleFileName(UsbId id);

// The rule for the device with `id`: its serial port may be opened by the user logged in at
// the seat (TAG+="uaccess", no group to join), and ModemManager leaves it alone
// (ID_MM_DEVICE_IGNORE), with comments that say so and how to load it.
std::string udevRuleText(UsbId id);
