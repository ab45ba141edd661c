/*
 * Keeps a bounded undo/redo history of whole configurations. commit appends a step holding the
 * content before and after it, and undo and redo move position_ across the steps and return the
 * content to restore. current_ follows the content at position_.
 */
#include "editor/edit_history.h"

EditHistory::EditHistory(const ButtonConfig& initial) : current_(initial) {}

bool EditHistory::commit(std::string name, const ButtonConfig& now) {
    if (now == current_) {
        return false;
    }
    // Steps from position_ on are the undone ones; a new commit discards them, so redo is no
    // longer possible.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    steps_.push_back({std::move(name), current_, now});
    // Beyond STEP_LIMIT the oldest step goes and position_ is then taken from the size: 257 steps
    // become 256, and position_ becomes 256.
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
    current_ = now;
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
