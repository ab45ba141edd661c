#pragma once

#include <string>
#include <vector>

#include "config/button_config.h"

// One difference between two configurations, in the words the editor shows.
struct ConfigChange {
    std::string what;    // "list 3 command 4", "pin 5 repeatDelay", "string 1", ...
    std::string before;  // "(not in use)" for an entry beyond that side's counts
    std::string after;
    // A command whose Interpretation changed: its type and words on each side, which show the
    // words that changed; empty otherwise.
    std::string beforeWords{};
    std::string afterWords{};

    bool operator==(const ConfigChange&) const = default;
};

// Command by command (the Interpretation text), then pins by field, strings (by their bytes,
// shown as text), layout and interval; empty when both hold the same configuration.
std::vector<ConfigChange> configChanges(const ButtonConfig& before, const ButtonConfig& after);

// "what: before -> after"
std::string changeLine(const ConfigChange& change);

// The changes in one line: "what: before -> after", or "N changes, first: what: before -> after".
std::string changesSummary(const std::vector<ConfigChange>& changes);
