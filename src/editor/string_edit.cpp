/*
 * Turns a cell's text into the bytes of string `index` for the configuration's layout, and stores
 * them only when every check passes. Otherwise it returns the refusal text and the string keeps
 * its bytes.
 */
#include "editor/string_edit.h"

#include <fmt/format.h>

#include "keycodes/string_refusal.h"
#include "keycodes/string_text.h"

StringEdit editString(ButtonConfig& config, std::size_t index, std::string_view text) {
    StringBytes typed = stringBytes(text, config.keyboardLayout);
    // Characters the layout can't type are reported before the length check, so an over-long text
    // with such characters names the characters.
    if (!typed.refused.empty()) {
        return {false, fmt::format("String {} not changed: {}", index,
                                   stringRefusalText(typed.refused, config.keyboardLayout))};
    }
    if (typed.bytes.size() > STRING_LENGTH_MAX) {
        return {false, fmt::format("String {} not changed: a string can hold at most {} bytes, "
                                   "the text makes {}.",
                                   index, STRING_LENGTH_MAX, typed.bytes.size())};
    }
    std::string& stored = config.strings.at(index);
    // Equal bytes give the default result, with `changed` false and no refusal.
    if (typed.bytes == stored) {
        return {};
    }
    stored = std::move(typed.bytes);
    return {true, {}};
}
