#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QWidget>

// The texts of `root`'s visible controls that do not fit where they are drawn, each as
// "objectName: text". A control shows its text whole when it is at least as wide as its text
// needs; a table's header when every column is at least as wide as its caption.
inline QStringList cutTexts(QWidget* root) {
    QStringList cut;
    const auto note = [&cut](const QWidget* w, const QString& text) {
        cut.push_back(w->objectName() + QStringLiteral(": ") + text);
    };
    const auto shown = [root](const QWidget* w) { return w->isVisibleTo(root); };
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (shown(b) && !b->text().isEmpty() && b->width() < b->sizeHint().width()) {
            note(b, b->text());
        }
    }
    for (QLabel* l : root->findChildren<QLabel*>()) {
        const bool fits = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                        : l->width() >= l->sizeHint().width();
        // A label that may run out of room (a folder's path) shows its whole text as tooltip.
        if (shown(l) && !l->text().isEmpty() && !fits && l->toolTip() != l->text()) {
            note(l, l->text());
        }
    }
    for (QGroupBox* g : root->findChildren<QGroupBox*>()) {
        if (shown(g) && g->width() < g->fontMetrics().horizontalAdvance(g->title())) {
            note(g, g->title());
        }
    }
    for (QComboBox* c : root->findChildren<QComboBox*>()) {
        // A box narrower than its names may show the one chosen whole in its tooltip.
        const bool whole = c->width() >= c->sizeHint().width() || c->toolTip() == c->currentText();
        if (shown(c) && c->count() > 0 && !whole) {
            note(c, c->currentText());
        }
    }
    for (QTableView* t : root->findChildren<QTableView*>()) {
        QHeaderView* header = t->horizontalHeader();
        const int margin =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; shown(t) && i < header->count(); ++i) {
            const QString text = t->model()->headerData(i, Qt::Horizontal).toString();
            if (!header->isSectionHidden(i) &&
                header->sectionSize(i) < header->fontMetrics().horizontalAdvance(text) + margin) {
                note(t, text);
            }
        }
    }
    return cut;
}
