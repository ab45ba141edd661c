#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <optional>
#include <string>

// A grid that Tab moves through cell by cell and Ctrl+Tab / Ctrl+Shift+Tab leave for the next
// or previous control, as Qt's item views do by convention: a keyboard user is never trapped.
class LeavableTableView : public QTableView {
    Q_OBJECT
  public:
    using QTableView::QTableView;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A grid moved through as a spreadsheet: typing on a cell starts editing, Tab goes to the next
// cell, Enter commits and goes down, arrow keys move. The program's grids that take typed words
// all edit this way.
class SpreadsheetView : public LeavableTableView {
    Q_OBJECT
  public:
    explicit SpreadsheetView(QWidget* parent = nullptr);
    using LeavableTableView::edit;

    // Closes an open cell editor without taking its text: the cells now show other rows.
    void dropEditor();

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void moveDown();

    // The cell whose editor is open; an editor closed because another cell became current
    // belongs to a cell that is no longer current.
    QPersistentModelIndex edited_;
};

// A cell's editor that is not closed while its text is not a valid word: the text stays,
// marked, until the user corrects it or presses Escape, and `refused` says why.
class DataCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // The reason a text is refused in a column, or nothing when it is valid.
    using Check = std::function<std::optional<std::string>(int column, const QString& text)>;

    DataCellDelegate(Check check, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  Q_SIGNALS:
    void refused(const QString& reason);

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    Check check_;
};
