#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every text from a device or a file that goes into output (version texts, port names, error
// descriptions, messages) passes here: well-formed UTF-8 as it is, a backslash as "\\" and any
// other byte as "\xNN", the escapes `export` writes strings with, so that JSON output stays valid
// whatever bytes the text holds.
std::string jsonText(std::string_view text);

// The start of `text`, at most `max` bytes, with "..." when cut: a message quotes input, never
// all of it.
std::string excerpt(std::string_view text, std::size_t max);
