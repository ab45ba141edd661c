#pragma once

#include <QTableView>

class CodeTableModel;

// The code table (infogrid): rows as high as their text needs, at least ten of them shown.
class CodeTableView : public QTableView {
  public:
    explicit CodeTableView(QWidget* parent);

    CodeTableModel* codeTable() const { return codeTable_; }
    // Shows the table `item` of the choice names; false when it names none.
    bool showTable(int item);

  private:
    CodeTableModel* codeTable_ = nullptr;
};
