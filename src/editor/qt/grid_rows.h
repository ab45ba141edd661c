#pragma once

#include <QHeaderView>
#include <QTableView>

// Rows as high as their text needs, so that a whole list of commands fits the window.
inline void compactRows(QTableView* grid) {
    const int height = grid->fontMetrics().height() + 8;
    grid->verticalHeader()->setMinimumSectionSize(height);
    grid->verticalHeader()->setDefaultSectionSize(height);
}
