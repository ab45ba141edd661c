/*
 * Mirrors a RecentFiles list in a menu: used and gone change the list, then show rebuilds every
 * entry and hands the new list to keep.
 */
#include "editor/qt/recent_files_menu.h"

#include <QAction>
#include <QMenu>

#include "logging/qt/qt_text.h"

RecentFilesMenu::RecentFilesMenu(QMenu* menu, const std::vector<std::string>& files, Keep keep)
    : QObject(menu), menu_(menu), recent_(files), keep_(std::move(keep)) {
    show();
}

void RecentFilesMenu::used(const std::string& file) {
    recent_.add(file);
    show();
}

void RecentFilesMenu::gone(const std::string& file) {
    recent_.remove(file);
    show();
}

void RecentFilesMenu::show() {
    menu_->clear();
    const std::vector<std::string>& files = recent_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        QAction* action = menu_->addAction(toQString(recentFileCaption(i, files[i])));
        action->setToolTip(toQString(files[i]));
        // Each lambda keeps its own copy of the path, so it still emits the right file after the
        // list changes again.
        connect(action, &QAction::triggered, this,
                [this, file = files[i]] { Q_EMIT chosen(file); });
    }
    // An empty list disables the menu instead of showing it empty.
    menu_->setEnabled(!files.empty());
    if (keep_) {
        keep_(files);
    }
}
