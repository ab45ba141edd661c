/*
 * Maps grid columns 1..9 to the fields of a BtnPin for reading and writing, in the order of
 * PIN_COLUMNS' titles. It also converts a bitflags byte to and from one check per bit, and clamps
 * the polling interval.
 */
#include "editor/pin_fields.h"

#include <algorithm>

#include "logging/printf_text.h"

namespace {
// Column 9, and any number not listed, falls to triggerThreshold, so reading always yields a
// value.
std::int64_t pinFieldValue(const BtnPin& pin, int column) {
    switch (column) {
        case 1:
            return pin.physPin;
        case 2:
            return pin.pinMode;
        case 3:
            return pin.bitflags;
        case 4:
            return pin.listTrigger;
        case 5:
            return pin.listRepeat;
        case 6:
            return pin.listRelease;
        case 7:
            return pin.repeatDelay;
        case 8:
            return pin.triggerTime;
        default:
            return pin.triggerThreshold;
    }
}
}  // namespace

std::string pinFieldText(const BtnPin& pin, int column) {
    return printfText("%d", pinFieldValue(pin, column));
}

std::optional<BtnPin> withPinField(BtnPin pin, int column, std::int32_t value) {
    // Truncation keeps the low bits: 300 gives 44 as a byte, and 70000 gives 4464 as a word.
    const auto low8 = static_cast<std::uint8_t>(value);
    const auto low16 = static_cast<std::uint16_t>(value);
    switch (column) {
        case 1:
            pin.physPin = low8;
            break;
        case 2:
            pin.pinMode = low8;
            break;
        case 3:
            pin.bitflags = low8;
            break;
        case 4:
            // List fields go through the unsigned byte to std::int8_t, so 255 and -1 both store
            // -1.
            pin.listTrigger = static_cast<std::int8_t>(low8);
            break;
        case 5:
            pin.listRepeat = static_cast<std::int8_t>(low8);
            break;
        case 6:
            pin.listRelease = static_cast<std::int8_t>(low8);
            break;
        case 7:
            pin.repeatDelay = low16;
            break;
        case 9:
            pin.triggerThreshold = low16;
            break;
        // Column 0, triggerTime's column 8 and anything past 9 give nothing; editableCell relies
        // on this.
        default:
            return std::nullopt;
    }
    return pin;
}

BitflagChecks bitflagsToChecks(std::int32_t value) {
    BitflagChecks checks{};
    for (int i = 0; i < BITFLAG_COUNT; ++i) {
        // Bit i of value sets check i, and bits from BITFLAG_COUNT up are ignored: 5 ticks checks
        // 0 and 2.
        checks[static_cast<std::size_t>(i)] = ((value >> i) & 1) != 0;
    }
    return checks;
}

std::uint8_t checksToBitflags(const BitflagChecks& checks) {
    unsigned value = 0;
    for (int i = 0; i < BITFLAG_COUNT; ++i) {
        if (checks[static_cast<std::size_t>(i)]) {
            // The result fits a byte because BITFLAG_COUNT is 8.
            value |= 1u << i;
        }
    }
    return static_cast<std::uint8_t>(value);
}

int clampPollingInterval(int value) {
    // 5 becomes 10, and 2500 becomes 2000.
    return std::clamp(value, PIN_BSP_MIN, PIN_BSP_MAX);
}
