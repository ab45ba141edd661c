/*
 * Sizes the command grid by row count: the header height, plus the rows times the default row
 * height, plus the frame on both edges.
 */
#include "editor/qt/command_grid_view.h"

#include <QHeaderView>

#include "config/button_config.h"

int CommandGridView::heightForRows(int rows) const {
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() +
           2 * frameWidth();
}

QSize CommandGridView::sizeHint() const {
    return {SpreadsheetView::sizeHint().width(), heightForRows(ACTION_COUNT_MAX)};
}

QSize CommandGridView::minimumSizeHint() const {
    // The half uses integer division, so an odd maximum rounds down.
    return {SpreadsheetView::minimumSizeHint().width(), heightForRows(ACTION_COUNT_MAX / 2)};
}
