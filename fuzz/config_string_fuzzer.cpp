// The configuration string parser on any bytes; whatever it accepts must survive the round trip
// parse -> build -> parse unchanged.

#include "config/config_string.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    silenceLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ButtonConfig parsed;
    if (!parseConfigStr(fuzzBytes(data, size), parsed)) {
        return 0;
    }
    const std::string built = getConfigStr(parsed);
    ButtonConfig again;
    fuzzCheck(parseConfigStr(built, again), "a built configuration string does not parse");
    fuzzCheck(getConfigStr(again) == built, "a configuration string changes in the round trip");
    return 0;
}
