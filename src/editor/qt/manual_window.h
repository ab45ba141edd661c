#pragma once

#include <QWidget>

class QTextBrowser;

// The user's manual: the README's sections for users, shipped inside the program so that it
// matches the version running and needs no network.
class ManualWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ManualWindow(QWidget* parent = nullptr);

    // The page as shown, for tests.
    QTextBrowser* page() const { return page_; }

  private:
    QTextBrowser* page_;
};
