/*
 * Tests bytesToText and textToBytes, which turn arbitrary bytes into text and back. Well-formed
 * UTF-8 passes unchanged, a backslash is doubled, and every other byte becomes \xHH; each table
 * case is checked in both directions.
 */
#include "config/byte_text.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    std::string bytes;
    std::string text;
};

const TextCase textCases[] = {
    {"Hello", "Hello"},
    {"", ""},
    {"a\\b", "a\\\\b"},
    {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"\xFF", "\\xFF"},
    {std::string("\0\x01;\r\n", 5), std::string("\0\x01;\r\n", 5)},
    {"\xC0\x80", "\\xC0\\x80"},                    // overlong 0
    {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
    {"\xE2\x82", "\\xE2\\x82"},                    // cut short
    {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
    {"\x80x", "\\x80x"},
};

TEST(ByteText, WritesWellFormedUtf8AsItIsAndEscapesEverythingElse) {
    for (const auto& c : textCases) {
        EXPECT_EQ(bytesToText(c.bytes), c.text) << c.text;
        EXPECT_EQ(textToBytes(c.text), c.bytes) << c.text;
    }
}

TEST(ByteText, EveryByteValueSurvivesTheRoundTrip) {
    std::string all;
    // Each value is followed by its complement, so every byte meets varied neighbours, e.g. 0xC3
    // followed by 0x3C. This mixes escaped and unescaped bytes.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
        all += static_cast<char>(255 - b);
    }
    EXPECT_EQ(textToBytes(bytesToText(all)), all);
}

TEST(ByteText, RefusesMalformedEscapes) {
    // Refused: a lone or trailing backslash, \x with fewer than two hex digits or with a non-hex
    // digit, other escapes such as \n, and an upper-case X.
    for (const char* text : {"\\", "ab\\", "\\x", "\\x4", "\\xG1", "\\n", "\\X41"}) {
        EXPECT_EQ(textToBytes(text), std::nullopt) << text;
    }
    // Lower-case hex digits are accepted.
    EXPECT_EQ(textToBytes("\\x41\\x6a"), "Aj");
}

}  // namespace
