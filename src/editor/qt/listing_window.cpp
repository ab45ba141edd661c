#include "editor/qt/listing_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "logging/qt/qt_text.h"

namespace {
constexpr int MARGIN = 8;
constexpr int MEMO_TOP = 32;
constexpr int MEMO_WIDTH = 741;
}  // namespace

TFormSerialExplorer::TFormSerialExplorer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormSerialExplorer");
    setWindowTitle("FormSerialExplorer");
    resize(757, 421);

    Label1 = new QLabel(
        "Copy the serial commands by marking + CTRL+C. Then paste them in your serial terminal "
        "with CTRL+V.",
        this);
    Label1->setObjectName("Label1");
    Label1->move(MARGIN, MARGIN);
    Label1->adjustSize();

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setGeometry(MARGIN, MEMO_TOP, MEMO_WIDTH, height() - MEMO_TOP - MARGIN);

    FormCreate();
}

void TFormSerialExplorer::FormCreate() {
    Memo->clear();
}

void TFormSerialExplorer::appendListing(std::string_view listing) {
    QTextCursor cursor(Memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(toQString(listing));
}

// The memo keeps its left edge and width and follows the window's bottom edge.
void TFormSerialExplorer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Memo->resize(Memo->width(), std::max(0, height() - MEMO_TOP - MARGIN));
}
