#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the start of `s` (no overlong forms, no
// surrogates), or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view s);
