#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names of the extended, system and consumer tables are padded with blanks to at least this width.
inline constexpr std::size_t NAME_WIDTH = 24;
inline constexpr std::size_t EXT_NAME_WIDTH = NAME_WIDTH;
inline constexpr std::size_t SYSTEM_NAME_WIDTH = NAME_WIDTH;
inline constexpr std::size_t CONSUMER_NAME_WIDTH = NAME_WIDTH;

std::string padded(std::string_view name, std::size_t width);
std::string_view trimmed(std::string_view name);
