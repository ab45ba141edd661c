#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "config/button_config.h"
#include "config/config_update.h"
#include "keycodes/key_copy.h"

// What the key probing window needs of the main window.
class KeyProbingHost {
  public:
    virtual ~KeyProbingHost() = default;
    virtual int currentList() const = 0;
    // The command grid's current cell; none when no command is current.
    virtual std::optional<CommandCell> currentCommandCell() const = 0;
    virtual void setCurrentCommandCell(CommandCell cell) = 0;
    virtual const ButtonConfig& config() const = 0;
    // Changes the configuration through `change` as one step of the editor's history; the
    // windows follow as `update` says.
    virtual void changeConfig(std::string_view stepName, ConfigUpdate update,
                              const std::function<void(ButtonConfig&)>& change) = 0;
};
