/*
 * Builds the menu bar from the actions CommandActions holds for each WindowCommand. File gets an
 * empty Recent files submenu that is handed back for filling. Device ends with the follow entries
 * only when a follow check exists. Help ends with a separator and is handed back so more entries
 * can go under it.
 */
#include "editor/qt/main_window_menus.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

#include "editor/qt/command_actions.h"

namespace {
using C = WindowCommand;

// A menu's commands in groups, a separator between groups.
using Groups = std::initializer_list<std::initializer_list<WindowCommand>>;

QMenu* addMenu(QMenuBar* bar, const char* title, const char* objectName) {
    // Titles are only marked with QT_TRANSLATE_NOOP at each call and are translated here, in the
    // same MainWindow context.
    QMenu* menu = bar->addMenu(QCoreApplication::translate("MainWindow", title));
    menu->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

void addGroups(QMenu* menu, const CommandActions& actions, Groups groups) {
    for (const auto& group : groups) {
        // A separator goes only between groups, never at the top of an empty menu. In File the
        // Recent files submenu counts as an entry, so File reads Load, Save, Recent, separator,
        // ShowSerialCMDs, separator, Quit.
        if (!menu->isEmpty()) {
            menu->addSeparator();
        }
        for (const WindowCommand command : group) {
            menu->addAction(actions.action(command));
        }
    }
}

QMenu* buildFileMenu(const CommandActions& actions, QMenuBar* bar) {
    QMenu* file = addMenu(bar, QT_TRANSLATE_NOOP("MainWindow", "&File"), "MenuFile");
    addGroups(file, actions, {{C::LoadFile, C::SaveFile}});
    QMenu* recent = file->addMenu(QCoreApplication::translate("MainWindow", "Recent f&iles"));
    recent->setObjectName(QStringLiteral("MenuRecentFiles"));
    addGroups(file, actions, {{C::ShowSerialCMDs}, {C::Quit}});
    return recent;
}

void buildDeviceMenu(const CommandActions& actions, QAction* followCheck, QMenuBar* bar) {
    QMenu* device = addMenu(bar, QT_TRANSLATE_NOOP("MainWindow", "&Device"), "MenuDevice");
    addGroups(device, actions,
              {{C::LoadFromBtn, C::SaveToDevMem, C::WriteToBtnFlash, C::Factory},
               {C::Reconnect, C::Backups},
               {C::ShowSerTerm, C::Pins, C::KeyProbTables}});
    if (followCheck != nullptr) {
        device->addSeparator();
        device->addAction(followCheck);
        device->addAction(actions.action(C::FollowWindow));
    }
}
}  // namespace

MainWindowMenus buildMainWindowMenus(const CommandActions& actions, QAction* followCheck,
                                     QWidget* window) {
    MainWindowMenus menus;
    menus.bar = new QMenuBar(window);
    menus.recentFiles = buildFileMenu(actions, menus.bar);
    buildDeviceMenu(actions, followCheck, menus.bar);
    addGroups(addMenu(menus.bar, QT_TRANSLATE_NOOP("MainWindow", "&Edit"), "MenuEdit"), actions,
              {{C::Undo, C::Redo}, {C::ShowChanges, C::ClearList}});
    menus.help = addMenu(menus.bar, QT_TRANSLATE_NOOP("MainWindow", "&Help"), "MenuHelp");
    addGroups(menus.help, actions, {{C::Manual, C::About}});
    // Help is left ending in a separator, and entries added later through menus.help come below
    // it.
    menus.help->addSeparator();
    return menus;
}
