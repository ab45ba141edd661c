#pragma once

#include <QTableView>

// The pin grid. A cell its model does not let the user edit says so instead of staying silent.
class PinGridView : public QTableView {
    Q_OBJECT
  public:
    using QTableView::QTableView;

  Q_SIGNALS:
    // The user tried to edit `index` with one of the view's edit triggers, and may not.
    void editRefused(const QModelIndex& index);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};
