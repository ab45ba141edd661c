#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

// Widens the columns set narrower than their captions: a header is read whole, in any font.
inline void widenToCaptions(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        grid->setColumnWidth(column,
                             std::max(grid->columnWidth(column), header->sectionSizeHint(column)));
    }
}

// A grid whose columns share its width is never narrower than its captions side by side.
inline void keepCaptionsWide(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    int width =
        2 * grid->frameWidth() +
        (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->sizeHint().width() : 0);
    for (int column = 0; column < header->count(); ++column) {
        width += header->sectionSizeHint(column);
    }
    grid->setMinimumWidth(width);
}

// A wrapped label keeps the lines its text needs at `width`, the narrowest it is laid out at.
inline void keepLinesAt(QLabel* label, int width) {
    label->setMinimumHeight(label->heightForWidth(width));
}

// A choice of long names that may be narrower than its longest: the box's tooltip is the whole
// name chosen, and the open list shows every name whole. Call once the items are in.
inline void wholeNameInToolTip(QComboBox* box) {
    box->setToolTip(box->currentText());
    QObject::connect(box, &QComboBox::currentTextChanged, box, &QComboBox::setToolTip);
    QAbstractItemView* list = box->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);
}
