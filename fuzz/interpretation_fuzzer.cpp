// The plain-language text of any command, read against any strings and keyboard layout, must be
// well-formed UTF-8: the editor's grid and the log show it as such.
//
// Input: the type byte, three little-endian data words, the keyboard layout, the string count,
// then the strings, each as a length byte and its bytes.

#include <algorithm>

#include "fuzz_checks.h"
#include "keycodes/interpretation.h"

namespace {
constexpr std::size_t headerSize = 9;

ButtonConfig configFrom(std::string_view input) {
    ButtonConfig config;
    config.keyboardLayout = static_cast<std::uint8_t>(input[7]);
    config.strLst_Count = static_cast<std::uint8_t>(input[8] % (strLst_Count_max + 1));
    input.remove_prefix(headerSize);
    for (std::string& text : config.strings) {
        if (input.empty()) {
            break;
        }
        const std::size_t length =
            std::min<std::size_t>(static_cast<unsigned char>(input[0]), input.size() - 1);
        text = input.substr(1, length);
        input.remove_prefix(1 + length);
    }
    return config;
}

Action actionFrom(std::string_view input) {
    Action action;
    action.type = static_cast<std::uint8_t>(input[0]);
    for (std::size_t d = 0; d < action.data.size(); ++d) {
        action.data[d] =
            static_cast<std::uint16_t>(static_cast<unsigned char>(input[1 + 2 * d]) |
                                       static_cast<unsigned char>(input[2 + 2 * d]) << 8);
    }
    return action;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzBytes(data, size);
    if (input.size() < headerSize) {
        return 0;
    }
    const std::string text = interpretAction(actionFrom(input), configFrom(input));
    fuzzCheck(isValidUtf8(text), "the interpretation is not well-formed UTF-8");
    return 0;
}
