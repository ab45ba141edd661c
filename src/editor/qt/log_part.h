#pragma once

#include <QWidget>

#include <cstddef>
#include <string_view>

#include "logging/log_pane_lines.h"
#include "logging/logger.h"

class QComboBox;
class QPlainTextEdit;
class TCallbackLogSink;

// A session's log outgrows any pane; the log file has all of it.
inline constexpr std::size_t maxLogPaneLines = 20000;

// The log as it is written, down to the level the user chooses; the log file keeps every line
// whatever is chosen here.
class LogPart : public QWidget {
    Q_OBJECT
  public:
    explicit LogPart(QWidget* parent);
    ~LogPart() override;

  private:
    void showLine(LogLevel level, std::string_view line);
    void showLevel();
    LogLevel levelShown() const;

    QComboBox* level_;
    QPlainTextEdit* lines_ = nullptr;
    TCallbackLogSink* sink_ = nullptr;  // owned by the logger
    LogPaneLines kept_{maxLogPaneLines};
};
