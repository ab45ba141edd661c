/*
 * Formats bytes as text for the log. hexDump cuts the data into 16-byte slices, and dumpLine turns
 * each slice into an offset, a hex column and a character column. formatByteSize divides a count
 * by 1024 until it fits a unit, then puts in the caller's decimal separator.
 */
#include "logging/hex_dump.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {
constexpr std::size_t bytesPerLine = 16;
constexpr std::size_t halfLine = 8;

std::string dumpLine(std::string_view bytes, std::size_t offset) {
    std::string hex = fmt::format("{:04X} : ", offset);
    std::string chars;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        hex += fmt::format("{:02X} ", b);
        chars += (b >= 32 && b <= 127) ? static_cast<char>(b) : '.';
        // After the eighth byte one extra blank splits both columns into two halves of 8.
        if (i + 1 == halfLine) {
            hex += ' ';
            chars += ' ';
        }
    }
    // On a short last line each missing byte's 3 hex characters become blanks, plus the half-line
    // blank below 8 bytes, so the ": " stays aligned; 5 bytes get 33 blanks and one more.
    hex.append(3 * (bytesPerLine - bytes.size()), ' ');
    if (bytes.size() < halfLine) {
        hex += ' ';
    }
    return hex + ": " + chars + "\r\n";
}
}  // namespace

std::string hexDump(std::string_view data) {
    if (data.empty()) {
        return {};
    }
    std::string text = fmt::format("Len: {} Bytes\r\n", data.size());
    for (std::size_t offset = 0; offset < data.size(); offset += bytesPerLine) {
        text += dumpLine(data.substr(offset, bytesPerLine), offset);
    }
    return text;
}

std::string formatByteSize(std::uint64_t bytes, char decimalSeparator) {
    static constexpr std::array<const char*, 5> units = {"Bytes", "Kb", "Mb", "Gb", "Tb"};
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    // The unit + 1 bound stops at "Tb", so larger counts keep growing in Tb.
    while (value >= 1024.0 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    std::string text = fmt::format("{:.2f}{}", value, units[unit]);
    // fmt always writes '.', so it is swapped afterwards; no unit name contains a '.'.
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}
