/*
 * Implements the walk's own cell rules. walkDataWord strips and cuts the text, picks a radix from
 * RADIXES, adds up digits through digitValue and then checks the range. walkCopyKeys turns each
 * key into a word with keyboardWord and writes it into consecutive data cells of the configuration
 * it is given.
 */
#include "walk_rules.h"

#include <fmt/format.h>

namespace {
struct Radix {
    std::string_view prefix;
    int base;
};
// Longer prefixes first: "0x" before a decimal 0.
constexpr Radix RADIXES[] = {{"0x", 16}, {"0X", 16}, {"$", 16}, {"x", 16},
                             {"X", 16},  {"%", 2},   {"&", 8}};

// walkTypeText indexes this by type, so 2 prints "2-Keyboard", matching KEYBOARD.
constexpr std::string_view TYPE_NAMES[] = {
    "None",    "HID_System", "Keyboard",       "typeString", "HID_Consumer",
    "DelayMS", "DelayS",     "setCurrListIdx", "Mouse",      "SerialTX"};

constexpr int TYPE_COLUMN = 0;
constexpr int DATA1 = 1;
constexpr int DATA3 = 3;
constexpr std::uint8_t KEYBOARD = 2;

int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Any non-digit gets 99, which is above every base, so the digit check refuses it.
    return 99;
}

// Example: 0xE0 becomes 0x2000, 0x04 becomes 0x4004, and 0x8000 passes unchanged.
std::uint16_t keyboardWord(std::uint16_t usage) {
    if (usage == 0x8000) {
        return usage;
    }
    if (usage >= 0xE0 && usage <= 0xE7) {
        return static_cast<std::uint16_t>(0x2000 + usage - 0xE0);
    }
    return static_cast<std::uint16_t>(0x4000 + usage);
}
}  // namespace

std::optional<std::uint16_t> walkDataWord(std::string_view text) {
    // Leading control characters and blanks are skipped, and the text after the next blank is
    // ignored, so " 300 abc" reads 300.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) {
        text.remove_prefix(1);
    }
    text = text.substr(0, text.find(' '));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int base = 10;
    for (const Radix& radix : RADIXES) {
        if (text.starts_with(radix.prefix)) {
            base = radix.base;
            text.remove_prefix(radix.prefix.size());
            break;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = digitValue(c);
        if (digit >= base) {
            return std::nullopt;
        }
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Stops well before 64-bit overflow and holds the 32-bit cap, so "0x100000000" is refused.
        if (magnitude > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    std::int64_t value = static_cast<std::int64_t>(magnitude);
    if (base == 10 && magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) {
        return std::nullopt;
    }
    // Other bases read 32 bits as a signed pattern: 0xFFFFFFFF becomes -1 and is refused below.
    if (base != 10 && magnitude > 0x7FFFFFFFu) {
        value -= std::int64_t{1} << 32;  // the signed number with that bit pattern
    }
    if (negative) {
        value = -value;
    }
    // Negative results, as from "-0x10", are refused; "-0" gives 0.
    if (value < 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::optional<std::uint8_t> walkCommandType(std::string_view text) {
    // Only the first character counts: "12" gives type 1.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(text.front() - '0');
}

std::string walkTypeText(std::uint8_t type) {
    if (type < std::size(TYPE_NAMES)) {
        return fmt::format("{}-{}", type, TYPE_NAMES[type]);
    }
    return fmt::format("{} (ERROR)", type);
}

std::string walkDataText(std::uint16_t word) {
    return fmt::format("0x{:X} ({})", word, word);
}

WalkCell walkCopyKeys(ButtonConfig& config, int list, WalkCell start,
                      const std::array<std::uint16_t, 7>& keys) {
    WalkCell cell = start;
    // A start in the type column or the last column begins at DATA1.
    if (cell.column <= TYPE_COLUMN || cell.column > DATA3) {
        cell.column = DATA1;
    }
    for (const std::uint16_t key : keys) {
        // Zero entries pad the seven-slot array and are skipped.
        if (key == 0) {
            continue;
        }
        Action& command =
            config.lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(cell.row)];
        command.type = KEYBOARD;
        command.data[static_cast<std::size_t>(cell.column - DATA1)] = keyboardWord(key);
        ++cell.column;
        if (cell.column > DATA3) {
            // On the last command the copy stops with the cell at DATA3 + 1, the column after the
            // data words.
            if (cell.row + 1 >= config.ACTION_COUNT) {
                break;
            }
            ++cell.row;
            cell.column = DATA1;
        }
    }
    return cell;
}
