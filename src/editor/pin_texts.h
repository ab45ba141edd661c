#pragma once

#include <array>
#include <string_view>

// The pin grid: a title row and an index column around the nine fields of a pin record.
inline constexpr int PIN_GRID_ROWS = 7;
inline constexpr int PIN_GRID_COLUMNS = 10;
inline constexpr int PIN_BITFLAGS_COLUMN = 3;
inline constexpr int PIN_TRIGGER_TIME_COLUMN = 8;
inline constexpr int BITFLAG_COUNT = 8;

struct PinColumn {
    std::string_view title;
    int width;
};

inline constexpr std::array<PinColumn, PIN_GRID_COLUMNS> PIN_COLUMNS{{
    {"", 32},
    {"phys. pin", 64},
    {"pin mode", 64},
    {"bitflags", 64},
    {"listTrigger", 64},
    {"listRepeat", 64},
    {"listRelease", 64},
    {"repeatDelay", 70},
    {"triggerTime", 80},
    {"trigger treshold", 90},
}};

// Item i stands for bit value 2^i.
inline constexpr std::array<std::string_view, BITFLAG_COUNT> BITFLAG_CAPTIONS{
    "1 TRIGGER ON HIGH OR LOW LEVEL",
    "2 CURRENT STATE (HIGH/LOW)",
    "4 PIN STATE HAS CHANGED",
    "8 REPITITION STARTED",
    "16 LAST PIN LEVEL (HIGH/LOW)",
    "32 PIN OPERATES IN \"SOLO\" MODE",
    "64 DIGITAL PIN",
    "128 NO AUTO RELEASE ON THIS PIN",
};

inline constexpr std::string_view PIN_BSP_LABEL =
    "Button state polling interval in ms (default 100):";
inline constexpr std::string_view PIN_BSP_HINT = "(confirm with ENTER after editing)";
inline constexpr int PIN_BSP_MIN = 10;
inline constexpr int PIN_BSP_MAX = 2000;

inline constexpr std::string_view PIN_SAVING_TEXT = "Saving to button memory";
inline constexpr std::string_view PIN_SAVED_TEXT =
    "Button memory updated. Do not forget to \"save to flash\" if the new pin configuration "
    "works properly!";
inline constexpr std::string_view PIN_NOT_SAVED_TEXT =
    "The button memory was not updated; the change is kept here and \"Save to btn mem/test\" "
    "sends it once the device answers.";
inline constexpr std::string_view PIN_TRIGGER_TIME_REFUSAL =
    "triggerTime is counted by the device; it cannot be edited.";

inline constexpr std::string_view PIN_LIST_HELP =
    "execute command list number 1..7\n"
    "command list number 0=default execution in USB standby mode\n"
    "command list number -1=no list execution";

// The help page of grid column k is entry k - 1.
inline constexpr std::array<std::string_view, PIN_GRID_COLUMNS - 1> PIN_HELP_TEXTS{
    "Analog pin numbers: 18..21 (A0..A3 on board)\n"
    "Digital pin numbers: 5..10 (5..10 on board)\n"
    "\n"
    "// Tapperdoon phys. connections:\n"
    "// NormallyClosed-button between Pin18 (PinA0 on board) and GND\n"
    "// NormallyOpen-button   between Pin19 (PinA1 on board) and GND\n"
    "\n"
    "// Clunkel phys. connections:\n"
    "// NormallyOpen-button   between Pin18 (PinA0 on board) and GND\n"
    "// NormallyOpen-button   between Pin19 (PinA1 on board) and GND\n"
    "// NormallyOpen-button   between Pin20 (PinA2 on board) and GND\n"
    "// NormallyOpen-button   between Pin21 (PinA3 on board) and GND",

    "INPUT=0\n"
    "OUTPUT=1\n"
    "INPUT_PULLUP=2 (default)",

    "triggerLevel: HIGH=1, LOW=0\n"
    "pin SOLO mode: 1=no other pins can trigger when this pin is triggered\n"
    "digital pin: analog pin mode is default; IMPORTANT: the pin-treshold must 0 when setting a "
    "pin to digital mode. analog pin numbers: 18..21 (A0..A3 on board); digital pin numbers: "
    "5..10 (5..10 on board); \n"
    "no auto release: disable the global auto release on command list end. Note: Use 0x8000 "
    "(only keyboard) or 0xffff (all devices) for manual release.",

    PIN_LIST_HELP,
    PIN_LIST_HELP,
    PIN_LIST_HELP,

    "repeatDelay=delay in milliseconds after first trigger until the listRepeat will be executed",

    "global counter for every pin: pin trigger time in milliseconds since USB power on",

    "analog pin treshold: 0..1024 ; (0=phys. low level=0V; 1024=phys. high level=3.3V) "
    "default=400\n"
    "digital pin treshold: must be always 0",
};
