// parseInteger on any text; a number it reads must read back the same from its decimal and its
// hexadecimal form.

#include <fmt/format.h>

#include "config/parse_integer.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::int32_t> number = parseInteger(fuzzBytes(data, size));
    if (!number) {
        return 0;
    }
    fuzzCheck(parseInteger(fmt::format("{}", *number)) == number,
              "a number does not read back from its decimal form");
    fuzzCheck(parseInteger(fmt::format("  0x{:X}", static_cast<std::uint32_t>(*number))) == number,
              "a number does not read back from its hexadecimal form");
    return 0;
}
