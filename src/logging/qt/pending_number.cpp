/*
 * Marks a spin box whose typed text is not yet its value with a yellow italic style sheet. A
 * dynamic property remembers the mark, so the style sheet changes only when the state flips; a
 * changed value or the end of editing clears it.
 */
#include "logging/qt/pending_number.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {
const char* const pendingProperty = "pendingNumber";
const QString pendingStyle =
    QStringLiteral("QSpinBox { background: #fff1b8; font-style: italic; }");

void mark(QSpinBox* box, bool pending) {
    if (box->property(pendingProperty).toBool() == pending) {
        return;
    }
    box->setProperty(pendingProperty, pending);
    box->setStyleSheet(pending ? pendingStyle : QString());
}
}  // namespace

void showPendingNumber(QSpinBox* box, const QString& hint) {
    box->setKeyboardTracking(false);
    box->setToolTip(hint);
    QObject::connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, box, [box] {
        bool number = false;
        const int typed = box->cleanText().toInt(&number);
        // Value 12 and typed "12" is not pending; "13" or "1x" is.
        mark(box, !number || typed != box->value());
    });
    QObject::connect(box, &QSpinBox::valueChanged, box, [box] { mark(box, false); });
    // Left with a text that is no number: the box shows its number again.
    QObject::connect(box, &QSpinBox::editingFinished, box, [box] { mark(box, false); });
}
