/*
 * Defines the in-memory button configuration. Fixed arrays of action lists, strings and pin
 * records are sized for the maximum counts, and separate count fields say how many of each are in
 * use. An action is a command type plus up to three 16-bit data words. Pin records mirror the
 * device's packed 14-byte layout so they can be copied as raw bytes. Defaulted equality compares
 * every field, counts included.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

// The _MAX constants size the arrays; ButtonConfig's count fields choose how much of them is in
// use.
inline constexpr int ACTLIST_COUNT_MAX = 16;
inline constexpr int ACTION_COUNT_MAX = 16;
inline constexpr int DATA_COUNT_MAX = 3;
inline constexpr int btnPinsCnt_max = 6;
inline constexpr int strLst_Count_max = 16;
inline constexpr std::size_t STRING_LENGTH_MAX = 255;

// Action::type stores this as a plain byte, so a value outside these constants can still be held.
enum CommandType : std::uint8_t {
    CMD_NONE = 0,
    CMD_HID_SYSTEM = 1,
    CMD_KEYBOARD = 2,
    CMD_TYPE_STRING = 3,
    CMD_HID_CONSUMER = 4,
    CMD_DELAY_MS = 5,
    CMD_DELAY_S = 6,
    CMD_SET_CURR_LIST_IDX = 7,
    CMD_MOUSE = 8,
    CMD_SERIAL_TX = 9,
};

struct Action {
    std::uint8_t type = 0;
    // Command text shows only the first DATA_COUNT of these words.
    std::array<std::uint16_t, DATA_COUNT_MAX> data{};

    bool operator==(const Action&) const = default;
};

using ActionList = std::array<Action, ACTION_COUNT_MAX>;

// The device's own record layout; files and configuration strings copy these 14 bytes as they are.
static_assert(std::endian::native == std::endian::little,
              "BtnPin is copied as little-endian bytes");
#pragma pack(push, 1)
struct BtnPin {
    std::uint8_t physPin = 0;
    std::uint8_t pinMode = 0;
    std::uint8_t bitflags = 0;
    std::int8_t listTrigger = 0;
    std::int8_t listRepeat = 0;
    std::int8_t listRelease = 0;
    std::uint16_t repeatDelay = 0;
    std::int32_t triggerTime = 0;
    std::uint16_t triggerThreshold = 0;

    bool operator==(const BtnPin&) const = default;
};
#pragma pack(pop)
// Six one-byte fields plus 2 + 4 + 2 bytes make 14; unpacked, the int32 field's alignment would
// pad the struct to 16.
static_assert(sizeof(BtnPin) == 14);

inline constexpr std::size_t BTN_PIN_SIZE = sizeof(BtnPin);

std::array<std::uint8_t, BTN_PIN_SIZE> pinToBytes(const BtnPin& pin);
BtnPin pinFromBytes(const std::uint8_t* bytes);

// The highest list number the list selector offers while `actlistCount` lists are in use.
inline constexpr int highestListNumber(int actlistCount) {
    // With 8 lists in use this gives 7; with 1 or 0 lists it gives 0.
    return actlistCount < 2 ? 0 : actlistCount - 1;
}

struct ButtonConfig {
    std::array<ActionList, ACTLIST_COUNT_MAX> lists{};
    std::array<std::string, strLst_Count_max> strings{};
    std::array<BtnPin, btnPinsCnt_max> pins{};
    std::uint8_t keyboardLayout = 0;
    std::uint16_t buttonStatePollingInterval = 0;
    // Default use: 8 of 16 lists, 8 of 16 actions, all 3 data words, 4 of 6 pins and all 16
    // strings.
    std::uint8_t ACTLIST_COUNT = 8;
    std::uint8_t ACTION_COUNT = 8;
    std::uint8_t DATA_COUNT = 3;
    std::uint8_t btnPinsCnt = 4;
    std::uint8_t strLst_Count = 16;

    // Every field counts, so a field added later is compared, undone and marked unflashed too.
    bool operator==(const ButtonConfig&) const = default;

    void resetConfig();
    void clearList(int n);
    void setActlist_count(std::uint8_t n);
    void setAction_count(std::uint8_t n);
};
