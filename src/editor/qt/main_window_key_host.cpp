#include "editor/qt/main_window_key_host.h"

#include <string>

#include "editor/qt/main_window.h"

int MainWindowKeyHost::currentList() const {
    return main_.currentList();
}

std::optional<CommandCell> MainWindowKeyHost::currentCommandCell() const {
    return main_.currentCommandCell();
}

void MainWindowKeyHost::setCurrentCommandCell(CommandCell cell) {
    main_.setCurrentCommandCell(cell);
}

void MainWindowKeyHost::changeConfig(std::string_view stepName, ConfigUpdate update,
                                     const std::function<void(ButtonConfig&)>& change) {
    editor_.edit(std::string(stepName), update, change);
}
