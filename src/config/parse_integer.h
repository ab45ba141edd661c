#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one rule for numbers typed into grid cells: decimal, or hex after "$", "x", "X", "0x",
// "0X", binary after "%", octal after "&", with optional leading blanks, tabs and sign.
std::optional<std::int32_t> parseInteger(std::string_view text);
