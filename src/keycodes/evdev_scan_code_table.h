#pragma once

#include <array>
#include <cstdint>

// Linux input event codes (what X11 and Wayland report as keycode - 8) and the set-1 scan-code word
// the Windows low-level hook reports for the same key: E0-prefixed keys carry 0x8000, Num Lock is
// the extended 0x45 and Pause the plain one, and right Alt stands for AltGr, whose Ctrl event
// 0x021D names it.
struct EvdevScanCode {
    std::uint16_t evdev;
    std::uint16_t scanCode;
};

// clang-format off
inline constexpr auto evdevScanCodeTable = std::to_array<EvdevScanCode>({
    {  1, 0x0001},  // KEY_ESC
    {  2, 0x0002},  // KEY_1
    {  3, 0x0003},  // KEY_2
    {  4, 0x0004},  // KEY_3
    {  5, 0x0005},  // KEY_4
    {  6, 0x0006},  // KEY_5
    {  7, 0x0007},  // KEY_6
    {  8, 0x0008},  // KEY_7
    {  9, 0x0009},  // KEY_8
    { 10, 0x000A},  // KEY_9
    { 11, 0x000B},  // KEY_0
    { 12, 0x000C},  // KEY_MINUS
    { 13, 0x000D},  // KEY_EQUAL
    { 14, 0x000E},  // KEY_BACKSPACE
    { 15, 0x000F},  // KEY_TAB
    { 16, 0x0010},  // KEY_Q
    { 17, 0x0011},  // KEY_W
    { 18, 0x0012},  // KEY_E
    { 19, 0x0013},  // KEY_R
    { 20, 0x0014},  // KEY_T
    { 21, 0x0015},  // KEY_Y
    { 22, 0x0016},  // KEY_U
    { 23, 0x0017},  // KEY_I
    { 24, 0x0018},  // KEY_O
    { 25, 0x0019},  // KEY_P
    { 26, 0x001A},  // KEY_LEFTBRACE
    { 27, 0x001B},  // KEY_RIGHTBRACE
    { 28, 0x001C},  // KEY_ENTER
    { 29, 0x001D},  // KEY_LEFTCTRL
    { 30, 0x001E},  // KEY_A
    { 31, 0x001F},  // KEY_S
    { 32, 0x0020},  // KEY_D
    { 33, 0x0021},  // KEY_F
    { 34, 0x0022},  // KEY_G
    { 35, 0x0023},  // KEY_H
    { 36, 0x0024},  // KEY_J
    { 37, 0x0025},  // KEY_K
    { 38, 0x0026},  // KEY_L
    { 39, 0x0027},  // KEY_SEMICOLON
    { 40, 0x0028},  // KEY_APOSTROPHE
    { 41, 0x0029},  // KEY_GRAVE
    { 42, 0x002A},  // KEY_LEFTSHIFT
    { 43, 0x002B},  // KEY_BACKSLASH
    { 44, 0x002C},  // KEY_Z
    { 45, 0x002D},  // KEY_X
    { 46, 0x002E},  // KEY_C
    { 47, 0x002F},  // KEY_V
    { 48, 0x0030},  // KEY_B
    { 49, 0x0031},  // KEY_N
    { 50, 0x0032},  // KEY_M
    { 51, 0x0033},  // KEY_COMMA
    { 52, 0x0034},  // KEY_DOT
    { 53, 0x0035},  // KEY_SLASH
    { 54, 0x0036},  // KEY_RIGHTSHIFT
    { 55, 0x0037},  // KEY_KPASTERISK
    { 56, 0x0038},  // KEY_LEFTALT
    { 57, 0x0039},  // KEY_SPACE
    { 58, 0x003A},  // KEY_CAPSLOCK
    { 59, 0x003B},  // KEY_F1
    { 60, 0x003C},  // KEY_F2
    { 61, 0x003D},  // KEY_F3
    { 62, 0x003E},  // KEY_F4
    { 63, 0x003F},  // KEY_F5
    { 64, 0x0040},  // KEY_F6
    { 65, 0x0041},  // KEY_F7
    { 66, 0x0042},  // KEY_F8
    { 67, 0x0043},  // KEY_F9
    { 68, 0x0044},  // KEY_F10
    { 69, 0x8045},  // KEY_NUMLOCK
    { 70, 0x0046},  // KEY_SCROLLLOCK
    { 71, 0x0047},  // KEY_KP7
    { 72, 0x0048},  // KEY_KP8
    { 73, 0x0049},  // KEY_KP9
    { 74, 0x004A},  // KEY_KPMINUS
    { 75, 0x004B},  // KEY_KP4
    { 76, 0x004C},  // KEY_KP5
    { 77, 0x004D},  // KEY_KP6
    { 78, 0x004E},  // KEY_KPPLUS
    { 79, 0x004F},  // KEY_KP1
    { 80, 0x0050},  // KEY_KP2
    { 81, 0x0051},  // KEY_KP3
    { 82, 0x0052},  // KEY_KP0
    { 83, 0x0053},  // KEY_KPDOT
    { 85, 0x0076},  // KEY_ZENKAKUHANKAKU
    { 86, 0x0056},  // KEY_102ND
    { 87, 0x0057},  // KEY_F11
    { 88, 0x0058},  // KEY_F12
    { 89, 0x0073},  // KEY_RO
    { 90, 0x0078},  // KEY_KATAKANA
    { 91, 0x0077},  // KEY_HIRAGANA
    { 92, 0x0079},  // KEY_HENKAN
    { 93, 0x0070},  // KEY_KATAKANAHIRAGANA
    { 94, 0x007B},  // KEY_MUHENKAN
    { 95, 0x005C},  // KEY_KPJPCOMMA
    { 96, 0x801C},  // KEY_KPENTER
    { 97, 0x801D},  // KEY_RIGHTCTRL
    { 98, 0x8035},  // KEY_KPSLASH
    { 99, 0x8037},  // KEY_SYSRQ
    {100, 0x021D},  // KEY_RIGHTALT
    {102, 0x8047},  // KEY_HOME
    {103, 0x8048},  // KEY_UP
    {104, 0x8049},  // KEY_PAGEUP
    {105, 0x804B},  // KEY_LEFT
    {106, 0x804D},  // KEY_RIGHT
    {107, 0x804F},  // KEY_END
    {108, 0x8050},  // KEY_DOWN
    {109, 0x8051},  // KEY_PAGEDOWN
    {110, 0x8052},  // KEY_INSERT
    {111, 0x8053},  // KEY_DELETE
    {119, 0x0045},  // KEY_PAUSE
    {122, 0x00F2},  // KEY_HANGEUL
    {123, 0x00F1},  // KEY_HANJA
    {124, 0x007D},  // KEY_YEN
    {125, 0x805B},  // KEY_LEFTMETA
    {126, 0x805C},  // KEY_RIGHTMETA
    {127, 0x805D},  // KEY_COMPOSE
});
// clang-format on
