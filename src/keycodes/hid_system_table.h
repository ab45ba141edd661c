#pragma once

#include <array>

#include "keycodes/key_code_types.h"

// HID system control usages (generic desktop page).
// Every name is padded with blanks to at least 24 characters, so that most names line up
// while the few long ones do not push the others far apart.
// clang-format off
inline constexpr auto hidSystemTable = std::to_array<THIDInfoType>({
    {"HID_SYSTEM_UNASSIGNED   ", 0x00},
    {"HID_SYSTEM_POWER_DOWN   ", 0x81},
    {"HID_SYSTEM_SLEEP        ", 0x82},
    {"HID_SYSTEM_WAKE_UP      ", 0x83},
    {"HID_SYSTEM_CONTEXT_MENU ", 0x84},
    {"HID_SYSTEM_MAIN_MENU    ", 0x85},
    {"HID_SYSTEM_APP_MENU     ", 0x86},
    {"HID_SYSTEM_MENU_HELP    ", 0x87},
    {"HID_SYSTEM_MENU_EXIT    ", 0x88},
    {"HID_SYSTEM_MENU_SELECT  ", 0x89},
    {"HID_SYSTEM_MENU_RIGHT   ", 0x8A},
    {"HID_SYSTEM_MENU_LEFT    ", 0x8B},
    {"HID_SYSTEM_MENU_UP      ", 0x8C},
    {"HID_SYSTEM_MENU_DOWN    ", 0x8D},
    {"HID_SYSTEM_COLD_RESTART ", 0x8E},
    {"HID_SYSTEM_WARM_RESTART ", 0x8F},
    {"HID_D_PAD_UP            ", 0x90},
    {"HID_D_PAD_DOWN          ", 0x91},
    {"HID_D_PAD_RIGHT         ", 0x92},
    {"HID_D_PAD_LEFT          ", 0x93},
    {"HID_SYSTEM_DOCK         ", 0xA0},
    {"HID_SYSTEM_UNDOCK       ", 0xA1},
    {"HID_SYSTEM_SETUP        ", 0xA2},
    {"HID_SYSTEM_BREAK        ", 0xA3},
    {"HID_SYSTEM_DEBUGGER_BREAK", 0xA4},
    {"HID_APPLICATION_BREAK   ", 0xA5},
    {"HID_APPLICATION_DEBUGGER_BREAK", 0xA6},
    {"HID_SYSTEM_SPEAKER_MUTE ", 0xA7},
    {"HID_SYSTEM_HIBERNATE    ", 0xA8},
    {"HID_SYSTEM_DISPLAY_INVERT", 0xB0},
    {"HID_SYSTEM_DISPLAY_INTERNAL", 0xB1},
    {"HID_SYSTEM_DISPLAY_EXTERNAL", 0xB2},
    {"HID_SYSTEM_DISPLAY_BOTH ", 0xB3},
    {"HID_SYSTEM_DISPLAY_DUAL ", 0xB4},
    {"HID_SYSTEM_DISPLAY_TOGGLE_INT_SLASH_EXT", 0xB5},
    {"HID_SYSTEM_DISPLAY_SWAP_PRIMARY_SLASH_SECONDARY", 0xB6},
    {"HID_SYSTEM_DISPLAY_LCD_AUTOSCALE", 0xB7},
});
// clang-format on
