#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Ends the run as a finding, with `what` on standard error, when `holds` is false.
void fuzzCheck(bool holds, const char* what);

// The input as bytes.
std::string_view fuzzBytes(const std::uint8_t* data, std::size_t size);

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view text);

// The logger holds messages back until it is started; with no sinks it then drops them.
void silenceLogger();
