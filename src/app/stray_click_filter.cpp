/*
 * Drops mouse clicks that reach other windows just after a click on the replaced window. An
 * application-wide event filter records the timestamp of each button release inside that window.
 * Any press, release or double click on another window within the double-click interval after that
 * release is swallowed.
 */
#include "app/stray_click_filter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

StrayClickFilter::StrayClickFilter(QWidget& replaced) : replaced_(&replaced) {
    qApp->installEventFilter(this);
}

bool StrayClickFilter::stray(std::uint64_t time) const {
    const auto interval = static_cast<std::uint64_t>(QApplication::doubleClickInterval());
    // The time >= last test keeps the unsigned subtraction from wrapping; with the last release at
    // 1000 and an interval of 400, a press at 1300 is dropped and one at 1500 passes.
    return lastClick_ && time >= *lastClick_ && time - *lastClick_ <= interval;
}

bool StrayClickFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // replaced_ is a QPointer, so it turns null once that window is destroyed, and the filter then
    // lets every event through.
    if (widget == nullptr || replaced_ == nullptr) {
        return false;
    }
    const std::uint64_t time = static_cast<QMouseEvent*>(event)->timestamp();
    if (widget->window() == replaced_) {
        if (type == QEvent::MouseButtonRelease) {
            lastClick_ = time;
        }
        return false;
    }
    return stray(time);
}
