#include "editor/qt/type_pick_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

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
    // A box closed with Escape still finishes its typed text as the focus leaves it: that is no
    // choice, and the box no longer belongs to the grid.
    connect(box, &QComboBox::activated, this, [this, box] {
        const QWidget* focus = QApplication::focusWidget();
        if (focus == box || box->isAncestorOf(focus)) {
            Q_EMIT const_cast<TypePickDelegate*>(this)->commitData(box);
        }
    });
    return box;
}

void TypePickDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    // The box's chosen item, not only its text: Enter falls back to the chosen item's text.
    const QString shown = index.data(Qt::EditRole).toString();
    box->setCurrentIndex(box->findText(shown));
    box->setCurrentText(shown);
    // The key that opened the editor replaces the old type, as in every other cell.
    box->lineEdit()->selectAll();
}

void TypePickDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    // Only the first character is read: the unchanged text of a type without a name ('12 (ERROR)')
    // must not become type 1.
    const QString text = static_cast<QComboBox*>(editor)->currentText();
    if (text != index.data(Qt::EditRole).toString()) {
        model->setData(index, text, Qt::EditRole);
    }
}
