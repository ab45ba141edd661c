#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <string>
#include <vector>

// The texts of `root`'s shown controls that do not fit their control as it is now: captions of
// buttons and check boxes, group box titles, labels that do not wrap, and the titles of table
// headers. A control laid out to be cut (an Ignored width) is left out. Each entry names the
// control and its text, for the test's message.
inline std::vector<std::string> elidedTexts(const QWidget& root) {
    std::vector<std::string> cut;
    const auto note = [&cut](const QWidget& w, const QString& text) {
        cut.push_back(w.objectName().toStdString() + " \"" + text.toStdString() + "\" (" +
                      std::to_string(w.width()) + " px)");
    };
    const auto shown = [&root](const QWidget* w) {
        return w->isVisibleTo(&root) && w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored;
    };
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (shown(button) && !button->text().isEmpty() &&
            button->sizeHint().width() > button->width()) {
            note(*button, button->text());
        }
    }
    for (const QGroupBox* group : root.findChildren<QGroupBox*>()) {
        if (shown(group) && group->minimumSizeHint().width() > group->width()) {
            note(*group, group->title());
        }
    }
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (shown(label) && !label->wordWrap() && !label->text().isEmpty() &&
            label->minimumSizeHint().width() > label->width()) {
            note(*label, label->text());
        }
    }
    for (const QHeaderView* header : root.findChildren<QHeaderView*>()) {
        if (!shown(header) || header->orientation() != Qt::Horizontal ||
            header->model() == nullptr) {
            continue;
        }
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (!header->isSectionHidden(section) &&
                header->fontMetrics().horizontalAdvance(title) + margins >
                    header->sectionSize(section)) {
                note(*header, title);
            }
        }
    }
    return cut;
}
