#include "editor/qt/manual_window.h"

#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int openingWidth = 860;
constexpr int openingHeight = 700;
}  // namespace

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(tr("Manual"));
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("ManualPage"));
    // Links to the web open in the desktop's browser; the manual's own pictures load from inside.
    page_->setOpenExternalLinks(true);
    page_->setSource(QUrl(QStringLiteral("qrc:/manual/manual.md")),
                     QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    // Read and put away, as a help window is.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    resize(openingWidth, openingHeight);
}
