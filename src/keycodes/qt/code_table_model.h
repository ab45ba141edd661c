#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

#include "keycodes/code_table_listing.h"

// The key probing window's table view: a number column and three text columns. Cells can be edited
// (to select and copy a code); edits stay in the view.
class CodeTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { NumberColumn, NameColumn, PressColumn, PressReleaseColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void showListing(const CodeTableListing& listing);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::vector<QStringList> rows_;
};
