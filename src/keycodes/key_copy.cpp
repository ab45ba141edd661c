/*
 * Writes the key probing window's captured combination into one command list as keyboard commands,
 * three code words per command. It returns where the grid's current cell should go next, together
 * with the number of words written.
 */
#include "keycodes/key_copy.h"

#include <algorithm>

#include "keycodes/key_code_lookup.h"

std::optional<KeyCopyResult> copyCapturedKeys(ButtonConfig& config, int list, CommandCell start,
                                              const std::array<std::uint16_t, 7>& capturedKeys) {
    // Writes stay within the first min(ACTION_COUNT, ACTION_COUNT_MAX) commands of the list.
    const int commandsInUse = std::min<int>(config.ACTION_COUNT, ACTION_COUNT_MAX);
    if (list < 0 || list >= ACTLIST_COUNT_MAX || start.command < 0 ||
        start.command >= commandsInUse) {
        return std::nullopt;
    }
    ActionList& actions = config.lists[static_cast<std::size_t>(list)];
    KeyCopyResult result{start};
    CommandCell& cell = result.next;
    // A start cell in the type or interpretation column begins at DATA1.
    if (cell.column < DATA1_COLUMN || cell.column > DATA3_COLUMN) {
        cell.column = DATA1_COLUMN;
    }
    for (std::uint16_t usage : capturedKeys) {
        if (usage == 0) {
            continue;
        }
        Action& action = actions[static_cast<std::size_t>(cell.command)];
        // The command becomes a keyboard command; data words that receive no key keep their old
        // values.
        action.type = CMD_KEYBOARD;
        action.data[static_cast<std::size_t>(cell.column - DATA1_COLUMN)] =
            hidUsageToKeyboardCode(usage);
        ++result.wordsWritten;
        ++cell.column;
        // Example: starting at DATA3 of command 2 with two keys, the first word goes to DATA3, the
        // cell moves to DATA1 of command 3, the second word goes there, and next is DATA2 of
        // command 3. At the last command in use the loop stops with the column at 4 and drops any
        // remaining keys.
        if (cell.column > DATA3_COLUMN) {
            if (cell.command + 1 >= commandsInUse) {
                break;
            }
            ++cell.command;
            cell.column = DATA1_COLUMN;
        }
    }
    return result;
}
