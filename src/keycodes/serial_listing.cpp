#include "keycodes/serial_listing.h"

#include "config/serial_cmds.h"
#include "keycodes/string_text.h"

std::string serialCommandListing(const ButtonConfig& cfg) {
    return ConfigToSerialCmds(cfg, [layout = cfg.keyboardLayout](std::string_view bytes) {
        return stringText(bytes, layout);
    });
}
