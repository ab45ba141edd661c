/*
 * Adds spreadsheet keyboard behaviour to Qt's table view and holds refused text in the cell
 * editor. SpreadsheetView records the cell whose editor opened and moves one row down when that
 * editor is submitted while its cell is still current. DataCellDelegate runs the column's check
 * when editing would end, keeps an invalid editor open and marked, and otherwise lets the view
 * close it.
 */
#include "logging/qt/spreadsheet_view.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "logging/qt/qt_text.h"

namespace {
const char* const columnProperty = "dataColumn";
const QString wrongStyle = QStringLiteral("background: #ffd0d0; color: #a00000;");

bool isUpOrDown(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

// Ctrl+Tab leaves the grid, from an open editor as from a cell.
bool leavesTheGrid(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           (key->modifiers() & Qt::ControlModifier);
}

// Keys that leave a cell, as Enter does in a spreadsheet.
bool endsEditing(const QEvent* event) {
    if (isUpOrDown(event)) {
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}
}  // namespace

void LeavableTableView::keyPressEvent(QKeyEvent* event) {
    // Shift+Tab arrives as Backtab, so both keys are checked.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // Called as QWidget's, not the item view's, so focus goes to the next control rather than
        // the next cell.
        QWidget::focusNextPrevChild(!back);
        return;
    }
    QTableView::keyPressEvent(event);
}

bool SpreadsheetView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    // Recorded only when an editor really opened, not when the trigger was ignored.
    if (opened && state() == EditingState) {
        edited_ = index;
    }
    return opened;
}

// Enter in an editor submits and goes one down from the cell it edited. The view submits too
// when the current cell moves away from an open editor: then the user has already chosen where
// to go.
void SpreadsheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Read before edited_ is reset; Tab closes with EditNextItem, so only a submit (Enter) moves
    // down.
    const bool fromTheCurrentCell = edited_.isValid() && edited_ == currentIndex();
    edited_ = QPersistentModelIndex();
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache && fromTheCurrentCell) {
        moveDown();
    }
}

SpreadsheetView::SpreadsheetView(QWidget* parent) : LeavableTableView(parent) {
    // AnyKeyPressed makes typing on a cell start its editor.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
}

void SpreadsheetView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter without an open editor moves down; with one, the delegate handles it.
    if (enter && state() != EditingState) {
        moveDown();
        return;
    }
    LeavableTableView::keyPressEvent(event);
}

void SpreadsheetView::dropEditor() {
    if (state() != EditingState) {
        return;
    }
    // Cell editors are direct children of the viewport; RevertModelCache drops the text and is not
    // a submit, so the cell stays.
    for (auto* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        }
    }
}

void SpreadsheetView::moveDown() {
    const QModelIndex current = currentIndex();
    // Stops at the last row: with 5 rows, row 4 stays current.
    if (current.isValid() && current.row() + 1 < model()->rowCount()) {
        setCurrentIndex(model()->index(current.row() + 1, current.column()));
    }
}

DataCellDelegate::DataCellDelegate(Check check, QObject* parent)
    : QStyledItemDelegate(parent), check_(std::move(check)) {}

QWidget* DataCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The column travels on the editor, since eventFilter sees only the editor object.
    editor->setProperty(columnProperty, index.column());
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const int column = index.column();
        connect(line, &QLineEdit::textChanged, line, [this, line, column](const QString& text) {
            // A text that passes the check clears the red marking as it is typed.
            if (!check_(column, text)) {
                line->setStyleSheet({});
            }
        });
    }
    return editor;
}

// The grid redraws after every edit anywhere; what the user has typed into the open editor stays.
void DataCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // isModified is set by user typing, so a redraw after another edit keeps it.
    if (line != nullptr && line->isModified()) {
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

bool DataCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(object);
    // endsEditing covers focus loss too; Escape is not included, so the base filter reverts.
    if (line != nullptr && endsEditing(event)) {
        const auto problem = check_(line->property(columnProperty).toInt(), line->text());
        if (problem) {
            line->setStyleSheet(wrongStyle);
            Q_EMIT refused(shownText(*problem));
            // Consuming the event keeps the editor open with the text the user typed.
            return true;
        }
        if (isUpOrDown(event) || leavesTheGrid(event)) {
            // Taken here, then the key goes on to the grid, which moves where it can.
            Q_EMIT commitData(line);
            Q_EMIT closeEditor(line, QAbstractItemDelegate::NoHint);
            return false;
        }
    }
    // Enter, Tab and focus loss with valid text are committed and closed here by Qt, with the
    // hints that closeEditor reads.
    return QStyledItemDelegate::eventFilter(object, event);
}
