/*
 * Drops messages the sink's level or enabled flag reject, gathers time, thread, memory and
 * separators, and passes the built line to emit.
 */
#include "logging/log_line.h"
#include "logging/logger.h"

void TLogSink::log(LogLevel msgLevel, std::string_view text) {
    if (msgLevel > level || !enabled) {
        return;
    }
    LogLineContext context;
    context.time = nowLocal();
    context.threadId = currentThreadId();
    // Memory is read only at the levels whose lines show it.
    if (msgLevel >= LogLevel::DEBUG) {
        context.memory = processMemory();
    }
    context.settings = formatSettings();
    emit(msgLevel, buildLogLine(msgLevel, text, context));
}
