/*
 * Renders an Action as a line of readable text for the editor, chosen by command type: key and HID
 * codes as three names, strings by index into the config's strings, and delays, list switches and
 * mouse moves and clicks as short phrases. Any type it does not handle gives an empty string.
 */
#include "keycodes/interpretation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "keycodes/key_code_names.h"
#include "keycodes/string_text.h"
#include "logging/printf_text.h"
#include "logging/ui_text.h"

namespace {

constexpr std::array<std::string_view, 3> MOUSE_BUTTON_WORDS = {
    TAPPER_TR("Editor", " left"), TAPPER_TR("Editor", " middle"), TAPPER_TR("Editor", " right")};

template <typename NameOf>
std::string nameTriple(const Action& action, NameOf nameOf) {
    // Each of data[0], data[1] and data[2] is named, and the three names are joined by two blanks
    // each.
    return nameOf(action.data[0]) + "  " + nameOf(action.data[1]) + "  " + nameOf(action.data[2]);
}

// In the layout's text form, so that no byte of it reaches a view or terminal raw. Bounded by the
// strings held as well, so a count that was never clamped cannot read past them.
std::string commandString(std::uint16_t index, const ButtonConfig& config) {
    const std::size_t inUse = std::min<std::size_t>(config.strLst_Count, config.strings.size());
    if (index < inUse) {
        return stringText(config.strings[index], config.keyboardLayout);
    }
    return printfText("Invalid string index %d", index);
}

std::string mouseText(const Action& action) {
    std::string text = TAPPER_TR("Editor", "Mouse");
    // Coordinates are shown only when either of the first two values is above 0; a move to 0,0
    // shows just "Mouse".
    if (action.data[0] > 0 || action.data[1] > 0) {
        text += printfText(" x=%d, y=%d", action.data[0], action.data[1]);
    }
    if (action.data[2] > 0) {
        // Only the low byte of data[2] holds the button bits.
        text += " Click " + mouseButtonNames(static_cast<std::uint8_t>(action.data[2] & 0xFF));
    }
    return text;
}

}  // namespace

std::string interpretAction(const Action& action, const ButtonConfig& config) {
    switch (action.type) {
        case CMD_HID_SYSTEM:
            return nameTriple(action, systemCodeName);
        case CMD_KEYBOARD:
            return nameTriple(
                action, [&config](std::uint16_t code) { return keyboardCodeName(code, config); });
        case CMD_TYPE_STRING:
            return printfText("Type: %s", commandString(action.data[0], config));
        case CMD_HID_CONSUMER:
            return nameTriple(action, consumerCodeName);
        case CMD_DELAY_MS:
            return printfText("Delay %d milliseconds", action.data[0]);
        case CMD_DELAY_S:
            return printfText("Delay %d seconds", action.data[0]);
        case CMD_SET_CURR_LIST_IDX:
            return printfText("Set current list index to %d", action.data[0]);
        case CMD_MOUSE:
            return mouseText(action);
        case CMD_SERIAL_TX:
            return printfText("Serial send: %s", commandString(action.data[0], config));
        default:
            return {};
    }
}

std::string mouseButtonNames(std::uint8_t buttons) {
    std::string names;
    // Bit 0 is left, bit 1 middle and bit 2 right; each word starts with a blank, so 5 gives "
    // left right".
    for (std::size_t bit = 0; bit < MOUSE_BUTTON_WORDS.size(); ++bit) {
        if ((buttons >> bit) & 1U) {
            names += MOUSE_BUTTON_WORDS[bit];
        }
    }
    return names;
}
