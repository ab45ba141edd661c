#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/button_config.h"
#include "editor/edit_history.h"

// The one owner of the editor's configuration state besides the content itself: the history of
// changes and whether the content differs from what the device keeps in flash. Every window
// changes the configuration and then commits the change here under a name.
class ConfigEditor {
  public:
    using Listener = std::function<void()>;

    explicit ConfigEditor(ButtonConfig& config);

    ButtonConfig& config() { return config_; }
    const ButtonConfig& config() const { return config_; }

    // Records whatever changed since the last commit as one step; false when nothing changed.
    bool commit(std::string name);
    // Only the editor changes: nothing is sent to the device.
    bool undo();
    bool redo();
    const EditHistory& history() const { return history_; }

    // The device has just stored the editor's content permanently.
    void markFlashed();
    // The first read from a device: its content is where the history starts.
    void startFromDevice();
    // The editor holds changes the device's flash does not.
    bool unflashedChanges() const { return !sameContent(config_, flashed_); }
    // What the device held at the last read or flash.
    const ButtonConfig& deviceContent() const { return flashed_; }

    // Called after every commit, undo, redo and flash mark.
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  private:
    void notify() const;

    ButtonConfig& config_;
    EditHistory history_;
    ButtonConfig flashed_;
    std::vector<Listener> listeners_;
};
