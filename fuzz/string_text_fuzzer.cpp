// The layouts' text form of string bytes: the first input byte picks the layout, the rest are the
// string. Its text must be UTF-8 without control characters and must give back the same bytes.

#include "fuzz_checks.h"
#include "keycodes/string_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t layout = data[0] % 4;  // the three tables and a value with none
    const std::string_view bytes = fuzzBytes(data + 1, size - 1);
    const std::string text = stringText(bytes, layout);
    fuzzCheck(isValidUtf8(text), "the text is not UTF-8");
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        fuzzCheck(u >= 0x20 && u != 0x7F, "the text holds a control character");
    }
    const StringBytes back = stringBytes(text, layout);
    fuzzCheck(back.refused.empty(), "the text of bytes is refused");
    fuzzCheck(back.bytes == bytes, "bytes -> text -> bytes changes the bytes");
    return 0;
}
