/*
 * Checks one UTF-8 sequence by its lead byte. The lead sets the length and the allowed range of
 * the second byte; later bytes need only be continuation bytes. s must not be empty, as s[0] is
 * read unchecked.
 */
#include "config/utf8_sequence.h"

namespace {
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view s) {
    const auto c0 = static_cast<unsigned char>(s[0]);
    if (c0 < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, which F4
    // limits with 8F.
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
