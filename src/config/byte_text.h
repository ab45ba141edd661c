#pragma once

#include <optional>
#include <string>
#include <string_view>

// Device strings are bytes; JSON wants UTF-8. Well-formed UTF-8 passes unchanged, a backslash
// becomes "\\" and every other byte "\xHH", so any byte string survives the round trip.
std::string bytesToText(std::string_view bytes);

// bytesToText with control characters escaped as well, for one line of a console's text.
std::string bytesToLine(std::string_view bytes);

// The inverse of bytesToText; nothing when an escape is malformed.
std::optional<std::string> textToBytes(std::string_view text);
