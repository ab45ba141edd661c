#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "logging/logger.h"

using LogCallback = std::function<void(LogLevel, std::string_view)>;

class TCallbackLogSink : public TLogSink {
public:
    TCallbackLogSink(LogLevel sinkLevel, LogCallback cb)
        : TLogSink(sinkLevel), callback(std::move(cb)) {}

    // Empty once the receiver is gone: the logger owns the sink until the program ends.
    LogCallback callback;

protected:
    void emit(LogLevel msgLevel, std::string_view line) override {
        if (callback) {
            callback(msgLevel, line);
        }
    }
};
