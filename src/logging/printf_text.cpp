/*
 * Compiles printf-style formatting once, handing the format to fmt::vsprintf as fmt's own view.
 */
#include "logging/printf_text.h"

std::string vprintfText(std::string_view format, fmt::printf_args args) {
    return fmt::vsprintf(fmt::string_view(format.data(), format.size()), args);
}
