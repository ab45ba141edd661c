#include "keycodes/qt/code_table_view.h"

#include <QHeaderView>

#include "keycodes/code_table_listing.h"
#include "keycodes/qt/code_table_model.h"
#include "logging/qt/whole_texts.h"

namespace {
// The table shows at least this many rows; the drawn keyboard takes the rest.
constexpr int codeRowsShown = 10;
constexpr int rowPadding = 6;
}  // namespace

CodeTableView::CodeTableView(QWidget* parent) : QTableView(parent) {
    setObjectName("infogrid");
    codeTable_ = new CodeTableModel(this);
    setModel(codeTable_);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setColumnWidth(CodeTableModel::NumberColumn, 40);
    setColumnWidth(CodeTableModel::NameColumn, 300);
    setColumnWidth(CodeTableModel::PressColumn, 140);
    setColumnWidth(CodeTableModel::PressReleaseColumn, 140);
    widenToCaptions(this);
    // Rows as high as their text needs, so that the window's designed size shows enough of them.
    const int rowHeight = QFontMetrics(font()).height() + rowPadding;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setMinimumHeight(horizontalHeader()->sizeHint().height() + codeRowsShown * rowHeight +
                     2 * frameWidth());
}

bool CodeTableView::showTable(int item) {
    const auto listing = codeTableListing(item);
    if (listing) {
        codeTable_->showListing(*listing);
    }
    return listing.has_value();
}
