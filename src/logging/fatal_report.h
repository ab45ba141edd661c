#pragma once

// The lines of the fatal-signal path, built without the heap in the form the log file sink
// gives the logger's lines.

#include <cstdint>
#include <span>
#include <string_view>

#include "logging/fixed_text.h"
#include "logging/logger.h"
#include "logging/stack_trace.h"

// When and where a line is written.
struct FatalStamp {
    int secondsOfDay = 0;  // local time
    std::uint64_t threadId = 0;
    char timeSeparator = ':';
};

// "%-8s: " with the level's name, then the time, the thread id and the text as the logger's
// lines at ERROR and INFO have them, then CR LF.
void appendFatalLogLine(FixedText& line, LogLevel level, const FatalStamp& stamp,
                        std::string_view text);

// The form of describeAddress: "  $" and the address in upper-case hex, then two blanks and the
// symbol's name, or else the module, "+0x" and the offset in it; at most 255 characters.
void appendFatalAddress(FixedText& text, std::uintptr_t address, const SafeSymbol& symbol);

// The unwinder walks the signal handler's own frames and the signal frame before the frame that
// faulted at `faultingPc`: the frames after that one. All of them when `faultingPc` is not known
// (0), none when it is not among them.
std::span<const std::uintptr_t> framesBelowFault(std::span<const std::uintptr_t> frames,
                                                 std::uintptr_t faultingPc);
