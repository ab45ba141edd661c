/*
 * Checks formatByteSize with a parameterised table. Sizes step by 1024 through Kb, Mb, Gb and Tb,
 * always with two decimals and the given separator, and anything past Tb stays in Tb.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "logging/hex_dump.h"

namespace {
struct SizeCase {
    std::uint64_t bytes;
    char separator;
    std::string expected;
};

class ByteSizeTable : public testing::TestWithParam<SizeCase> {};

TEST_P(ByteSizeTable, MatchesKnownAnswer) {
    EXPECT_EQ(formatByteSize(GetParam().bytes, GetParam().separator), GetParam().expected);
}

constexpr std::uint64_t KiB = 1024;

// Worked: 1536 / 1024 = 1.5, giving "1.50Kb", or "1,50Kb" with a comma. 1023 stays in Bytes, and
// 1024^5 shows as "1024.00Tb".
INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, ByteSizeTable,
    testing::Values(SizeCase{0, '.', "0.00Bytes"}, SizeCase{100, '.', "100.00Bytes"},
                    SizeCase{1023, '.', "1023.00Bytes"}, SizeCase{KiB, '.', "1.00Kb"},
                    SizeCase{1536, '.', "1.50Kb"}, SizeCase{1536, ',', "1,50Kb"},
                    SizeCase{KiB * KiB, '.', "1.00Mb"},
                    SizeCase{5 * KiB * KiB * KiB, '.', "5.00Gb"},
                    SizeCase{KiB * KiB * KiB * KiB, '.', "1.00Tb"},
                    SizeCase{KiB * KiB * KiB * KiB * KiB, '.', "1024.00Tb"}));
}  // namespace
