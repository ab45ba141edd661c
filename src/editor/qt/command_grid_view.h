#pragma once

#include "logging/qt/spreadsheet_view.h"

// The command grid: a spreadsheet with room for a full list of commands.
class CommandGridView : public SpreadsheetView {
    Q_OBJECT
  public:
    using SpreadsheetView::SpreadsheetView;

    // Room for a full list of commands, and never less than half of one.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height that shows `rows` commands whole, header and frame included.
    int heightForRows(int rows) const;
};
