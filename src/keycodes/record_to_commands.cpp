/*
 * Turns recorded keys into device commands. The words go into keyboard commands of up to
 * DATA_COUNT_MAX words, split by delay commands at the pauses the options keep. keptPauses picks
 * those pauses and recordToCommands interleaves them with the keys. fittingChoices tries other
 * options to find ones whose commands fit a given number of free slots, offering each distinct
 * command list once.
 */
#include "keycodes/record_to_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "keycodes/key_code_types.h"

namespace {

constexpr std::int64_t DELAY_WORD_MAX = std::numeric_limits<std::uint16_t>::max();
constexpr std::int64_t MS_PER_S = 1000;

struct Pause {
    std::size_t before = 0;  // index of the key after the pause
    // The time between the two keys as recorded, even where a fixed delay replaces it.
    std::int64_t recordedMs = 0;
};

// The pauses that get a delay command, in the order of the keys.
std::vector<Pause> keptPauses(const std::vector<RecordedKey>& keys, const RecordOptions& options) {
    // With Fixed timing every gap between keys is a pause, even a zero one. As recorded keeps only
    // gaps above zero and at least dropUnderMs long. When longestDelaysKept is set, the pauses are
    // sorted by length with ties in key order, cut to that count, then put back in key order. For
    // example, gaps of 300, 50 and 300 with 2 kept keep the first and third.
    std::vector<Pause> pauses;
    if (options.timing == RecordTiming::None ||
        (options.timing == RecordTiming::Fixed && options.fixedMs <= 0)) {
        return pauses;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const std::int64_t ms = keys[i].ms - keys[i - 1].ms;
        const bool longEnough =
            options.timing == RecordTiming::Fixed || (ms > 0 && ms >= options.dropUnderMs);
        // With betweenCombinationsOnly, a pause counts only when it follows a release of all keys.
        const bool allowed =
            !options.betweenCombinationsOnly || keys[i - 1].word == RELEASE_ALL_KEYS;
        if (longEnough && allowed) {
            pauses.push_back({i, ms});
        }
    }
    if (options.longestDelaysKept && *options.longestDelaysKept < pauses.size()) {
        std::ranges::stable_sort(pauses, std::ranges::greater{}, &Pause::recordedMs);
        pauses.resize(*options.longestDelaysKept);
        std::ranges::sort(pauses, {}, &Pause::before);
    }
    return pauses;
}

// Releases that lead straight into a release of every key add nothing to it.
void dropReleasesBeforeReleaseAll(std::vector<std::uint16_t>& words) {
    // Walking forward, each release-all pops the words with the release flag just before it, so
    // A-up, B-up, release-all becomes release-all alone.
    std::vector<std::uint16_t> kept;
    for (std::uint16_t word : words) {
        if (word == RELEASE_ALL_KEYS) {
            while (!kept.empty() && (kept.back() & KEY_FLAG_RELEASE) != 0) {
                kept.pop_back();
            }
        }
        kept.push_back(word);
    }
    words = std::move(kept);
}

void appendKeyboardCommands(std::vector<Action>& commands, std::vector<std::uint16_t> words) {
    dropReleasesBeforeReleaseAll(words);
    // Words are packed DATA_COUNT_MAX to a command, and the last command's unused data stay zero.
    // An empty list adds no command.
    for (std::size_t i = 0; i < words.size(); i += DATA_COUNT_MAX) {
        Action action{CMD_KEYBOARD, {}};
        for (std::size_t d = 0; d < DATA_COUNT_MAX && i + d < words.size(); ++d) {
            action.data[d] = words[i + d];
        }
        commands.push_back(action);
    }
}

std::size_t commandCount(const std::vector<RecordedKey>& keys, const RecordOptions& options) {
    return recordToCommands(keys, options).size();
}

// The most delays, at the longest pauses, with which the commands fit; none when not even one
// delay fits.
std::optional<RecordOptions> keepLongest(const std::vector<RecordedKey>& keys,
                                         RecordOptions options, std::size_t freeSlots) {
    // Tries from all pauses down to one, so the first count that fits is the largest; each try
    // rebuilds every command.
    const std::size_t pauses = keptPauses(keys, options).size();
    for (std::size_t kept = pauses; kept > 0; --kept) {
        options.longestDelaysKept = kept;
        if (commandCount(keys, options) <= freeSlots) {
            return options;
        }
    }
    return std::nullopt;
}

std::string pausesText(std::size_t kept) {
    return kept == 1 ? "the longest pause" : fmt::format("the {} longest pauses", kept);
}

std::string commandsText(std::size_t commands) {
    return fmt::format("({} command{})", commands, commands == 1 ? "" : "s");
}

}  // namespace

Action delayCommand(std::int64_t ms) {
    // Up to the 16-bit limit the delay is in milliseconds, with negatives as 0. Longer delays are
    // rounded to whole seconds and capped, so 70400 ms becomes 70 s and 70500 ms becomes 71 s.
    if (ms <= DELAY_WORD_MAX) {
        return {CMD_DELAY_MS, {static_cast<std::uint16_t>(std::max<std::int64_t>(ms, 0)), 0, 0}};
    }
    const std::int64_t seconds = std::min((ms + MS_PER_S / 2) / MS_PER_S, DELAY_WORD_MAX);
    return {CMD_DELAY_S, {static_cast<std::uint16_t>(seconds), 0, 0}};
}

std::vector<Action> recordToCommands(const std::vector<RecordedKey>& keys,
                                     const RecordOptions& options) {
    std::vector<Action> commands;
    std::vector<std::uint16_t> words;
    const std::vector<Pause> pauses = keptPauses(keys, options);
    auto pause = pauses.begin();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A delay goes before the key that ends its pause, after the words gathered so far are
        // flushed as keyboard commands. The pauses are in key order, so one iterator walks them.
        if (pause != pauses.end() && pause->before == i) {
            appendKeyboardCommands(commands, std::exchange(words, {}));
            const bool fixed = options.timing == RecordTiming::Fixed;
            commands.push_back(delayCommand(fixed ? options.fixedMs : pause->recordedMs));
            ++pause;
        }
        words.push_back(keys[i].word);
    }
    appendKeyboardCommands(commands, std::move(words));
    return commands;
}

std::vector<FittingChoice> fittingChoices(const std::vector<RecordedKey>& keys,
                                          const RecordOptions& options, std::size_t freeSlots) {
    std::vector<FittingChoice> choices;
    // Nothing is offered when the commands already fit, or when there are no delays left to drop.
    if (commandCount(keys, options) <= freeSlots || options.timing == RecordTiming::None) {
        return choices;
    }
    std::vector<std::vector<Action>> offered;
    const auto offer = [&](const RecordOptions& choice, const std::string& text) {
        std::vector<Action> commands = recordToCommands(keys, choice);
        // A choice is skipped if it still does not fit or makes the same commands as an earlier
        // one.
        if (commands.size() > freeSlots || std::ranges::find(offered, commands) != offered.end()) {
            return;
        }
        choices.push_back({choice, commands.size(), text + " " + commandsText(commands.size())});
        offered.push_back(std::move(commands));
    };
    // The choices come in order: fewer of the longest pauses, then delays only between
    // combinations (cut down if needed), then no delays at all.
    if (const auto fewer = keepLongest(keys, options, freeSlots)) {
        offer(*fewer, "Keep " + pausesText(*fewer->longestDelaysKept));
    }
    if (!options.betweenCombinationsOnly) {
        RecordOptions between = options;
        between.betweenCombinationsOnly = true;
        between.longestDelaysKept.reset();
        if (commandCount(keys, between) <= freeSlots) {
            offer(between, "Delays only between combinations");
        } else if (const auto fewer = keepLongest(keys, between, freeSlots)) {
            offer(*fewer,
                  "Delays only between combinations, " + pausesText(*fewer->longestDelaysKept));
        }
    }
    RecordOptions none = options;
    none.timing = RecordTiming::None;
    none.betweenCombinationsOnly = false;
    none.longestDelaysKept.reset();
    offer(none, "No delays");
    return choices;
}
