/*
 * Adapts the main window's commands part and config editor to the KeyProbingHost interface that
 * the key probing window talks to.
 */
#pragma once

#include "editor/config_editor.h"
#include "keycodes/key_probing_host.h"

class CommandsPart;

// The main window's command list as the key probing window sees it.
class MainWindowKeyHost : public KeyProbingHost {
  public:
    // Both are held by reference, so the commands part and the editor must outlive this host.
    MainWindowKeyHost(CommandsPart& commands, ConfigEditor& editor)
        : commands_(commands), editor_(editor) {}

    int currentList() const override;
    std::optional<CommandCell> currentCommandCell() const override;
    void setCurrentCommandCell(CommandCell cell) override;
    const ButtonConfig& config() const override { return editor_.config(); }
    void changeConfig(std::string_view stepName, ConfigUpdate update,
                      const std::function<void(ButtonConfig&)>& change) override;

  private:
    CommandsPart& commands_;
    ConfigEditor& editor_;
};
