#include "config/byte_text.h"

#include <fmt/format.h>

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t utf8SequenceLength(std::string_view s) {
    const auto c0 = static_cast<unsigned char>(s[0]);
    if (c0 < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        length = 2;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        length = 3;
        low = c0 == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = c0 == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        length = 4;
        low = c0 == 0xF0 ? 0x90 : 0x80;
        high = c0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length) {
        return 0;
    }
    const auto c1 = static_cast<unsigned char>(s[1]);
    if (c1 < low || c1 > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            return 0;
        }
    }
    return length;
}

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
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
            continue;
        }
        if (i + 3 >= text.size() || text[i + 1] != 'x') {
            return std::nullopt;
        }
        const auto high = hexDigit(text[i + 2]);
        const auto low = hexDigit(text[i + 3]);
        if (!high || !low) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*high * 16 + *low);
        i += 3;
    }
    return bytes;
}
