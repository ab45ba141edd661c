#pragma once

#include <QHeaderView>
#include <QTableView>

// Widens the columns set narrower than their captions: a header is read whole, in any font.
inline void widenToCaptions(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        grid->setColumnWidth(column,
                             std::max(grid->columnWidth(column), header->sectionSizeHint(column)));
    }
}
