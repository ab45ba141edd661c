#include "editor/string_edit.h"

#include <fmt/format.h>

#include <vector>

#include "keycodes/string_text.h"

namespace {

std::string quotedList(const std::vector<std::string>& pieces) {
    std::string list;
    for (const std::string& piece : pieces) {
        list += (list.empty() ? "\"" : ", \"") + piece + "\"";
    }
    return list;
}

}  // namespace

StringEdit editString(ButtonConfig& config, std::size_t index, std::string_view text) {
    StringBytes typed = stringBytes(text, config.keyboardLayout);
    if (!typed.refused.empty()) {
        return {false, fmt::format("String {} not changed: {} cannot be typed on {}. \\xNN writes "
                                   "any byte (NN: two hex digits), \\\\ a backslash.",
                                   index, quotedList(typed.refused),
                                   keyboardLayoutTitle(config.keyboardLayout))};
    }
    if (typed.bytes.size() > STRING_LENGTH_MAX) {
        return {false, fmt::format("String {} not changed: a string can hold at most {} bytes, "
                                   "the text makes {}.",
                                   index, STRING_LENGTH_MAX, typed.bytes.size())};
    }
    std::string& stored = config.strings.at(index);
    if (typed.bytes == stored) {
        return {};
    }
    stored = std::move(typed.bytes);
    return {true, {}};
}
