#include "editor/qt/changes_grid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "logging/qt/qt_text.h"

QTableWidget* makeChangesGrid(const QStringList& titles, QWidget* parent) {
    auto* grid = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void fillChangesGrid(QTableWidget* grid, const std::vector<ConfigChange>& changes) {
    grid->setRowCount(static_cast<int>(changes.size()));
    for (int row = 0; row < static_cast<int>(changes.size()); ++row) {
        const ConfigChange& change = changes[static_cast<std::size_t>(row)];
        int column = 0;
        for (const std::string* text : {&change.what, &change.before, &change.after}) {
            grid->setItem(row, column++, new QTableWidgetItem(toQString(*text)));
        }
    }
}
