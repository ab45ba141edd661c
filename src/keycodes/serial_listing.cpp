/*
 * Builds the serial command listing people read: a two-line header naming the layout, then the
 * commands ConfigToSerialCmds produces, with each string's bytes rendered in the layout's text
 * form.
 */
#include "keycodes/serial_listing.h"

#include <fmt/format.h>

#include "config/serial_cmds.h"
#include "keycodes/string_text.h"

namespace {

std::string listingHeader(std::uint8_t layout) {
    return fmt::format(
        "-FOR THIS PROGRAM'S SERIAL TERMINAL (\"Show serial terminal\", or tapperctl "
        "send)-------------------------\r\n"
        "-Strings are written as {} types them, and that terminal sends each character as the "
        "byte the layout types it with, each escape as the byte it stands for.\r\n",
        keyboardLayoutTitle(layout));
}

}  // namespace

std::string serialCommandListing(const ButtonConfig& cfg) {
    const std::uint8_t layout = cfg.keyboardLayout;
    return listingHeader(layout) + ConfigToSerialCmds(cfg, [layout](std::string_view bytes) {
               std::string text = stringText(bytes, layout);
               // A string whose text differs from its raw bytes gets the plain-terminal note; an
               // identical one gets an empty note.
               std::string note = text == bytes ? "" : std::string(PLAIN_TERMINAL_NOTE);
               return RenderedString{std::move(text), std::move(note)};
           });
}
