/*
 * Escapes arbitrary bytes into UTF-8 text and back. Well-formed UTF-8 sequences are copied, a
 * backslash is doubled, and every other byte becomes "\x" and two upper-case hex digits.
 * textToBytes undoes exactly these two escapes and rejects anything else after a backslash.
 */
#include "config/byte_text.h"

#include <fmt/format.h>

#include "config/utf8_sequence.h"

namespace {

std::optional<unsigned char> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned char>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned char>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned char>(c - 'a' + 10);
    }
    return std::nullopt;
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::string escaped(std::string_view bytes, bool escapeControls) {
    std::string text;
    while (!bytes.empty()) {
        // A length of 0 marks a byte that starts no well-formed sequence; it is escaped and
        // skipped on its own below.
        const std::size_t n = utf8SequenceLength(bytes);
        if (bytes.front() == '\\') {
            text += "\\\\";
        } else if (n > 0 && !(escapeControls && isControl(bytes.front()))) {
            text += bytes.substr(0, n);
        } else {
            text += fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes.front()));
        }
        bytes.remove_prefix(n > 0 ? n : 1);
    }
    return text;
}

}  // namespace

std::string bytesToText(std::string_view bytes) {
    return escaped(bytes, false);
}

std::string bytesToLine(std::string_view bytes) {
    return escaped(bytes, true);
}

std::optional<std::string> textToBytes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        // Two backslashes in the text give one backslash byte.
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
            continue;
        }
        // A backslash needs "x" and two more characters; "\x4" at the end of the text has i + 3 ==
        // size and is rejected.
        if (i + 3 >= text.size() || text[i + 1] != 'x') {
            return std::nullopt;
        }
        const auto high = hexDigit(text[i + 2]);
        const auto low = hexDigit(text[i + 3]);
        if (!high || !low) {
            return std::nullopt;
        }
        // "\x1f" gives 1 * 16 + 15 = 31; lower-case digits are accepted, though bytesToText writes
        // upper case.
        bytes += static_cast<char>(*high * 16 + *low);
        i += 3;
    }
    return bytes;
}
