#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// Help > Language: ticks `stored` (empty: the system's language) and hands each choice to
// `store`, for the next start, telling the user so over `window`.
QMenu* addLanguageMenu(QMenu* help, const QString& stored,
                       std::function<void(const QString&)> store, QWidget* window);
