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

void MainWindowKeyHost::updateGUI() {
    main_.updateGUI();
}

void MainWindowKeyHost::commitChange(std::string_view stepName) {
    main_.configEditor().commit(std::string(stepName));
}
