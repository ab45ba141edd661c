#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "config/button_config.h"
#include "editor/pin_texts.h"

using BitflagChecks = std::array<bool, BITFLAG_COUNT>;

// The decimal text of the field behind grid column 1..9: bytes unsigned, list numbers signed,
// 16-bit words unsigned, triggerTime signed.
std::string pinFieldText(const BtnPin& pin, int column);

// The record with the field of `column` set to the low 8 or 16 bits of `value`; nothing for
// the index column and triggerTime, which are not edited.
std::optional<BtnPin> withPinField(BtnPin pin, int column, std::int32_t value);

BitflagChecks bitflagsToChecks(std::int32_t value);
std::uint8_t checksToBitflags(const BitflagChecks& checks);

// The polling interval the device is given: within 10..2000 ms.
int clampPollingInterval(int value);
