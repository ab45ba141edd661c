#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "config/button_config.h"
#include "keycodes/key_recording.h"

// How the pauses between recorded keys become delay commands.
enum class RecordTiming {
    AsRecorded,  // each pause as long as it was, pauses under dropUnderMs left out
    Fixed,       // fixedMs between every two keys
    None,        // no delays
};

struct RecordOptions {
    RecordTiming timing = RecordTiming::AsRecorded;
    int dropUnderMs = 20;
    int fixedMs = 30;
    // Delays only where every key is up, so that the presses of a combination share commands.
    bool betweenCombinationsOnly = false;
    // Only the delays at the this many longest pauses; none: all of them.
    std::optional<std::size_t> longestDelaysKept;

    bool operator==(const RecordOptions&) const = default;
};

// The commands that replay `keys`: Keyboard commands of up to three words, with DelayMS commands
// (DelayS for pauses longer than a DelayMS word holds) between them as `options` say. Releases
// that follow one another without a delay and leave every key up become one RELEASE_ALL_KEYS.
std::vector<Action> recordToCommands(const std::vector<RecordedKey>& keys,
                                     const RecordOptions& options);

// The delay command for a pause of `ms` milliseconds.
Action delayCommand(std::int64_t ms);

// A way to make the commands fit when they do not.
struct FittingChoice {
    RecordOptions options;
    std::size_t commands = 0;
    // "Keep the 3 longest pauses (14 commands)"
    std::string text;
};

// The options close to `options` whose commands fit into `freeSlots` commands, fewest changes
// first: fewer delays (the longest pauses kept), delays only between combinations, no delays.
// Empty when the commands fit already or fit in no way.
std::vector<FittingChoice> fittingChoices(const std::vector<RecordedKey>& keys,
                                          const RecordOptions& options, std::size_t freeSlots);
