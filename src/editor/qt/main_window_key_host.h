#pragma once

#include "keycodes/key_probing_host.h"

class Tmainfrm;

// The main window as the key probing window sees it.
class MainWindowKeyHost : public KeyProbingHost {
  public:
    explicit MainWindowKeyHost(Tmainfrm& mainWindow) : main_(mainWindow) {}

    int currentList() const override;
    std::optional<CommandCell> currentCommandCell() const override;
    void setCurrentCommandCell(CommandCell cell) override;
    void updateGUI() override;
    void commitChange(std::string_view stepName) override;

  private:
    Tmainfrm& main_;
};
