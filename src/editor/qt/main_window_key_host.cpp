#include "editor/qt/main_window_key_host.h"

#include <QTableView>

#include "editor/qt/main_window.h"

int MainWindowKeyHost::currentList() const {
    return main_.currentList();
}

std::optional<CommandCell> MainWindowKeyHost::currentCommandCell() const {
    const QModelIndex index = main_.gridact->currentIndex();
    if (!index.isValid()) {
        return std::nullopt;
    }
    return CommandCell{index.row(), index.column()};
}

void MainWindowKeyHost::setCurrentCommandCell(CommandCell cell) {
    QAbstractItemModel* model = main_.gridact->model();
    main_.gridact->setCurrentIndex(model->index(cell.command, cell.column));
}

void MainWindowKeyHost::updateGUI() {
    main_.updateGUI();
}

void MainWindowKeyHost::markUnflashedChanges() {
    main_.commands().unflashedChanges = true;
}
