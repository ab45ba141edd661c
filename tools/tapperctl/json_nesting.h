#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Line and column, counted from 1.
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Where `text` opens an array or object nested more than `maxDepth` deep, outside strings; none
// when it nests no deeper. Checked before parsing, so that no deep value ever reaches code that
// walks it recursively.
std::optional<TextPlace> nestingBeyond(std::string_view text, int maxDepth);
