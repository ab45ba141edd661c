/*
 * Turns a terminal line into the bytes the current keyboard layout types, or into a refusal text,
 * and turns received bytes into text. Each call asks for the layout once.
 */
#include "editor/layout_terminal_encoding.h"

#include "keycodes/string_refusal.h"
#include "keycodes/string_text.h"

EncodedLine LayoutTerminalEncoding::lineBytes(std::string_view line) const {
    const std::uint8_t layout = layout_();
    StringBytes typed = stringBytes(line, layout);
    if (!typed.refused.empty()) {
        return {{}, stringRefusalText(typed.refused, layout)};
    }
    return {std::move(typed.bytes), {}};
}

std::string LayoutTerminalEncoding::lineText(std::string_view bytes) const {
    return stringText(bytes, layout_());
}
