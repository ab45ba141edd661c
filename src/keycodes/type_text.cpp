/*
 * Turns user text into a string slot plus a typeString command for it. typeText converts the text
 * through the configured layout and refuses it for untypeable characters, emptiness or excess
 * length. It then reuses a string that already holds the bytes, or takes the first empty string in
 * use that no string or serial-send command in use names.
 */
#include "keycodes/type_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "keycodes/string_refusal.h"
#include "keycodes/string_text.h"

namespace {

std::size_t stringsInUse(const ButtonConfig& config) {
    // The count is clamped so that a stored count larger than the array never indexes past it.
    return std::min<std::size_t>(config.strLst_Count, config.strings.size());
}

bool referredTo(const ButtonConfig& config, std::size_t index) {
    // Only the lists and commands in use are scanned, each count clamped to its maximum.
    const int lists = std::min<int>(config.ACTLIST_COUNT, ACTLIST_COUNT_MAX);
    const int commands = std::min<int>(config.ACTION_COUNT, ACTION_COUNT_MAX);
    for (int l = 0; l < lists; ++l) {
        const ActionList& actions = config.lists[static_cast<std::size_t>(l)];
        for (int c = 0; c < commands; ++c) {
            const Action& a = actions[static_cast<std::size_t>(c)];
            // Both string-typing and serial-send commands name their string by index in data[0].
            if ((a.type == CMD_TYPE_STRING || a.type == CMD_SERIAL_TX) && a.data[0] == index) {
                return true;
            }
        }
    }
    return false;
}

std::optional<std::size_t> stringFor(const ButtonConfig& config, const std::string& bytes) {
    const std::size_t inUse = stringsInUse(config);
    for (std::size_t i = 0; i < inUse; ++i) {
        if (config.strings[i] == bytes) {
            return i;
        }
    }
    // This second pass runs only after the exact-match pass, so an existing copy of the bytes wins
    // over an earlier free slot.
    for (std::size_t i = 0; i < inUse; ++i) {
        if (config.strings[i].empty() && !referredTo(config, i)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string refusalOf(const StringBytes& typed, const ButtonConfig& config) {
    // Refused pieces are checked first, so text made only of refused pieces reports the refusal
    // rather than "nothing to type".
    if (!typed.refused.empty()) {
        return "Text not taken: " + stringRefusalText(typed.refused, config.keyboardLayout);
    }
    if (typed.bytes.empty()) {
        return "Text not taken: there is nothing to type.";
    }
    if (typed.bytes.size() > STRING_LENGTH_MAX) {
        return fmt::format("Text not taken: a string can hold at most {} bytes, the text makes {}.",
                           STRING_LENGTH_MAX, typed.bytes.size());
    }
    return {};
}

}  // namespace

TypeTextResult typeText(const ButtonConfig& config, std::string_view text) {
    StringBytes typed = stringBytes(text, config.keyboardLayout);
    if (std::string refusal = refusalOf(typed, config); !refusal.empty()) {
        return {std::nullopt, std::move(refusal)};
    }
    const std::optional<std::size_t> index = stringFor(config, typed.bytes);
    if (!index) {
        return {std::nullopt,
                fmt::format("Text not taken: each of the {} strings in use holds text or is "
                            "typed or sent by a command.",
                            stringsInUse(config))};
    }
    const Action command{CMD_TYPE_STRING, {static_cast<std::uint16_t>(*index), 0, 0}};
    return {TypedText{*index, std::move(typed.bytes), command}, {}};
}
