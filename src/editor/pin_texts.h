/*
 * Holds the pin window's fixed layout and texts: the grid size, the columns with their titles and
 * widths, the bitflag captions, the polling interval limits, the status messages and templates,
 * and the help for each column. The column constants are what the editor and field code use to
 * single out the bitflags and triggerTime columns. PIN_COLUMNS and PIN_HELP_TEXTS are ordered by
 * grid column and BITFLAG_CAPTIONS by bit, so moving one entry changes what a column or check
 * means.
 */
#pragma once

#include <array>
#include <string_view>

#include "logging/ui_text.h"

// The pin grid: a title row and an index column around the nine fields of a pin record.
inline constexpr int PIN_GRID_ROWS = 7;
// Column 0 holds the index, and columns 1..9 hold the nine fields in the order pinFieldValue and
// withPinField switch on.
inline constexpr int PIN_GRID_COLUMNS = 10;
// Clicks in the check group store bits only while this column is current, and rowBitflags reads
// this column's cell.
inline constexpr int PIN_BITFLAGS_COLUMN = 3;
// This column is refused for editing, and explainRefusal shows PIN_TRIGGER_TIME_REFUSAL for it.
inline constexpr int PIN_TRIGGER_TIME_COLUMN = 8;
// There is one check per bit of the byte-wide bitflags field, and checksToBitflags relies on eight
// bits fitting in a std::uint8_t.
inline constexpr int BITFLAG_COUNT = 8;

// A title also names the undo step of a cell edit; entry 0 has an empty title over the index
// column.
struct PinColumn {
    std::string_view title;
    int width;
};

// Entry k describes grid column k and must keep the field order of pinFieldValue.
inline constexpr std::array<PinColumn, PIN_GRID_COLUMNS> PIN_COLUMNS{{
    {"", 32},
    {TAPPER_TR("Pins", "phys. pin"), 64},
    {TAPPER_TR("Pins", "pin mode"), 64},
    {TAPPER_TR("Pins", "bitflags"), 64},
    {TAPPER_TR("Pins", "listTrigger"), 64},
    {TAPPER_TR("Pins", "listRepeat"), 64},
    {TAPPER_TR("Pins", "listRelease"), 64},
    {TAPPER_TR("Pins", "repeatDelay"), 70},
    {TAPPER_TR("Pins", "triggerTime"), 80},
    {TAPPER_TR("Pins", "trigger treshold"), 90},
}};

// Item i stands for bit value 2^i.
inline constexpr std::array<std::string_view, BITFLAG_COUNT> BITFLAG_CAPTIONS{
    TAPPER_TR("Pins", "1 TRIGGER ON HIGH OR LOW LEVEL"),
    TAPPER_TR("Pins", "2 CURRENT STATE (HIGH/LOW)"),
    TAPPER_TR("Pins", "4 PIN STATE HAS CHANGED"),
    TAPPER_TR("Pins", "8 REPITITION STARTED"),
    TAPPER_TR("Pins", "16 LAST PIN LEVEL (HIGH/LOW)"),
    TAPPER_TR("Pins", "32 PIN OPERATES IN \"SOLO\" MODE"),
    TAPPER_TR("Pins", "64 DIGITAL PIN"),
    TAPPER_TR("Pins", "128 NO AUTO RELEASE ON THIS PIN"),
};

inline constexpr std::string_view PIN_BSP_LABEL =
    TAPPER_TR("Pins", "Button state polling interval in ms (default 100):");
inline constexpr std::string_view PIN_BSP_HINT =
    TAPPER_TR("Pins", "(confirm with ENTER after editing)");
// These bounds are applied by clampPollingInterval and named as %2 in the out-of-range texts;
// PIN_BSP_MAX fits the std::uint16_t the interval is stored in.
inline constexpr int PIN_BSP_MIN = 10;
inline constexpr int PIN_BSP_MAX = 2000;

// Shown before the write starts, then replaced by the saved or not-saved text.
inline constexpr std::string_view PIN_SAVING_TEXT = TAPPER_TR("Pins", "Saving to button memory");
inline constexpr std::string_view PIN_SAVED_TEXT = TAPPER_TR(
    "Pins",
    "Button memory updated. Do not forget to \"save to flash\" if the new pin configuration "
    "works properly!");
// With the reason the write gave.
inline constexpr UiText PIN_NOT_SAVED = TAPPER_TEMPLATE(
    "Pins",
    "The button memory was not updated (%1); the change is kept here and \"Save to btn "
    "mem/test\" sends it once the device answers.");
// Shown by explainRefusal for a pin row's triggerTime cell.
inline constexpr std::string_view PIN_TRIGGER_TIME_REFUSAL =
    TAPPER_TR("Pins", "triggerTime is counted by the device; it cannot be edited.");

// The index column's titles.
inline constexpr UiText PIN_ROW_TITLE = TAPPER_TEMPLATE("Pins", "idx %1");
// %1..%3 take the row's index, the number of pins in use and the last index in use.
inline constexpr UiText PIN_ROW_NOT_IN_USE = TAPPER_TEMPLATE(
    "Pins",
    "idx %1 is not in use: the configuration has %2 pins (idx 0..%3), so a value there would not "
    "reach the device.");
// The second part of an interval's text.
inline constexpr UiText PIN_INTERVAL_SENT = TAPPER_TEMPLATE(
    "Pins",
    "Button state polling interval %1 ms sent to the device. Do not forget to \"save to flash\" if "
    "it works properly!");
// The interval, then the reason the send gave.
inline constexpr UiText PIN_INTERVAL_NOT_SENT = TAPPER_TEMPLATE(
    "Pins",
    "Button state polling interval %1 ms not sent to the device (%2); \"Save to btn mem/test\" "
    "sends it with the configuration.");
// An interval out of range: typed, the limit, what applies, then the second part.
inline constexpr UiText PIN_INTERVAL_ABOVE =
    TAPPER_TEMPLATE("Pins", "%1 ms is more than %2 ms: %3 ms applied. %4");
// Takes the same arguments as PIN_INTERVAL_ABOVE, with the lower limit as %2.
inline constexpr UiText PIN_INTERVAL_BELOW =
    TAPPER_TEMPLATE("Pins", "%1 ms is less than %2 ms: %3 ms applied. %4");

// Shared by the three list columns, 4 to 6, in PIN_HELP_TEXTS.
inline constexpr std::string_view PIN_LIST_HELP =
    TAPPER_TR("Pins",
              "execute command list number 1..7\n"
              "command list number 0=default execution in USB standby mode\n"
              "command list number -1=no list execution");

// The help page of grid column k is entry k - 1.
inline constexpr std::array<std::string_view, PIN_GRID_COLUMNS - 1> PIN_HELP_TEXTS{
    TAPPER_TR("Pins",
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
              "// NormallyOpen-button   between Pin21 (PinA3 on board) and GND"),

    TAPPER_TR("Pins",
              "INPUT=0\n"
              "OUTPUT=1\n"
              "INPUT_PULLUP=2 (default)"),

    TAPPER_TR(
        "Pins",
        "triggerLevel: HIGH=1, LOW=0\n"
        "pin SOLO mode: 1=no other pins can trigger when this pin is triggered\n"
        "digital pin: analog pin mode is default; IMPORTANT: the pin-treshold must 0 when setting "
        "a "
        "pin to digital mode. analog pin numbers: 18..21 (A0..A3 on board); digital pin numbers: "
        "5..10 (5..10 on board); \n"
        "no auto release: disable the global auto release on command list end. Note: Use 0x8000 "
        "(only keyboard) or 0xffff (all devices) for manual release."),

    PIN_LIST_HELP,
    PIN_LIST_HELP,
    PIN_LIST_HELP,

    TAPPER_TR("Pins",
              "repeatDelay=delay in milliseconds after first trigger until the listRepeat will be "
              "executed"),

    TAPPER_TR("Pins",
              "global counter for every pin: pin trigger time in milliseconds since USB power on"),

    TAPPER_TR("Pins",
              "analog pin treshold: 0..1024 ; (0=phys. low level=0V; 1024=phys. high level=3.3V) "
              "default=400\n"
              "digital pin treshold: must be always 0"),
};
