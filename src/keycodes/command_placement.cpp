/*
 * Fits new commands into one action list of a ButtonConfig, either replacing its commands in use
 * or inserting them at a position by pushing later commands into trailing None slots.
 * freeCommandSlots measures the room, and placeCommands calls it first, so nothing changes when
 * the commands do not fit.
 */
#include "keycodes/command_placement.h"

#include <algorithm>

namespace {

int commandsInUse(const ButtonConfig& config) {
    // A config count above ACTION_COUNT_MAX is capped there.
    return std::min<int>(config.ACTION_COUNT, ACTION_COUNT_MAX);
}

bool validPlacement(const ButtonConfig& config, const CommandPlacement& placement) {
    return placement.list >= 0 && placement.list < ACTLIST_COUNT_MAX &&
           (!placement.insertAt ||
            (*placement.insertAt >= 0 && *placement.insertAt < commandsInUse(config)));
}

}  // namespace

std::size_t freeCommandSlots(const ButtonConfig& config, const CommandPlacement& placement) {
    if (!validPlacement(config, placement)) {
        return 0;
    }
    const int inUse = commandsInUse(config);
    if (!placement.insertAt) {
        return static_cast<std::size_t>(inUse);
    }
    const ActionList& actions = config.lists[static_cast<std::size_t>(placement.list)];
    int free = 0;
    // Counts None commands back from the last one in use and stops at the first other command:
    // with 5 in use, insertAt 1 and types K,K,None,None,None, the count is 3.
    for (int i = inUse - 1; i >= *placement.insertAt; --i) {
        if (actions[static_cast<std::size_t>(i)].type != CMD_NONE) {
            break;
        }
        ++free;
    }
    return static_cast<std::size_t>(free);
}

bool placeCommands(ButtonConfig& config, const CommandPlacement& placement,
                   const std::vector<Action>& commands) {
    if (commands.size() > freeCommandSlots(config, placement)) {
        return false;
    }
    ActionList& actions = config.lists[static_cast<std::size_t>(placement.list)];
    // For a replacement the new commands start at command 0.
    const auto begin = actions.begin() + placement.insertAt.value_or(0);
    const auto end = actions.begin() + commandsInUse(config);
    if (placement.insertAt) {
        // The None commands at the end make room.
        std::shift_right(begin, end, static_cast<std::ptrdiff_t>(commands.size()));
    } else {
        // Replacing clears every command in use, so new commands shorter than the old list leave
        // None after them.
        std::fill(begin, end, Action{});
    }
    std::ranges::copy(commands, begin);
    return true;
}
