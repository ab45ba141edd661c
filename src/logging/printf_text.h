#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

// The program's printf-style formatting ("%d", "%-8s", "%.2f"): a format that does not fit its
// arguments throws fmt::format_error. The formatting itself is compiled once, in printf_text.cpp;
// fmt::sprintf would compile it, its floating-point part included, into every file that calls it.
std::string vprintfText(std::string_view format, fmt::printf_args args);

template <typename... Args>
std::string printfText(std::string_view format, const Args&... args) {
    return vprintfText(format, fmt::make_printf_args(args...));
}
