#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why a text gives no string: the pieces stringBytes refused (string_text.h) for layout `layout`,
// said as the user reads them. A piece that starts with a backslash is an escape left unfinished,
// not a character.
std::string stringRefusalText(const std::vector<std::string>& refused, std::uint8_t layout);
