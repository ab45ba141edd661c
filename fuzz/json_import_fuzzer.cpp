// tapperctl's JSON import on any text, nesting included: a file it does not take is refused with
// its message, never a crash; a configuration it takes survives the round trip through JSON.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/config_string.h"
#include "config_json.h"
#include "config_source.h"
#include "ctl_failure.h"
#include "fuzz_checks.h"

namespace {
// The import reads a file: one of the fuzzer's own, written anew for each input.
std::filesystem::path inputFile;

void removeInputFile() {
    std::error_code ignored;
    std::filesystem::remove(inputFile, ignored);
}

bool sameConfig(const ButtonConfig& a, const ButtonConfig& b) {
    return getConfigStr(a) == getConfigStr(b) && a.strings == b.strings;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    silenceLogger();
    inputFile = std::filesystem::temp_directory_path() /
                ("tapper_json_fuzz_" + std::to_string(getpid()) + ".json");
    std::atexit(removeInputFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(inputFile, std::ios::binary | std::ios::trunc);
        out << fuzzBytes(data, size);
    }
    ButtonConfig loaded;
    try {
        loaded = loadJsonFile(inputFile);
    } catch (const CtlFailure&) {
        return 0;
    }
    const Json json = configToJson(loaded);
    fuzzCheck(sameConfig(configFromJson(json), loaded),
              "a configuration changes in the round trip through JSON");
    return 0;
}
