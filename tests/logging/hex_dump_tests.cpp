/*
 * Checks hexDump against known answers. Non-empty input gives a "Len: n Bytes" header, then
 * sixteen bytes per line: a four-digit hex offset, hex pairs with an extra blank after the eighth,
 * and a text column where bytes below 0x20 and from 0x80 up show as dots. Empty input gives empty
 * text, and short lines are padded so the text column always starts at the same place.
 */
#include <gtest/gtest.h>

#include <string>

#include "logging/hex_dump.h"

namespace {
std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

struct DumpCase {
    std::string data;
    std::string expected;
};

class HexDumpTable : public testing::TestWithParam<DumpCase> {};

TEST_P(HexDumpTable, MatchesKnownAnswer) {
    EXPECT_EQ(hexDump(GetParam().data), GetParam().expected);
}

// Five bytes take 14 characters of hex, and 35 blanks fill the 49 that a full line's "xx " pairs
// and middle blank use. The text column of a full line has a blank between its halves, and eight
// bytes leave a trailing blank.
INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, HexDumpTable,
    testing::Values(
        DumpCase{"", ""},
        DumpCase{"ABC\r\n", "Len: 5 Bytes\r\n0000 : 41 42 43 0D 0A" + blanks(35) + ": ABC..\r\n"},
        DumpCase{"0123456789ABCDEF",
                 "Len: 16 Bytes\r\n0000 : 30 31 32 33 34 35 36 37  38 39 41 42 43 44 45 46 "
                 ": 01234567 89ABCDEF\r\n"},
        DumpCase{"0123456789ABCDEFG",
                 "Len: 17 Bytes\r\n0000 : 30 31 32 33 34 35 36 37  38 39 41 42 43 44 45 46 "
                 ": 01234567 89ABCDEF\r\n0010 : 47 " +
                     blanks(45 + 1) + ": G\r\n"},
        DumpCase{"ABCDEFGH", "Len: 8 Bytes\r\n0000 : 41 42 43 44 45 46 47 48 " + blanks(1 + 24) +
                                 ": ABCDEFGH \r\n"},
        DumpCase{std::string("\x1f\x20\x7f\x80\xff", 5),
                 "Len: 5 Bytes\r\n0000 : 1F 20 7F 80 FF" + blanks(35) + ": . \x7f..\r\n"}));

TEST(HexDump, EveryHexColumnIs56CharactersWide) {
    const std::string dump = hexDump(std::string(40, 'x'));
    std::size_t lineStart = dump.find("\r\n") + 2;
    while (lineStart < dump.size()) {
        // Skipping six characters passes the ": " after the offset, so this finds the separator
        // before the text column, 7 + 49 = 56 characters in.
        EXPECT_EQ(dump.find(": ", lineStart + 6) - lineStart, 56U);
        lineStart = dump.find("\r\n", lineStart) + 2;
    }
}

TEST(HexDump, OffsetsCountInSixteens) {
    // 0x1001 bytes end with a full line at 0FF0 and one byte on the line at 1000.
    const std::string dump = hexDump(std::string(0x1001, 'x'));
    EXPECT_NE(dump.find("\r\n0FF0 : "), std::string::npos);
    EXPECT_NE(dump.find("\r\n1000 : 78 "), std::string::npos);
}
}  // namespace
