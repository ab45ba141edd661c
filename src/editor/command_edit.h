#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "logging/ui_text.h"

inline constexpr std::uint16_t KEY_FLAG_CTRL_BIT = 0x2000;
inline constexpr int FLAG_ITEM_COUNT = 3;  // CTRL, RAW, RELEASE: bits 13..15

// A typed data cell: its first word (so '0x1F (31)' reads as 0x1F) if it is 0..65535.
std::optional<std::uint16_t> parseDataValue(std::string_view text);

// Why a typed data cell (DATA1 for dataIndex 0) is refused and how to write it; nothing when
// the text is a valid word.
std::optional<std::string> dataCellError(int dataIndex, std::string_view text);

// The name of an edit step of one command cell (column 0 the type, 1..3 the data words).
std::string commandCellStepName(int list, int command, int column);

// "0x%X (%d)", as data cells show a word.
std::string formatDataWord(std::uint16_t word);

// '2-Keyboard', or '12 (ERROR)' for a type without a name.
std::string commandTypeText(std::uint8_t type);

// The ten pick-list entries '0-None' .. '9-SerialTX'.
std::array<std::string, 10> commandTypePickList();

// Only the first character counts: '4-HID_Consumer' gives 4, "12" gives 1, "Mouse" nothing.
std::optional<std::uint8_t> parseCommandType(std::string_view text);

// Which flag items are ticked for a data word; the group is enabled only for keyboard commands.
struct FlagsView {
    bool enabled = false;
    std::array<bool, FLAG_ITEM_COUNT> ticked{};
};
FlagsView flagsForWord(const Action& action, int dataIndex);

// Sets or clears bit 13 + item of a data word.
std::uint16_t withFlag(std::uint16_t word, int item, bool set);

// The question before clearing a list, and the other fixed texts of the main window.
std::string clearListQuestion(int listNumber);
inline constexpr std::string_view factoryQuestion = TAPPER_TR(
    "Editor",
    "Are you sure that you want flash back to factory settings? All configuration data will be "
    "lost.");
inline constexpr std::string_view reconnectQuestion = TAPPER_TR(
    "Editor",
    "Reconnecting reads the device again and replaces the changes not saved to its flash (Undo "
    "brings them back). Reconnect?");
inline constexpr std::string_view loadFromDeviceQuestion = TAPPER_TR(
    "Editor",
    "Loading from the device replaces the changes not saved to its flash (Undo brings them "
    "back). Load from the device?");
inline constexpr std::string_view closeQuestion =
    TAPPER_TR("Editor", "Do you want to flash your changes permanently to the button/box?");
inline constexpr std::string_view showChangesButton = TAPPER_TR("Editor", "Show changes");
