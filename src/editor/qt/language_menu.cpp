/*
 * Adds a Language submenu under Help with one checkable action per entry of a fixed table, grouped
 * so that one tick excludes the others, and ticks the entry whose code equals the stored choice.
 * Picking an entry hands its code to the store callback, when one is given, and then tells the
 * user that the change takes effect at the next start.
 */
#include "editor/qt/language_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

namespace {
// The languages offered, each by its own name; the first follows the system's.
struct LanguageEntry {
    const char* code;
    const char* name;
};
// An empty code stands for the system's language; only its caption goes through translation, while
// the other names are shown as written, in their own language.
constexpr LanguageEntry languageEntries[] = {
    {"", QT_TRANSLATE_NOOP("MainWindow", "&System language")},
    {"en", "English"},
    {"de", "Deutsch"},
};
}  // namespace

QMenu* addLanguageMenu(QMenu* help, const QString& stored,
                       std::function<void(const QString&)> store, QWidget* window) {
    QMenu* menu = help->addMenu(QCoreApplication::translate("MainWindow", "&Language"));
    menu->setObjectName(QStringLiteral("MenuLanguage"));
    auto* group = new QActionGroup(menu);
    for (const LanguageEntry& entry : languageEntries) {
        const QString code = QString::fromLatin1(entry.code);
        QAction* action =
            menu->addAction(code.isEmpty() ? QCoreApplication::translate("MainWindow", entry.name)
                                           : QString::fromUtf8(entry.name));
        action->setCheckable(true);
        action->setData(code);
        // If `stored` matches no code, no entry starts ticked.
        action->setChecked(code == stored);
        group->addAction(action);
        // Code and store are captured by copy, so each action keeps its own values after the loop
        // ends.
        QObject::connect(action, &QAction::triggered, menu, [code, store, window] {
            if (store) {
                store(code);
            }
            QMessageBox::information(
                window, QCoreApplication::translate("Tmainfrm", "Language"),
                QCoreApplication::translate("Tmainfrm",
                                            "The windows speak the chosen language from the "
                                            "next start of the program on."));
        });
    }
    return menu;
}
