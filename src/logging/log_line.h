#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "logging/format_settings.h"
#include "logging/logger.h"
#include "logging/platform.h"

// What a log line says besides its text, taken when the line is logged.
struct LogLineContext {
    DateTime time;
    std::uint64_t threadId = 0;
    ProcessMemory memory;
    FormatSettings settings;
};

// "hh:mm:ss" with the time separator in force.
std::string timeOfDayText(const DateTime& time, char timeSeparator);

// "1:free/total 2:allocated/free " with each half left out when its figure is 0.
std::string memoryStamp(const ProcessMemory& memory, char decimalSeparator);

// Time, thread id and (at DEBUG and DEBUG2) the memory stamp before the text.
std::string buildLogLine(LogLevel level, std::string_view text, const LogLineContext& context);
