#pragma once

#include <cstddef>
#include <string_view>

enum class FrameState { Incomplete, Complete, Malformed };

struct ConfigFrame {
    FrameState state;
    std::size_t length;  // bytes of the whole string when Complete
};

// Follows the counts of a configuration string that starts at s[0] (the magic_header_id) to
// find where it ends, as a receiver must before it has the end signature in hand.
ConfigFrame measureConfigFrame(std::string_view s);
