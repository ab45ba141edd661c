#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "Len: n Bytes" and 16 bytes a line, offset, hex and characters, every line ending in CR LF.
std::string hexDump(std::string_view data);

// 100 -> "100.00Bytes", 1536 -> "1.50Kb"; `decimalSeparator` is the user's.
std::string formatByteSize(std::uint64_t bytes, char decimalSeparator = '.');
