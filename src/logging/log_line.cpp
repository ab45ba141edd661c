/*
 * Builds a log line's text from a LogLineContext: the time with the current separator, then a
 * memory stamp for levels from DEBUG on, then the thread id padded to 8 and the text.
 */
#include "logging/log_line.h"

#include <fmt/format.h>

#include "logging/hex_dump.h"

// Each field is padded to two digits: 9:05:03 with '.' gives "09.05.03".
std::string timeOfDayText(const DateTime& time, char timeSeparator) {
    return fmt::format("{:02}{}{:02}{}{:02}", time.hour, timeSeparator, time.minute, timeSeparator,
                       time.second);
}

std::string memoryStamp(const ProcessMemory& memory, char decimalSeparator) {
    std::string stamp;
    if (memory.totalVirtual != 0) {
        stamp += "1:" + formatByteSize(memory.freeVirtual, decimalSeparator) + "/" +
                 formatByteSize(memory.totalVirtual, decimalSeparator);
    }
    if (memory.heapFree != 0) {
        stamp += " 2:" + formatByteSize(memory.heapAllocated, decimalSeparator) + "/" +
                 formatByteSize(memory.heapFree, decimalSeparator);
    }
    // The blank keeps the thread id apart also when only the first half is known.
    if (!stamp.empty()) {
        stamp += ' ';
    }
    return stamp;
}

std::string buildLogLine(LogLevel level, std::string_view text, const LogLineContext& context) {
    const std::string time = timeOfDayText(context.time, context.settings.timeSeparator);
    // At DEBUG, with only the first half known, thread 42 gives "12:03:45 1:1.50Gb/4.00Gb 42
    // text": the id is padded to 8, then one blank.
    if (level >= LogLevel::DEBUG) {
        return fmt::format("{} {}{:<8} {}", time,
                           memoryStamp(context.memory, context.settings.decimalSeparator),
                           context.threadId, text);
    }
    // Levels above DEBUG skip the memory stamp.
    return fmt::format("{} {:<8} {}", time, context.threadId, text);
}
