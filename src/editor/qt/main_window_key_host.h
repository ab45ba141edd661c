#pragma once

#include "editor/config_editor.h"
#include "keycodes/key_probing_host.h"

class Tmainfrm;

// The main window as the key probing window sees it.
class MainWindowKeyHost : public KeyProbingHost {
  public:
    MainWindowKeyHost(Tmainfrm& mainWindow, ConfigEditor& editor)
        : main_(mainWindow), editor_(editor) {}

    int currentList() const override;
    std::optional<CommandCell> currentCommandCell() const override;
    void setCurrentCommandCell(CommandCell cell) override;
    const ButtonConfig& config() const override { return editor_.config(); }
    void changeConfig(std::string_view stepName, ConfigUpdate update,
                      const std::function<void(ButtonConfig&)>& change) override;

  private:
    Tmainfrm& main_;
    ConfigEditor& editor_;
};
