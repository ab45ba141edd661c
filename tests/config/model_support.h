#pragma once

#include <random>
#include <string>

#include "config/button_config.h"

// Every field, counts included, beyond the observer.
bool sameContent(const ButtonConfig& a, const ButtonConfig& b);

// Counts in range, random commands, pins, strings of up to 255 arbitrary bytes, layout, interval.
ButtonConfig randomConfig(std::mt19937& rng);

// `target` with the counts of `source` and the entries in use taken from it; everything beyond
// the counts stays as `target` had it.
ButtonConfig withEntriesInUse(const ButtonConfig& source, const ButtonConfig& target);

std::string bytes(std::initializer_list<int> values);

// Records what the model tells its owner.
class RecordingObserver : public ButtonConfigObserver {
  public:
    void actlistCountChanged(int count) override { counts.push_back(count); }
    void listCleared(int listNumber) override { cleared.push_back(listNumber); }

    std::vector<int> counts;
    std::vector<int> cleared;
};
