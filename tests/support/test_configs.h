#pragma once

#include "config/button_config.h"
#include "config/command_types.h"

// A configuration that uses every count to the full and every kind of value: all command types,
// an unknown type, extreme words, negative list numbers, strings with any byte.
inline ButtonConfig fullConfig() {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = ACTLIST_COUNT_MAX;
    cfg.ACTION_COUNT = ACTION_COUNT_MAX;
    cfg.btnPinsCnt = btnPinsCnt_max;
    cfg.strLst_Count = strLst_Count_max;
    for (int i = 0; i < ACTLIST_COUNT_MAX; ++i) {
        for (int j = 0; j < ACTION_COUNT_MAX; ++j) {
            const auto n = static_cast<std::uint16_t>(i * 16 + j);
            cfg.lists[i][j] = Action{static_cast<std::uint8_t>((i + j) % 11),
                                     {n, static_cast<std::uint16_t>(0xFFFF - n), 0x8000}};
        }
    }
    for (int k = 0; k < btnPinsCnt_max; ++k) {
        cfg.pins[k] = BtnPin{static_cast<std::uint8_t>(k + 2),
                             2,
                             0xFF,
                             -1,
                             static_cast<std::int8_t>(k - 3),
                             -128,
                             65535,
                             -2000000000,
                             400};
    }
    for (int k = 0; k < strLst_Count_max; ++k) {
        cfg.strings[k] = "str" + std::to_string(k);
    }
    cfg.strings[1] = std::string("\0\xFF\\x41\"\r\n;=\xC3\xA4", 13);
    cfg.strings[2] = "";
    cfg.keyboardLayout = 1;
    cfg.buttonStatePollingInterval = 0xFFFF;
    return cfg;
}
