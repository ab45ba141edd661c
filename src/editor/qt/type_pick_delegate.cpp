#include "editor/qt/type_pick_delegate.h"

#include <QComboBox>

#include "editor/command_edit.h"
#include "logging/qt/qt_text.h"

QWidget* TypePickDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& entry : commandTypePickList()) {
        box->addItem(toQString(entry));
    }
    // A choice from the list is an edit of its own; typed text ends with Enter or leaving the cell.
    connect(box, &QComboBox::activated, this,
            [this, box] { Q_EMIT const_cast<TypePickDelegate*>(this)->commitData(box); });
    return box;
}

void TypePickDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    box->setCurrentText(index.data(Qt::EditRole).toString());
}

void TypePickDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
