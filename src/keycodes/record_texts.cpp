/*
 * Builds the sentences that tell how many commands fit where, and the not-fitting sentence whose
 * choices are HTML links that the panel turns back into indices.
 */
#include "keycodes/record_texts.h"

#include <fmt/format.h>

namespace {

// For example, 5 needed with 3 free gives "3 free, 2 missing", while 3 needed with 5 free gives "5
// free".
std::string slotsText(std::size_t needed, std::size_t free) {
    if (needed <= free) {
        return fmt::format("{} free", free);
    }
    return fmt::format("{} free, {} missing", free, needed - free);
}

}  // namespace

std::string fitSummaryText(std::size_t needed, int list, std::optional<InsertSlots> insert,
                           std::size_t replaceFree) {
    std::string text =
        fmt::format("{} command{} for list {}. ", needed, needed == 1 ? "" : "s", list);
    if (insert) {
        text +=
            fmt::format("Insert at idx {}: {}.", insert->command, slotsText(needed, insert->free));
    } else {
        text += "Insert: no command selected.";
    }
    return text + fmt::format(" Replace the list: {}.", slotsText(needed, replaceFree));
}

std::string notFittingText(std::optional<int> insertAt, const std::vector<std::string>& choices) {
    const std::string where = insertAt ? fmt::format("at idx {}", *insertAt) : "in the list";
    if (choices.empty()) {
        return fmt::format("They do not fit {} even without delays.", where);
    }
    std::string text = fmt::format("To make them fit {}: ", where);
    // Choices are joined with commas and with "or" before the last, as in "a, b or c"; each link's
    // target is its index.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            text += i + 1 == choices.size() ? " or " : ", ";
        }
        text += fmt::format("<a href=\"{}\">{}</a>", i, choices[i]);
    }
    return text + ".";
}
