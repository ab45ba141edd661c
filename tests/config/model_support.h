#pragma once

#include <random>
#include <string>

#include "config/button_config.h"

// Counts in range, random commands, pins, strings of up to 255 arbitrary bytes, layout, interval.
ButtonConfig randomConfig(std::mt19937& rng);

// `target` with the counts of `source` and the entries in use taken from it; everything beyond
// the counts stays as `target` had it.
ButtonConfig withEntriesInUse(const ButtonConfig& source, const ButtonConfig& target);

std::string bytes(std::initializer_list<int> values);
