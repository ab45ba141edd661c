#pragma once

#include <QString>

class QSpinBox;

// A number typed into `box` takes effect on Enter or when the box is left (its keyboard tracking
// is off, so that "12" is not taken as 1 first). Until then the box is marked as pending, and
// its tip says `hint`.
void showPendingNumber(QSpinBox* box, const QString& hint);
