#pragma once

#include <string>
#include <string_view>

#include "config/button_config.h"

inline constexpr unsigned char magic_header_id = 0xEE;
inline constexpr unsigned char LISTS_END_ID = 0xA3;
inline constexpr unsigned char PINS_END_ID = 0xB2;
inline constexpr unsigned char STRINGS_END_ID = 0xDF;
inline constexpr unsigned char END_SIGNATURE_ID = 0xEF;

// The configuration string of `cfg`: the bytes the device and the configuration file hold.
std::string getConfigStr(const ButtonConfig& cfg);

// s[p] + 256 * s[p + 1] with p counted from 1, or -1 when p + 1 lies past the end of s.
int wordAtStrPos(std::string_view s, int p);

// Parses a configuration string, with any bytes around it, into `cfg`. On failure `cfg` is left
// exactly as it was; the reasons are in the log.
bool parseConfigStr(std::string_view s, ButtonConfig& cfg);
