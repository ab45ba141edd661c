/*
 * Turns the pieces stringBytes refused into one message. Characters the layout cannot type and
 * unfinished escapes get separate sentences, each listing its pieces in quotes, separated by
 * commas.
 */
#include "keycodes/string_refusal.h"

#include <fmt/format.h>

#include "keycodes/string_text.h"

namespace {

std::string quotedList(const std::vector<std::string>& pieces) {
    std::string list;
    for (const std::string& piece : pieces) {
        // The first piece opens with a bare quote and later ones with a comma. An empty list gives
        // an empty string.
        list += (list.empty() ? "\"" : ", \"") + piece + "\"";
    }
    return list;
}

}  // namespace

std::string stringRefusalText(const std::vector<std::string>& refused, std::uint8_t layout) {
    std::vector<std::string> characters;
    std::vector<std::string> escapes;
    for (const std::string& piece : refused) {
        (piece.starts_with('\\') ? escapes : characters).push_back(piece);
    }
    std::string text;
    if (!characters.empty()) {
        text = fmt::format("{} cannot be typed on {}.", quotedList(characters),
                           keyboardLayoutTitle(layout));
        // The escape hint is added only when no escape sentence follows, since that sentence
        // explains the same escapes.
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
