#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "config/button_config.h"

// Where new commands go in list `list`: before command `insertAt`, which moves it and the
// commands after it down, or instead of the list's commands.
struct CommandPlacement {
    int list = 0;
    std::optional<int> insertAt;  // none: replace the list

    bool operator==(const CommandPlacement&) const = default;
};

// How many commands the placement takes: of the commands in use (ACTION_COUNT), those from
// `insertAt` on that end the list with type None; all commands in use for a replacement. 0 for a
// list or command that is not there.
std::size_t freeCommandSlots(const ButtonConfig& config, const CommandPlacement& placement);

// Puts `commands` where `placement` says; the commands in use after them become None when the
// list is replaced. False, and nothing changed, when they do not fit.
bool placeCommands(ButtonConfig& config, const CommandPlacement& placement,
                   const std::vector<Action>& commands);
