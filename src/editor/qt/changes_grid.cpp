/*
 * Makes and fills read-only tables. The plain list grid sizes each column to its text. The
 * differences grid is built on the list grid; its text columns share the width, long text is cut,
 * and each cell's full text is kept in a tooltip.
 */
#include "editor/qt/changes_grid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "logging/qt/qt_text.h"

QTableWidget* makeListGrid(const QStringList& titles, QWidget* parent) {
    auto* grid = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    // Columns fit their contents, and the last one stretches to the edge.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QTableWidget* makeChangesGrid(const QStringList& titles, QWidget* parent) {
    QTableWidget* grid = makeListGrid(titles, parent);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideRight);
    // The sides share the width the names leave; a long text is cut and whole in its tooltip.
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // Set after the Stretch default, so it overrides that default for column 0 only.
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return grid;
}

namespace {
// When there are words, they are appended in brackets after two spaces, as "text  [words]". The
// tooltip carries the same text, so a cut-off cell can still be read whole.
QTableWidgetItem* cell(const std::string& text, const std::string& words) {
    const QString shown = words.empty() ? shownText(text)
                                        : shownText(text) + QStringLiteral("  [") +
                                              shownText(words) + QLatin1Char(']');
    auto* item = new QTableWidgetItem(shown);
    item->setToolTip(shown);
    return item;
}
}  // namespace

void fillChangesGrid(QTableWidget* grid, const std::vector<ConfigChange>& changes) {
    // Setting the row count first drops rows left from an earlier fill. Each remaining row then
    // gets fresh items in the order what, before, after.
    grid->setRowCount(static_cast<int>(changes.size()));
    for (int row = 0; row < static_cast<int>(changes.size()); ++row) {
        const ConfigChange& change = changes[static_cast<std::size_t>(row)];
        grid->setItem(row, 0, cell(change.what, {}));
        grid->setItem(row, 1, cell(change.before, change.beforeWords));
        grid->setItem(row, 2, cell(change.after, change.afterWords));
    }
}
