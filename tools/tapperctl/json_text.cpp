/*
 * excerpt cuts by bytes: with max 3, "abcdef" becomes "abc...".
 */
#include "json_text.h"

#include "config/byte_text.h"

std::string jsonText(std::string_view text) {
    return bytesToText(text);
}

std::string excerpt(std::string_view text, std::size_t max) {
    return text.size() <= max ? std::string(text) : std::string(text.substr(0, max)) + "...";
}
