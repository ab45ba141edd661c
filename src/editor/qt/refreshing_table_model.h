#pragma once

#include <QAbstractTableModel>

// A table model that shows new content without a reset while its shape stays: a reset would
// destroy an editor the user has open in the view.
class RefreshingTableModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

  protected:
    // Call after the content changed; resets only when the number of rows changed.
    void refreshRows() {
        const int rows = rowCount();
        if (rows != shownRows_) {
            beginResetModel();
            shownRows_ = rows;
            endResetModel();
            return;
        }
        if (rows > 0) {
            Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
        }
    }

  private:
    int shownRows_ = -1;
};
