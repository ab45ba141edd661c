#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

enum class FrameState { Incomplete, Complete, Malformed };

struct ConfigFrame {
    FrameState state;
    std::size_t length;  // bytes of the whole string when Complete
};

// Follows the counts of a configuration string that starts at s[0] (the magic_header_id) to
// find where it ends, as a receiver must before it has the end signature in hand.
ConfigFrame measureConfigFrame(std::string_view s);

// The length of the configuration string that begins at bytes[start], by its own counts and
// markers, once every byte up to its end signature is there; nothing while bytes are missing, and
// nothing when the bytes there are no configuration string.
std::optional<std::size_t> completeConfigLength(std::string_view bytes, std::size_t start);
