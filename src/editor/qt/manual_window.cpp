#include "editor/qt/manual_window.h"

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
    resize(openingWidth, openingHeight);
}
