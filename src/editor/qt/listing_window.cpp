#include "editor/qt/listing_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "logging/qt/qt_text.h"

namespace {
constexpr int MARGIN = 8;
}  // namespace

TFormSerialExplorer::TFormSerialExplorer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormSerialExplorer");
    setWindowTitle(tr("Serial commands"));
    resize(757, 421);
    setMinimumSize(300, 200);

    auto* Label1 =
        new QLabel(tr("Copy the serial commands by marking + CTRL+C. Then paste them in this "
                      "program's serial terminal with CTRL+V."),
                   this);
    Label1->setObjectName("Label1");
    // Wrapped, not cut, when the window is narrowed; the window is not held wide for it.
    Label1->setWordWrap(true);

    Memo_ = new QPlainTextEdit(this);
    Memo_->setObjectName("Memo");
    Memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->setSpacing(MARGIN);
    layout->addWidget(Label1);
    layout->addWidget(Memo_, 1);

    FormCreate();
}

void TFormSerialExplorer::FormCreate() {
    Memo_->clear();
}

void TFormSerialExplorer::appendListing(std::string_view listing) {
    QTextCursor cursor(Memo_->document());
    cursor.movePosition(QTextCursor::End);
    newestFirstLine_ = cursor.blockNumber();
    cursor.insertText(toQString(listing));
    scrollToNewest();
}

// Lines do not wrap, so the scroll bar counts lines: its value is the first line shown.
void TFormSerialExplorer::scrollToNewest() {
    const QTextBlock first = Memo_->document()->findBlockByNumber(newestFirstLine_);
    if (first.isValid()) {
        Memo_->setTextCursor(QTextCursor(first));
    }
    Memo_->verticalScrollBar()->setValue(newestFirstLine_);
}

void TFormSerialExplorer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A hidden memo has not measured its lines yet.
    scrollToNewest();
}
