#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "config/button_config.h"
#include "config/config_update.h"
#include "editor/change_signal.h"
#include "editor/edit_history.h"

// The editor's configuration with its history of changes and what the device held at the last
// read or flash. Every change of the content goes through `edit` (or undo, redo, restart) and is
// announced on one signal that every window refreshes from.
class ConfigEditor {
  public:
    using Changes = ChangeSignal<ConfigUpdate>;
    using Subscription = Changes::Subscription;

    explicit ConfigEditor(ButtonConfig initial = {});

    const ButtonConfig& config() const { return config_; }

    // Changes the content through `change` and records whatever changed as one step named
    // `name`. Announces `update`: a Field change only when something changed, any other always.
    // Returns what `change` returns.
    template <typename Change>
    decltype(auto) edit(std::string name, ConfigUpdate update, Change&& change) {
        if constexpr (std::is_void_v<std::invoke_result_t<Change&, ButtonConfig&>>) {
            change(config_);
            finishEdit(std::move(name), update);
        } else {
            auto result = change(config_);
            finishEdit(std::move(name), update);
            return result;
        }
    }
    // Changes the content through `change` and takes it as where the history starts and what
    // the device holds (the first device). Returns what `change` returns.
    template <typename Change>
    decltype(auto) restart(Change&& change) {
        if constexpr (std::is_void_v<std::invoke_result_t<Change&, ButtonConfig&>>) {
            change(config_);
            finishRestart();
        } else {
            auto result = change(config_);
            finishRestart();
            return result;
        }
    }

    // Only the editor changes: nothing is sent to the device.
    bool undo();
    bool redo();
    const EditHistory& history() const { return history_; }

    // The device has just stored the editor's content permanently.
    void markFlashed();
    // The editor holds changes the device's flash does not.
    bool unflashedChanges() const { return config_ != flashed_; }
    // What the device held at the last read or flash.
    const ButtonConfig& deviceContent() const { return flashed_; }

    // Called after every announced change, until the subscription goes.
    [[nodiscard]] Subscription subscribe(std::function<void(ConfigUpdate)> listener) {
        return changes_.subscribe(std::move(listener));
    }

  private:
    void finishEdit(std::string name, ConfigUpdate update);
    void finishRestart();

    ButtonConfig config_;
    EditHistory history_;
    ButtonConfig flashed_;
    Changes changes_;
};
