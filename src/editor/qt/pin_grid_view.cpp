#include "editor/qt/pin_grid_view.h"

// An edit the model refuses is reported through editRefused, but only for a trigger the view has
// enabled and only on a read-only cell.
bool PinGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (QTableView::edit(index, trigger, event)) {
        return true;
    }
    const bool userEdit = (editTriggers() & trigger) != 0;
    if (userEdit && index.isValid() && !(index.flags() & Qt::ItemIsEditable)) {
        Q_EMIT editRefused(index);
    }
    return false;
}
