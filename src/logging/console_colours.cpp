#include <fmt/format.h>

#include "logging/console.h"

std::string ansiForAttribute(std::uint8_t attribute) {
    if ((attribute & 0x0F) == CONSOLE_GREY) {
        return "\x1b[0m";
    }
    // ANSI numbers its colours red 1, green 2, blue 4: the console's bits the other way round.
    const int colour =
        ((attribute & 0x04) != 0 ? 1 : 0) | (attribute & 0x02) | ((attribute & 0x01) != 0 ? 4 : 0);
    const int base = (attribute & 0x08) != 0 ? 90 : 30;
    return fmt::format("\x1b[{}m", base + colour);
}
