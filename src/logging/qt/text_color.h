#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// A widget's text in one colour, through its palette: a style sheet would cost the start-up
// the style sheet machinery, for the same look.
inline void setTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}
