/*
 * Shows log lines in a read-only pane, filtered by a level chosen in a combo box. The constructor
 * registers a callback sink with the logger at LogLevel::DEBUG, and that sink routes each line it
 * gets to showLine. showLine keeps the line in kept_ and appends it to the pane only when the
 * chosen level admits it. Changing the choice makes showLevel rebuild the pane from kept_, so
 * lines that were hidden earlier come back.
 */
#include "editor/qt/log_part.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

#include "logging/log_sinks.h"
#include "logging/qt/qt_text.h"

LogPart::LogPart(QWidget* parent) : QWidget(parent), level_(new QComboBox(this)) {
    level_->setObjectName(QStringLiteral("LogLevelChoice"));
    for (const LogPaneChoice& choice : logPaneChoices) {
        level_->addItem(QCoreApplication::translate("LogPane", choice.caption));
    }
    level_->setCurrentIndex(static_cast<int>(logPaneChoices.size()) - 1);
    level_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    level_->setToolTip(QCoreApplication::translate(
        "MainWindow", "Which lines the log below shows; the log file keeps them all"));
    auto* label = new QLabel(QCoreApplication::translate("MainWindow", "Lo&g shows:"), this);
    label->setBuddy(level_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(level_);
    row->addStretch(1);
    // Made last: it is the last stop of Tab.
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("MemoLog"));
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines_->setMinimumHeight(2 * lines_->fontMetrics().lineSpacing());
    // The pane is capped at the same count that kept_ is built with.
    lines_->setMaximumBlockCount(static_cast<int>(maxLogPaneLines));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(lines_, 1);
    connect(level_, &QComboBox::currentIndexChanged, this, &LogPart::showLevel);
    auto sink = std::make_unique<TCallbackLogSink>(
        LogLevel::DEBUG, [this](LogLevel level, std::string_view line) { showLine(level, line); });
    // A raw pointer is kept before ownership moves to the logger, so the destructor can still
    // reach the sink.
    sink_ = sink.get();
    logger().addSink(std::move(sink));
}

LogPart::~LogPart() {
    // The sink outlives this widget inside the logger; clearing its callback stops later lines
    // from calling showLine on a destroyed part.
    sink_->callback = nullptr;
}

void LogPart::showLine(LogLevel level, std::string_view line) {
    // Every line is kept whatever level is shown, so showLevel can later bring back lines that are
    // filtered out now.
    const std::string& text = kept_.add(level, line);
    if (LogPaneLines::shows(levelShown(), level)) {
        lines_->appendPlainText(toQString(text));
    }
}

LogLevel LogPart::levelShown() const {
    // The combo's index maps directly into logPaneChoices, because the items were added in that
    // order.
    return logPaneChoices[static_cast<std::size_t>(level_->currentIndex())].level;
}

void LogPart::showLevel() {
    QStringList shown;
    for (const std::string& line : kept_.lines(levelShown())) {
        shown.push_back(toQString(line));
    }
    lines_->setPlainText(shown.join(QLatin1Char('\n')));
    // After the rebuild, the view is left at the newest line.
    lines_->moveCursor(QTextCursor::End);
}
