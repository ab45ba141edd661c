#pragma once

#include <QWidget>

#include <string_view>

class QPlainTextEdit;

// Shows the configuration as serial commands for the user to copy into the program's serial
// terminal. Its controls are Label1 and, filling the rest of the window below it, Memo.
class TFormSerialExplorer : public QWidget {
    Q_OBJECT
  public:
    explicit TFormSerialExplorer(QWidget* parent = nullptr);

    // Adds `listing` at the end of what the memo holds, typed text included, and scrolls it into
    // view: its first line at the top, or all of it when it is shorter than the memo.
    void appendListing(std::string_view listing);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void scrollToNewest();

    QPlainTextEdit* Memo_ = nullptr;
    int newestFirstLine_ = 0;
};
