#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "editor/recent_files.h"

class QMenu;

// File > Recent files: the files loaded or saved last, newest first. `keep` is told each time
// the list changes, so that the next start offers them too.
class RecentFilesMenu : public QObject {
    Q_OBJECT
  public:
    using Keep = std::function<void(const std::vector<std::string>&)>;
    RecentFilesMenu(QMenu* menu, const std::vector<std::string>& files, Keep keep);

    // `file` was loaded or saved: it becomes the newest.
    void used(const std::string& file);
    // `file` could not be found: it is no longer offered.
    void gone(const std::string& file);

  Q_SIGNALS:
    void chosen(const std::string& file);

  private:
    void show();

    QMenu* menu_;
    RecentFiles recent_;
    Keep keep_;
};
