/*
 * Turns received bytes into display text: printable ASCII and tabs pass through unchanged, and
 * every other byte becomes a backslash-x escape.
 */
#include "device/serial_terminal_encoding.h"

#include <fmt/format.h>

namespace {
bool shownAsIs(unsigned char byte) {
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t';
}
}  // namespace

std::string PlainTerminalEncoding::lineText(std::string_view bytes) const {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (shownAsIs(byte)) {
            text += c;
        } else {
            // Two uppercase hex digits per byte, so byte 0x0D shows as the four characters \x0D.
            text += fmt::format("\\x{:02X}", byte);
        }
    }
    return text;
}
