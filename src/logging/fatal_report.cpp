/*
 * Formats fatal-path log lines into FixedText buffers: a level, time and thread prefix before each
 * line, stack address lines with a symbol name or module offset, and the frames below the faulting
 * address.
 */
#include "logging/fatal_report.h"

#include <algorithm>

namespace {
constexpr std::size_t levelNameWidth = 8;
constexpr std::size_t threadIdWidth = 8;
constexpr std::size_t addressLineMax = 255;
constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
}  // namespace

void appendFatalLogLine(FixedText& line, LogLevel level, const FatalStamp& stamp,
                        std::string_view text) {
    const std::string_view separator(&stamp.timeSeparator, 1);
    line.append(logLevelName(level)).padTo(levelNameWidth).append(": ");
    // secondsOfDay is split into two-digit hours, minutes and seconds; 3725 gives 01, 02 and 05,
    // joined by the stamp's separator.
    line.appendDecimal(static_cast<std::uint64_t>(stamp.secondsOfDay / secondsPerHour), 2)
        .append(separator)
        .appendDecimal(static_cast<std::uint64_t>(stamp.secondsOfDay / secondsPerMinute % 60), 2)
        .append(separator)
        .appendDecimal(static_cast<std::uint64_t>(stamp.secondsOfDay % secondsPerMinute), 2)
        .append(" ");
    const std::size_t idStart = line.size();
    // The thread id is padded to eight columns from where it starts, so the text after it lines
    // up.
    line.appendDecimal(stamp.threadId).padTo(idStart + threadIdWidth).append(" ");
    line.append(text).append("\r\n");
}

void appendFatalAddress(FixedText& text, std::uintptr_t address, const SafeSymbol& symbol) {
    const std::size_t start = text.size();
    text.append("  $").appendHex(address, 8);
    if (!symbol.name.empty()) {
        text.append("  ").append(symbol.name);
    } else if (!symbol.module.empty()) {
        text.append("  ").append(symbol.module).append("+0x").appendHex(symbol.offset, 1);
    }
    // Only this address line is cut to 255 characters; what text already held stays whole.
    text.truncate(start + addressLineMax);
}

std::span<const std::uintptr_t> framesBelowFault(std::span<const std::uintptr_t> frames,
                                                 std::uintptr_t faultingPc) {
    if (faultingPc == 0) {
        return frames;
    }
    const auto fault = std::find(frames.begin(), frames.end(), faultingPc);
    // Frames up to and including the faulting pc are dropped. When the pc is not found, no frames
    // remain; a zero pc keeps them all.
    return fault == frames.end() ? frames.last(0) : std::span(fault + 1, frames.end());
}
