#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

// Under the strings grid: the selected string's length and the keys the device will press for
// it, so that the user sees what the device types before writing it.
class StringInfoBar : public QWidget {
    Q_OBJECT
  public:
    // `grid` shows a StringTableModel.
    explicit StringInfoBar(QTableView* grid, QWidget* parent = nullptr);

  private:
    void showCurrent();

    QTableView* grid_;
    QLabel* LabelStringLength;
    // Read-only and scrolling, so that a long string does not widen the window.
    QLineEdit* EditStringKeys;
};
