#pragma once

#include <QWidget>

#include <string_view>

class QLabel;
class QPlainTextEdit;

// Shows the configuration as serial commands for the user to copy into a terminal.
class TFormSerialExplorer : public QWidget {
    Q_OBJECT
  public:
    explicit TFormSerialExplorer(QWidget* parent = nullptr);

    // Adds `listing` at the end of what the memo holds, typed text included.
    void appendListing(std::string_view listing);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormCreate();
};
