/*
 * Gives each of the nine pin record fields a name, the range of its stored type, and a getter and
 * setter that move it as a 64-bit integer. Code can then read, check and write pin fields by name
 * without knowing their types. pinField builds one entry from a field's offset and type. Its
 * captureless lambdas turn into the plain function pointers the entry holds.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "config/button_config.h"

// One field of a pin record by its name, with the range its type holds.
struct PinField {
    std::string_view name;
    std::int64_t min;
    std::int64_t max;
    std::int64_t (*get)(const BtnPin&);
    void (*set)(BtnPin&, std::int64_t);
};

// Reached by offset and copied bytewise: the record is packed, so a field may sit unaligned.
template <std::size_t Offset, typename T>
constexpr PinField pinField(std::string_view name) {
    return {name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
            [](const BtnPin& pin) -> std::int64_t {
                T value;
                std::memcpy(&value, reinterpret_cast<const unsigned char*>(&pin) + Offset,
                            sizeof value);
                return value;
            },
            [](BtnPin& pin, std::int64_t value) {
                // set does not compare the value with min and max; a value outside them is only
                // converted by static_cast, so range checks must come before the call.
                const T field = static_cast<T>(value);
                std::memcpy(reinterpret_cast<unsigned char*>(&pin) + Offset, &field, sizeof field);
            }};
}

// In record order.
inline constexpr std::array<PinField, 9> pinFields = {
    pinField<offsetof(BtnPin, physPin), decltype(BtnPin::physPin)>("physPin"),
    pinField<offsetof(BtnPin, pinMode), decltype(BtnPin::pinMode)>("pinMode"),
    pinField<offsetof(BtnPin, bitflags), decltype(BtnPin::bitflags)>("bitflags"),
    pinField<offsetof(BtnPin, listTrigger), decltype(BtnPin::listTrigger)>("listTrigger"),
    pinField<offsetof(BtnPin, listRepeat), decltype(BtnPin::listRepeat)>("listRepeat"),
    pinField<offsetof(BtnPin, listRelease), decltype(BtnPin::listRelease)>("listRelease"),
    pinField<offsetof(BtnPin, repeatDelay), decltype(BtnPin::repeatDelay)>("repeatDelay"),
    pinField<offsetof(BtnPin, triggerTime), decltype(BtnPin::triggerTime)>("triggerTime"),
    pinField<offsetof(BtnPin, triggerThreshold), decltype(BtnPin::triggerThreshold)>(
        "triggerThreshold"),
};
