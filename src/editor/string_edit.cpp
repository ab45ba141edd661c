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

// A refused piece that starts with a backslash is an escape left unfinished, not a character.
std::string refusalText(const std::vector<std::string>& refused, std::uint8_t layout) {
    std::vector<std::string> characters;
    std::vector<std::string> escapes;
    for (const std::string& piece : refused) {
        (piece.starts_with('\\') ? escapes : characters).push_back(piece);
    }
    std::string text;
    if (!characters.empty()) {
        text = fmt::format("{} cannot be typed on {}.", quotedList(characters),
                           keyboardLayoutTitle(layout));
        if (escapes.empty()) {
            text += " \\xNN writes any byte (NN: two hex digits), \\\\ a backslash.";
        }
    }
    if (!escapes.empty()) {
        text += fmt::format(
            "{}{}: \\ starts an escape: write \\\\ for a backslash or \\xNN for a "
            "byte (NN: two hex digits).",
            text.empty() ? "" : " ", quotedList(escapes));
    }
    return text;
}

}  // namespace

StringEdit editString(ButtonConfig& config, std::size_t index, std::string_view text) {
    StringBytes typed = stringBytes(text, config.keyboardLayout);
    if (!typed.refused.empty()) {
        return {false, fmt::format("String {} not changed: {}", index,
                                   refusalText(typed.refused, config.keyboardLayout))};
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
