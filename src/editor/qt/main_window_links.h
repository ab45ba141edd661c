#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "editor/qt/window_on_demand.h"

class QAction;
class TFormChanges;
class TFormSerialExplorer;

// What the main window opens and where it keeps its choices, all made by the program's owner of
// the windows. A window left out disables the commands that open it.
struct MainWindowLinks {
    WindowOnDemand<TFormSerialExplorer> listing;
    WindowOnDemand<QWidget> pins;
    WindowOnDemand<QWidget> terminal;
    WindowOnDemand<QWidget> keyProbing;
    WindowOnDemand<QWidget> backups;
    WindowOnDemand<TFormChanges> changes;
    WindowOnDemand<QWidget> manual;
    // Following the application in front: its window and its check for the Device menu.
    WindowOnDemand<QWidget> follow;
    QAction* followCheck = nullptr;
    // Starts a new search; the window it shows reports back through FirstTimeUpdate.
    std::function<void()> reconnect;
    // The files File > Recent files offers at start; `keepRecentFiles` is told each change.
    std::vector<std::string> recentFiles;
    std::function<void(const std::vector<std::string>&)> keepRecentFiles;
    // Help > Language: the stored choice (empty: the system's language) and where a new one goes.
    QString storedLanguage;
    std::function<void(const QString&)> storeLanguage;
};
