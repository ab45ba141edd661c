/*
 * Passes the key probing window's questions about the current list and cell to the commands part,
 * and its configuration changes to the config editor as one named edit step.
 */
#include "editor/qt/main_window_key_host.h"

#include <string>

#include "editor/qt/commands_part.h"

int MainWindowKeyHost::currentList() const {
    return commands_.currentList();
}

std::optional<CommandCell> MainWindowKeyHost::currentCommandCell() const {
    return commands_.currentCommandCell();
}

void MainWindowKeyHost::setCurrentCommandCell(CommandCell cell) {
    commands_.setCurrentCommandCell(cell);
}

void MainWindowKeyHost::changeConfig(std::string_view stepName, ConfigUpdate update,
                                     const std::function<void(ButtonConfig&)>& change) {
    editor_.edit(std::string(stepName), update, change);
}
