#include "editor/edit_history.h"

#include <tuple>

namespace {
ButtonConfig contentOf(const ButtonConfig& config) {
    ButtonConfig copy = config;
    copy.observer = nullptr;
    return copy;
}

auto fields(const ButtonConfig& c) {
    return std::tie(c.lists, c.strings, c.pins, c.keyboardLayout, c.buttonStatePollingInterval,
                    c.ACTLIST_COUNT, c.ACTION_COUNT, c.DATA_COUNT, c.btnPinsCnt, c.strLst_Count);
}
}  // namespace

bool sameContent(const ButtonConfig& a, const ButtonConfig& b) {
    return fields(a) == fields(b);
}

EditHistory::EditHistory(const ButtonConfig& initial) : current_(contentOf(initial)) {}

bool EditHistory::commit(std::string name, const ButtonConfig& now) {
    if (sameContent(now, current_)) {
        return false;
    }
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    steps_.push_back({std::move(name), current_, contentOf(now)});
    if (steps_.size() > STEP_LIMIT) {
        steps_.pop_front();
    }
    position_ = steps_.size();
    current_ = steps_.back().after;
    return true;
}

void EditHistory::restart(const ButtonConfig& now) {
    steps_.clear();
    position_ = 0;
    current_ = contentOf(now);
}

std::string EditHistory::undoName() const {
    return canUndo() ? steps_[position_ - 1].name : std::string();
}

std::string EditHistory::redoName() const {
    return canRedo() ? steps_[position_].name : std::string();
}

std::optional<ButtonConfig> EditHistory::undo() {
    if (!canUndo()) {
        return std::nullopt;
    }
    current_ = steps_[--position_].before;
    return current_;
}

std::optional<ButtonConfig> EditHistory::redo() {
    if (!canRedo()) {
        return std::nullopt;
    }
    current_ = steps_[position_++].after;
    return current_;
}
