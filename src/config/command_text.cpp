/*
 * Formats an action as its command type name followed by each of its data words, in hex and in
 * decimal.
 */
#include "config/command_text.h"

#include "config/command_types.h"
#include "logging/printf_text.h"

std::string wordText(unsigned word) {
    // 26 gives "0x1A (26)".
    return printfText("0x%X (%d)", word, word);
}

std::string typeText(std::uint8_t type) {
    // An unknown type is shown by its number.
    return isKnownCommandType(type) ? std::string(commandTypeNames[type]) : std::to_string(type);
}

std::string rawCommandText(const Action& action, const ButtonConfig& cfg) {
    std::string text = typeText(action.type);
    // Only the first DATA_COUNT words are shown.
    for (int d = 0; d < cfg.DATA_COUNT; ++d) {
        text += " " + wordText(action.data[d]);
    }
    return text;
}
