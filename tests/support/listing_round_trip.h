#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "config/button_config.h"
#include "config/serial_cmds.h"
#include "test_configs.h"

// The configurations of the listing's round trip through a terminal to a device.

// Every count full, every command type, and strings on `layout` that hold every byte value:
// strings 0 and 1 every value a string command can carry (all but ";", CR and LF), string 2
// bytes that look like escapes, strings 3 to 5 the three that end a command, the rest plain
// ASCII and random bytes.
inline ButtonConfig listedConfig(std::uint8_t layout) {
    ButtonConfig cfg = fullConfig();
    cfg.keyboardLayout = layout;
    std::string carried;
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        if (!breaksSerialCommand(one)) {
            carried += one;
        }
    }
    cfg.strings[0] = carried;
    cfg.strings[1] = std::string(carried.rbegin(), carried.rend());
    cfg.strings[2] = "\\x41\\\\x\\xg\\";
    cfg.strings[3] = "a;b";
    cfg.strings[4] = "x\ry";
    cfg.strings[5] = "\n";
    cfg.strings[6] = "Hello, world";
    cfg.strings[7] = "  leading blanks and a tab\t";
    std::mt19937 random(layout);
    std::uniform_int_distribution<std::size_t> length(1, STRING_LENGTH_MAX);
    std::uniform_int_distribution<std::size_t> pick(0, carried.size() - 1);
    for (std::size_t k = 8; k < cfg.strings.size(); ++k) {
        cfg.strings[k].clear();
        for (std::size_t n = length(random); n > 0; --n) {
            cfg.strings[k] += carried[pick(random)];
        }
    }
    return cfg;
}

// What a device holds before `cfg`'s listing is pasted: what the listing does not carry (the
// counts, layout, interval, commands of type 0 and the pins' trigger times) as in `cfg`, every
// command, string and pin it does carry blank.
inline ButtonConfig beforeListing(const ButtonConfig& cfg) {
    ButtonConfig before = cfg;
    for (auto& list : before.lists) {
        for (Action& action : list) {
            if (action.type != 0) {
                action = Action{};
            }
        }
    }
    before.strings.fill("");
    for (BtnPin& pin : before.pins) {
        pin = BtnPin{.triggerTime = pin.triggerTime};
    }
    return before;
}

// `cfg` as a device holding `before` holds it once the listing is pasted: a string the listing
// names instead of listing keeps what it was.
inline ButtonConfig afterListing(const ButtonConfig& cfg, const ButtonConfig& before) {
    ButtonConfig after = cfg;
    for (std::size_t k = 0; k < after.strings.size(); ++k) {
        if (breaksSerialCommand(after.strings[k])) {
            after.strings[k] = before.strings[k];
        }
    }
    return after;
}
