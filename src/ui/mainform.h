/*
 * Declares the main window: the log text box, public as MemoLog, and the logger-owned sink that
 * feeds it.
 */
#pragma once

#include <QMainWindow>

class QPlainTextEdit;
class TCallbackLogSink;

class Tmainfrm : public QMainWindow {
    Q_OBJECT
  public:
    explicit Tmainfrm(QWidget* parent = nullptr);
    ~Tmainfrm() override;

    QPlainTextEdit* MemoLog = nullptr;

  private:
    void showLogLine(int level, std::string_view line);

    TCallbackLogSink* logSink_ = nullptr;  // owned by the logger
};
