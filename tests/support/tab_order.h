#pragma once

#include <QWidget>

#include <string>
#include <vector>

// The controls of `window` that Tab reaches, in the order it reaches them: each by its object
// name, or by its class where it has none.
inline std::vector<std::string> tabOrder(const QWidget& window) {
    std::vector<std::string> order;
    for (const QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            order.push_back(w->objectName().isEmpty() ? w->metaObject()->className()
                                                      : w->objectName().toStdString());
        }
    }
    return order;
}
