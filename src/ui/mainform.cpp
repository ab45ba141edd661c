/*
 * Builds the main window around a read-only, non-wrapping text box and shows each log line in it,
 * prefixed by the level's name. A callback sink handed to the global logger forwards every line at
 * DEBUG and above. The logger owns the sink, so the window keeps only a raw pointer to it and
 * clears the callback, which captures this, when the window is destroyed.
 */
#include "ui/mainform.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "logging/log_sinks.h"

Tmainfrm::Tmainfrm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Tapperdoon / Clunkel configuration tool 1.0.0.2"));
    MemoLog = new QPlainTextEdit(this);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    setCentralWidget(MemoLog);
    resize(900, 600);

    MemoLog->clear();
    auto sink = std::make_unique<TCallbackLogSink>(LogLevel::DEBUG,
                                                   [this](LogLevel level, std::string_view line) {
                                                       showLogLine(static_cast<int>(level), line);
                                                   });
    // Taken before the move, which leaves sink empty.
    logSink_ = sink.get();
    logger().addSink(std::move(sink));
}

Tmainfrm::~Tmainfrm() {
    if (logSink_ != nullptr) {
        logSink_->callback = nullptr;
    }
}

void Tmainfrm::showLogLine(int level, std::string_view line) {
    if (MemoLog == nullptr) {
        return;
    }
    const std::string text =
        std::string(logLevelName(static_cast<LogLevel>(level))) + ": " + std::string(line);
    MemoLog->appendPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
