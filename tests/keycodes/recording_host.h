#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keycodes/key_probing_host.h"

// The main window as the probing window sees it, with its calls recorded.
class RecordingHost : public KeyProbingHost {
  public:
    int currentList() const override { return list; }
    std::optional<CommandCell> currentCommandCell() const override { return cell; }
    void setCurrentCommandCell(CommandCell c) override { cell = c; }
    const ButtonConfig& config() const override { return content; }
    // As the editor does: a step only when something changed, every window redrawn for a whole
    // change whether or not anything changed.
    void changeConfig(std::string_view stepName, ConfigUpdate update,
                      const std::function<void(ButtonConfig&)>& change) override {
        const ButtonConfig before = content;
        change(content);
        if (content != before) {
            steps.emplace_back(stepName);
        }
        if (update == ConfigUpdate::Whole) {
            ++refreshes;
        }
    }

    ButtonConfig content;
    int list = 2;
    std::optional<CommandCell> cell;
    int refreshes = 0;
    std::vector<std::string> steps;
};
