#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "device/serial_link.h"

// How long the line must stay quiet before an answer that comes in pieces counts as complete.
inline constexpr std::chrono::milliseconds ANSWER_QUIET{50};
// The longest any answer may take, from the first receive on.
inline constexpr std::chrono::milliseconds ANSWER_READ_LIMIT{2000};

// Whether the bytes received so far are a whole answer.
using AnswerComplete = std::function<bool(std::string_view answer)>;

// Receives an answer that may arrive in pieces: what comes within `first`, then more while the
// line still carries data, until `complete` says the answer is whole, or else until the line
// has been quiet for ANSWER_QUIET or ANSWER_READ_LIMIT has passed. The result is Ok, Timeout
// when nothing came at all, or the link's error.
Received receiveUntilQuiet(SerialLink& link, std::chrono::milliseconds first,
                           const AnswerComplete& complete = {});
