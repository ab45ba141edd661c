#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Console text attributes as the Windows console knows them: the low four bits are the
// foreground colour (blue 1, green 2, red 4, bright 8).
inline constexpr std::uint8_t CONSOLE_GREY = 0x07;
inline constexpr std::uint8_t CONSOLE_BRIGHT_WHITE = 0x0F;

// The ANSI escape sequence that shows `attribute` on a terminal; grey is the terminal's normal
// colour.
std::string ansiForAttribute(std::uint8_t attribute);

// Platform side (console_posix.cpp, console_win.cpp). Writes are dropped when there is no
// console or standard output is not usable.
void allocateConsole();
void consoleSetAttribute(std::uint8_t attribute);
void consoleWrite(std::string_view text);
