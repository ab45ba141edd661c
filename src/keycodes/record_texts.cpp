#include "keycodes/record_texts.h"

#include <fmt/format.h>

namespace {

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

std::string notFittingText(bool choicesOffered) {
    return choicesOffered ? "To make them fit:"
                          : "They do not fit even without delays: record fewer keys.";
}
