#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "editor/qt/button_action.h"
#include "editor/qt/main_window_controls.h"

namespace {
// A menu entry that stands for one of the window's buttons.
struct ButtonEntry {
    QPushButton* MainWindowControls::*button;
    const char* objectName;
    const char* caption;
    QKeySequence::StandardKey shortcut;
};

constexpr ButtonEntry fileEntries[] = {
    {&MainWindowControls::ButtonLoadfromfile, "ActionLoadfromfile",
     QT_TRANSLATE_NOOP("MainWindow", "&Load QTB file..."), QKeySequence::Open},
    {&MainWindowControls::ButtonSaveToFile, "ActionSaveToFile",
     QT_TRANSLATE_NOOP("MainWindow", "&Save QTB file..."), QKeySequence::Save},
};

constexpr ButtonEntry listingEntries[] = {
    {&MainWindowControls::ButtonShowSerialCMDs, "ActionShowSerialCMDs",
     QT_TRANSLATE_NOOP("MainWindow", "Show serial c&mds"), QKeySequence::UnknownKey},
};

constexpr ButtonEntry deviceEntries[] = {
    {&MainWindowControls::ButtonLoadFromBtn, "ActionLoadFromBtn",
     QT_TRANSLATE_NOOP("MainWindow", "&Load from btn mem"), QKeySequence::UnknownKey},
    {&MainWindowControls::ButtonSaveToDevMem, "ActionSaveToDevMem",
     QT_TRANSLATE_NOOP("MainWindow", "Save to btn mem/&test"), QKeySequence::UnknownKey},
    {&MainWindowControls::ButtonWriteToBtnFlash, "ActionWriteToBtnFlash",
     QT_TRANSLATE_NOOP("MainWindow", "Save to btn &flash"), QKeySequence::UnknownKey},
    {&MainWindowControls::ButtonFactory, "ActionFactory",
     QT_TRANSLATE_NOOP("MainWindow", "F&actory settings..."), QKeySequence::UnknownKey},
};

constexpr ButtonEntry connectionEntries[] = {
    {&MainWindowControls::ButtonReconnect, "ActionReconnect",
     QT_TRANSLATE_NOOP("MainWindow", "&Reconnect"), QKeySequence::UnknownKey},
    {&MainWindowControls::ButtonBackups, "ActionBackups",
     QT_TRANSLATE_NOOP("MainWindow", "&Backups..."), QKeySequence::UnknownKey},
};

constexpr ButtonEntry windowEntries[] = {
    {&MainWindowControls::ButtonShowSerTerm, "ActionShowSerTerm",
     QT_TRANSLATE_NOOP("MainWindow", "Show serial te&rminal"), QKeySequence::UnknownKey},
    {&MainWindowControls::ButtonPins, "ActionPins",
     QT_TRANSLATE_NOOP("MainWindow", "&Pin configuration"), QKeySequence::UnknownKey},
    {&MainWindowControls::ButtonKeyProbTables, "ActionKeyProbTables",
     QT_TRANSLATE_NOOP("MainWindow", "&Key probing and tables"), QKeySequence::UnknownKey},
};

constexpr ButtonEntry editEntries[] = {
    {&MainWindowControls::ButtonClearList, "ActionClearList",
     QT_TRANSLATE_NOOP("MainWindow", "C&lear command list..."), QKeySequence::UnknownKey},
};

template <std::size_t N>
void addButtonEntries(QMenu* menu, MainWindowControls& c, const ButtonEntry (&entries)[N]) {
    for (const ButtonEntry& entry : entries) {
        QAction* action = actionForButton(
            c.*entry.button, QCoreApplication::translate("MainWindow", entry.caption), menu);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setShortcut(entry.shortcut);
        menu->addAction(action);
    }
}

QAction* addNamed(QMenu* menu, const char* caption, const char* objectName) {
    QAction* action = menu->addAction(QCoreApplication::translate("MainWindow", caption));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void buildFileMenu(MainWindowControls& c, QMenuBar* bar) {
    QMenu* file = bar->addMenu(QCoreApplication::translate("MainWindow", "&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    addButtonEntries(file, c, fileEntries);
    c.MenuRecentFiles = file->addMenu(QCoreApplication::translate("MainWindow", "Recent f&iles"));
    c.MenuRecentFiles->setObjectName(QStringLiteral("MenuRecentFiles"));
    file->addSeparator();
    addButtonEntries(file, c, listingEntries);
    file->addSeparator();
    c.ActionQuit = addNamed(file, QT_TRANSLATE_NOOP("MainWindow", "&Quit"), "ActionQuit");
    c.ActionQuit->setShortcut(QKeySequence::Quit);
}

void buildDeviceMenu(MainWindowControls& c, QMenuBar* bar) {
    QMenu* device = bar->addMenu(QCoreApplication::translate("MainWindow", "&Device"));
    c.MenuDevice = device;
    device->setObjectName(QStringLiteral("MenuDevice"));
    addButtonEntries(device, c, deviceEntries);
    device->addSeparator();
    addButtonEntries(device, c, connectionEntries);
    device->addSeparator();
    addButtonEntries(device, c, windowEntries);
}

void buildEditMenu(MainWindowControls& c, QMenuBar* bar, QWidget* window) {
    QMenu* edit = bar->addMenu(QCoreApplication::translate("MainWindow", "&Edit"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    c.ActionUndo = addNamed(edit, QT_TRANSLATE_NOOP("MainWindow", "&Undo"), "ActionUndo");
    c.ActionUndo->setShortcut(QKeySequence::Undo);
    c.ActionRedo = addNamed(edit, QT_TRANSLATE_NOOP("MainWindow", "&Redo"), "ActionRedo");
    c.ActionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Every window that edits the configuration undoes with the same keys.
    for (QAction* action : {c.ActionUndo, c.ActionRedo}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        window->addAction(action);
    }
    edit->addSeparator();
    c.ActionShowChanges =
        addNamed(edit, QT_TRANSLATE_NOOP("MainWindow", "Show &changes..."), "ActionShowChanges");
    c.ActionShowChanges->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    c.ActionShowChanges->setToolTip(QCoreApplication::translate(
        "MainWindow", "What writing would change on the device, command by command"));
    window->addAction(c.ActionShowChanges);
    addButtonEntries(edit, c, editEntries);
}

// The languages offered, each by its own name; the first follows the system's.
struct LanguageEntry {
    const char* code;
    const char* name;
};
constexpr LanguageEntry languageEntries[] = {
    {"", QT_TRANSLATE_NOOP("MainWindow", "&System language")},
    {"en", "English"},
    {"de", "Deutsch"},
};

// Help > Language: one checkable action per language, its data the language's code.
void addLanguageMenu(MainWindowControls& c, QMenu* help) {
    c.LanguageMenu = help->addMenu(QCoreApplication::translate("MainWindow", "&Language"));
    c.LanguageMenu->setObjectName(QStringLiteral("MenuLanguage"));
    auto* group = new QActionGroup(c.LanguageMenu);
    for (const LanguageEntry& entry : languageEntries) {
        QAction* action = c.LanguageMenu->addAction(
            *entry.code == '\0' ? QCoreApplication::translate("MainWindow", entry.name)
                                : QString::fromUtf8(entry.name));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(entry.code));
        group->addAction(action);
    }
}

void buildHelpMenu(MainWindowControls& c, QMenuBar* bar) {
    QMenu* help = bar->addMenu(QCoreApplication::translate("MainWindow", "&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    c.ActionManual = addNamed(help, QT_TRANSLATE_NOOP("MainWindow", "&Manual"), "ActionManual");
    c.ActionManual->setShortcut(QKeySequence::HelpContents);
    c.ActionAbout = addNamed(help, QT_TRANSLATE_NOOP("MainWindow", "&About"), "ActionAbout");
    help->addSeparator();
    addLanguageMenu(c, help);
}
}  // namespace

QMenuBar* buildMainWindowMenus(MainWindowControls& c, QWidget* window) {
    auto* bar = new QMenuBar(window);
    buildFileMenu(c, bar);
    buildDeviceMenu(c, bar);
    buildEditMenu(c, bar, window);
    buildHelpMenu(c, bar);
    // The menus' shortcuts work wherever the focus is in the window, as the buttons' do.
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && action->shortcutContext() == Qt::WindowShortcut) {
            window->addAction(action);
        }
    }
    return bar;
}
