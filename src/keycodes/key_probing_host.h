#pragma once

#include <optional>
#include <string_view>

#include "keycodes/key_copy.h"

// What the key probing window needs of the main window.
class KeyProbingHost {
  public:
    virtual ~KeyProbingHost() = default;
    virtual int currentList() const = 0;
    // The command grid's current cell; none when no command is current.
    virtual std::optional<CommandCell> currentCommandCell() const = 0;
    virtual void setCurrentCommandCell(CommandCell cell) = 0;
    virtual void updateGUI() = 0;
    // The window changed the configuration: one step of the editor's history.
    virtual void commitChange(std::string_view stepName) = 0;
};
