/*
 * Parses a grid cell's number. Blanks and one sign are skipped. A radix prefix chooses base 16, 2
 * or 8 and yields a 32-bit pattern. Plain digits are decimal and limited to the int32 range.
 * Anything else, including trailing characters, gives nothing.
 */
#include "config/parse_integer.h"

#include <array>
#include <limits>

namespace {

struct RadixPrefix {
    std::string_view text;
    unsigned radix;
};

// Longer prefixes first, so "0x" is not taken for a decimal 0 followed by garbage.
constexpr std::array<RadixPrefix, 7> radixPrefixes = {{
    {"0x", 16},
    {"0X", 16},
    {"$", 16},
    {"x", 16},
    {"X", 16},
    {"%", 2},
    {"&", 8},
}};

// Letters count from 10 up to 35 for 'z', so digitsValue can reject them by comparing them with
// the radix.
int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return -1;
}

// All of `digits` in `radix`, or nothing when one is not a digit or the value passes `limit`.
std::optional<std::uint64_t> digitsValue(std::string_view digits, unsigned radix,
                                         std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = digitValue(c);
        if (d < 0 || static_cast<unsigned>(d) >= radix) {
            return std::nullopt;
        }
        value = value * radix + static_cast<unsigned>(d);
        // Checking after every digit keeps value at most limit (no more than 2^32) before the next
        // multiply, so it never wraps. For example, "$100000000" fails at its ninth digit.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    for (const auto& prefix : radixPrefixes) {
        // The length check lets a bare "x" or "$" fall through to the decimal path, where it
        // fails.
        if (text.starts_with(prefix.text) && text.size() > prefix.text.size()) {
            const auto value = digitsValue(text.substr(prefix.text.size()), prefix.radix,
                                           std::numeric_limits<std::uint32_t>::max());
            if (!value) {
                return std::nullopt;
            }
            // A prefixed number is a 32-bit pattern; the sign negates that pattern.
            auto bits = static_cast<std::uint32_t>(*value);
            if (negative) {
                // Negating in unsigned arithmetic wraps modulo 2^32: "-$1" gives 0xFFFFFFFF, which
                // is read back as -1.
                bits = 0U - bits;
            }
            return static_cast<std::int32_t>(bits);
        }
    }
    // A minus allows one more, so "-2147483648" parses while "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    const auto value = digitsValue(text, 10, limit);
    if (!value) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
