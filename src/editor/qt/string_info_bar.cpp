/*
 * Shows the length text and keys text of the grid's current cell, read through StringTableModel's
 * own roles; showCurrent runs again when the current cell moves, when any data changes and when
 * the model resets.
 */
#include "editor/qt/string_info_bar.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "editor/qt/string_table_model.h"

StringInfoBar::StringInfoBar(QTableView* grid, QWidget* parent)
    : QWidget(parent),
      grid_(grid),
      LabelStringLength(new QLabel(this)),
      EditStringKeys(new QLineEdit(this)) {
    LabelStringLength->setObjectName(QStringLiteral("LabelStringLength"));
    EditStringKeys->setObjectName(QStringLiteral("EditStringKeys"));
    EditStringKeys->setReadOnly(true);
    EditStringKeys->setFrame(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LabelStringLength);
    layout->addWidget(new QLabel(tr("Keys:"), this));
    layout->addWidget(EditStringKeys, 1);

    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showCurrent(); });
    QAbstractItemModel* model = grid_->model();
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { showCurrent(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showCurrent(); });
    // Filled once here, since no signal fires for the cell that is already current when the bar is
    // built.
    showCurrent();
}

void StringInfoBar::showCurrent() {
    // With no current cell the index is invalid, its data is empty and both fields clear.
    const QModelIndex current = grid_->currentIndex();
    LabelStringLength->setText(current.data(StringTableModel::LengthTextRole).toString());
    EditStringKeys->setText(current.data(StringTableModel::KeysTextRole).toString());
    // Shows the start of a long keys text, not its end.
    EditStringKeys->setCursorPosition(0);
}
