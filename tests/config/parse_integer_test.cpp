/*
 * Checks parseInteger against a table of texts, each with the 32-bit value it must give or none
 * where the text must be refused.
 */
#include <gtest/gtest.h>

#include <optional>

#include "config/parse_integer.h"

namespace {

// One row: the text given and the value expected, where none means the text is rejected.
struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

constexpr std::optional<std::int32_t> none = std::nullopt;

// The rows set the rule. Leading spaces and tabs are allowed, but not trailing ones or a newline.
// One optional sign is allowed. Decimal must fit the int32 range. The $, x, X, 0x and 0X prefixes
// give hex, % gives binary and & gives octal, and their bits fill 32 bits: $FFFFFFFF is -1, and
// -$FFFFFFFF negates that to 1.
const IntegerCase integerCases[] = {
    {"0", 0},
    {"42", 42},
    {"007", 7},
    {"+5", 5},
    {"-5", -5},
    {" \t 12", 12},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", none},
    {"-2147483649", none},
    {"99999999999999999999", none},
    {"$FF", 255},
    {"$ff", 255},
    {"x1f", 31},
    {"X1F", 31},
    {"0x10", 16},
    {"0X10", 16},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$7FFFFFFF", 2147483647},
    {"$100000000", none},
    {"-$10", -16},
    {"-$FFFFFFFF", 1},
    {"+0x7", 7},
    {"%101", 5},
    {"%11111111111111111111111111111111", -1},
    {"%2", none},
    {"&17", 15},
    {"&8", none},
    {"", none},
    {"   ", none},
    {"-", none},
    {"+", none},
    {"$", none},
    {"0x", none},
    {"%", none},
    {"&", none},
    {"12 ", none},
    {"12a", none},
    {"1 2", none},
    {"- 1", none},
    {"--1", none},
    {"$G", none},
    {"0xx1", none},
    {"1e3", none},
    {"\n1", none},
};

TEST(ParseIntegerTest, FollowsTheGridRule) {
    for (const auto& c : integerCases) {
        EXPECT_EQ(parseInteger(c.text), c.value) << "\"" << c.text << "\"";
    }
}

}  // namespace
