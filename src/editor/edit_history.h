#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "config/button_config.h"

// The configuration is a few kilobytes, so each step keeps the whole content before and after
// it: undo and redo then restore exactly what was there, whatever the step did.
class EditHistory {
  public:
    static constexpr std::size_t STEP_LIMIT = 256;

    explicit EditHistory(const ButtonConfig& initial);

    // Records the change from the content after the last step to `now` as one step named
    // `name`. Nothing is recorded when the content did not change. Drops the redo branch.
    bool commit(std::string name, const ButtonConfig& now);
    // Takes `now` as the current content without a step (the start of the history).
    void restart(const ButtonConfig& now);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // The name of the step undo or redo would take back or repeat; empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    // The content to restore, or nothing when there is no step to take.
    std::optional<ButtonConfig> undo();
    std::optional<ButtonConfig> redo();

    const ButtonConfig& current() const { return current_; }
    std::size_t size() const { return steps_.size(); }

  private:
    struct Step {
        std::string name;
        ButtonConfig before;
        ButtonConfig after;
    };

    std::deque<Step> steps_;
    std::size_t position_ = 0;  // steps before it are done, from it on undone
    ButtonConfig current_;
};
