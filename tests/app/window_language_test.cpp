/*
 * Checks the program's windows under the English and German catalogues. It covers four things:
 * Alt+letter mnemonics and keyboard shortcuts must not collide, German windows at their minimum
 * size must cut no text at two font scales, German windows must show German texts while the log
 * stays English, and the start-up language must be chosen and stored correctly. TranslatedWindows
 * installs a catalogue and then builds the windows. windowCases opens each window the way a user
 * would. mnemonicsOf, mnemonicOf and repeated collect the marked letters and find duplicates,
 * which the tests then report.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/language.h"
#include "cut_texts.h"
#include "editor/qt/backups_window.h"
#include "editor/qt/changes_window.h"
#include "find_control.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace {

// The program's windows with the catalogue of `language` installed before they are made, as
// main() does.
struct TranslatedWindows {
    // Uses the current folder and the -demo switch; the German test below expects the status to
    // name a virtual device after connect().
    explicit TranslatedWindows(const char* language)
        : translation(QString::fromLatin1(language)), windows(".", {"-demo"}) {
        // Replaces the waiter with one that returns at once, so timed waits inside the program do
        // not slow the tests down.
        windows.effects.setWaiter([](std::chrono::milliseconds) {});
    }

    // Starts the program and waits, with QTest's default timeout, until the main window is
    // visible. Tests that only inspect the built widgets do not call it.
    void connect() {
        windows.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows.mainWindow().isVisible(); }));
    }

    // Declared before windows, so C++ constructs it first and the catalogue is installed before
    // any widget reads its texts. Swapping the two members would build the windows with
    // untranslated texts.
    WindowTranslation translation;
    AppWindows windows;
};

// Clicks the push button with the object name `button` inside `window`; the cases below use it to
// open windows through the main window's buttons.
void click(QWidget& window, const char* button) {
    findControl<QPushButton>(window, button)->click();
}

// Each window the program shows, opened as a user opens it.
struct WindowCase {
    // Goes into SCOPED_TRACE so that a failure names the window.
    const char* name;
    // Returns the window to check, or null if opening it created none; the caller asserts
    // non-null.
    std::function<QWidget*(AppWindows&)> open;
};

// The windows behind main-window buttons are only reached through their pointers after the click.
// The backups and changes windows are found as children of the main window. So each case opens the
// window before it reads the pointer.
const WindowCase windowCases[] = {
    {"main", [](AppWindows& w) { return static_cast<QWidget*>(&w.mainWindow()); }},
    {"connect",
     [](AppWindows& w) {
         w.formConnect.show();
         return static_cast<QWidget*>(&w.formConnect);
     }},
    {"pins",
     [](AppWindows& w) {
         click(w.mainWindow(), "ButtonPins");
         return static_cast<QWidget*>(w.formPins.get());
     }},
    {"key probing",
     [](AppWindows& w) {
         click(w.mainWindow(), "ButtonKeyProbTables");
         return static_cast<QWidget*>(w.formKeyTbls.get());
     }},
    {"terminal",
     [](AppWindows& w) {
         click(w.mainWindow(), "ButtonShowSerTerm");
         return static_cast<QWidget*>(w.formSerial.get());
     }},
    {"listing",
     [](AppWindows& w) {
         click(w.mainWindow(), "ButtonShowSerialCMDs");
         return static_cast<QWidget*>(w.formSerialExplorer.get());
     }},
    {"backups",
     [](AppWindows& w) {
         click(w.mainWindow(), "ButtonBackups");
         return static_cast<QWidget*>(w.mainWindow().findChild<TFormBackups*>());
     }},
    {"changes",
     [](AppWindows& w) {
         w.mainWindow().findChild<QAction*>(QStringLiteral("ActionShowChanges"))->trigger();
         return static_cast<QWidget*>(w.mainWindow().findChild<TFormChanges*>());
     }},
};

// Builds the German windows and starts them. For each case it then shows the window, shrinks it to
// its smallest allowed size and reports every text cutTexts finds clipped. Each window is hidden
// again before the next case opens.
void expectNothingCutAtMinimumSize(const std::string& scale) {
    TranslatedWindows app("de");
    app.connect();
    for (const WindowCase& entry : windowCases) {
        SCOPED_TRACE(std::string(entry.name) + " window at " + scale);
        QWidget* window = entry.open(app.windows);
        ASSERT_NE(window, nullptr);
        window->show();
        // minimumSize() is 0x0 unless set, so expanding it by minimumSizeHint() takes the larger
        // value in each dimension. A 0x0 minimum with a 400x300 hint resizes to 400x300; a set
        // minimum of 500x200 with that hint gives 500x300.
        window->resize(window->minimumSize().expandedTo(window->minimumSizeHint()));
        // Lets the resize and the layout run before the texts are measured.
        QCoreApplication::processEvents();
        for (const QString& cut : cutTexts(window)) {
            ADD_FAILURE() << "cut: " << cut.toStdString();
        }
        window->hide();
    }
}

// The letters that Alt+letter reaches in `window`'s captions, buddied labels and menu titles.
QStringList mnemonicsOf(const QWidget& window) {
    // Matches an '&' followed by a non-'&' character. Only the first marked letter of each text
    // counts, and it is lower-cased so that '&A' and '&a' collide.
    static const QRegularExpression marked(QStringLiteral("&([^&])"));
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts.push_back(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A label without a buddy has no Alt target, so it adds an empty text, which yields no
        // letter.
        texts.push_back(label->buddy() != nullptr ? label->text() : QString());
    }
    // Only the top-level menu titles of each menu bar; the entries inside the menus are checked
    // per menu by expectMenuLettersUnique.
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (const QAction* menu : bar->actions()) {
            texts.push_back(menu->text());
        }
    }
    QStringList letters;
    for (const QString& text : texts) {
        if (const QRegularExpressionMatch m = marked.match(text); m.hasMatch()) {
            letters.push_back(m.captured(1).toLower());
        }
    }
    return letters;
}

// Same pattern as in mnemonicsOf, applied to a single text. An unmarked text gives an empty
// string, which repeated() ignores.
QString mnemonicOf(const QString& text) {
    static const QRegularExpression marked(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch m = marked.match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// The texts of `values` that occur more than once; empty ones do not count.
QStringList repeated(const QStringList& values) {
    QStringList twice;
    for (const QString& value : values) {
        // Each repeated value is listed once, in order of first appearance: {"a", "", "a", "b",
        // ""} gives {"a"}.
        if (!value.isEmpty() && values.count(value) > 1 && !twice.contains(value)) {
            twice.push_back(value);
        }
    }
    return twice;
}

// Checks each menu on its own and recurses into submenus. The same letter may appear in two
// different menus, but not twice within one.
void expectMenuLettersUnique(const QMenu& menu) {
    QStringList letters;
    for (const QAction* action : menu.actions()) {
        letters.push_back(mnemonicOf(action->text()));
        if (const QMenu* sub = action->menu()) {
            expectMenuLettersUnique(*sub);
        }
    }
    EXPECT_TRUE(repeated(letters).isEmpty())
        << menu.title().toStdString() << ": " << repeated(letters).join(' ').toStdString();
}

// Alt+letter reaches one entry within each menu and one control within the window's buttons,
// labels and menu titles; every shortcut reaches one command.
TEST(WindowLanguage, EveryAltLetterAndShortcutIsUniqueInEnglishAndGerman) {
    // The windows are built but not started; only their widgets, menus and actions are inspected.
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        TranslatedWindows app(language);
        const Tmainfrm& main = app.windows.mainWindow();
        for (const QMenu* menu : main.findChild<QMenuBar*>()->findChildren<QMenu*>()) {
            // findChildren searches recursively, so this keeps only the menus parented directly to
            // the menu bar; their submenus are reached through the recursion.
            if (menu->parent() == main.findChild<QMenuBar*>()) {
                expectMenuLettersUnique(*menu);
            }
        }
        const QStringList letters = mnemonicsOf(main);
        EXPECT_TRUE(repeated(letters).isEmpty()) << repeated(letters).join(' ').toStdString();
        QStringList keys;
        // Collects every shortcut of every action in the main window, alternatives included, as
        // text. Two actions sharing one key sequence then show up as a repeated string.
        for (const QAction* action : main.findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                keys.push_back(key.toString());
            }
        }
        EXPECT_TRUE(repeated(keys).isEmpty()) << repeated(keys).join(' ').toStdString();
        // A lower bound that fails if the shortcuts vanish, for instance when no actions are found
        // at all.
        EXPECT_GE(keys.size(), 8) << "the standard keys are there";
    }
}

// At its smallest a German window still shows each caption, label and column title whole, in
// the system's font and a larger one (AppWindowsTest checks the English ones).
TEST(WindowLanguage, NoGermanWindowCutsATextAtItsMinimumSize) {
    // Kept so that the application font can be restored after the loop instead of staying at the
    // enlarged size.
    const QFont normal = QApplication::font();
    for (const double scale : {1.0, 1.25}) {
        QFont font = normal;
        // Scales the point size, e.g. 10 pt becomes 12.5 pt at 1.25.
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        expectNothingCutAtMinimumSize(std::to_string(scale));
    }
    QApplication::setFont(normal);
}

TEST(WindowLanguage, GermanWindowsShowGermanTextsAndTheLogStaysEnglish) {
    // Created before the windows so that the lines logged while they are built and connected are
    // captured.
    LogCapture log;
    TranslatedWindows app("de");
    // German must load a catalogue; without one the texts would stay English and the later checks
    // would fail for another reason.
    ASSERT_TRUE(app.translation.loaded());
    app.connect();
    Tmainfrm& main = app.windows.mainWindow();
    EXPECT_EQ(findControl<QPushButton>(main, "ButtonLoadfromfile")->text(),
              QStringLiteral("&QTB-Datei laden"));
    const QStringList letters = mnemonicsOf(main);
    // Duplicates in the list shrink the set, so equal sizes mean no letter is reached twice.
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
        << "each Alt+letter once: " << letters.join(QLatin1Char(' ')).toStdString();
    // Core texts, composed: the windows say them in German, the log in English.
    EXPECT_EQ(findControl<QLabel>(main, "LabelStatus")->text(),
              QStringLiteral("CurrentListIdx=1 gesetzt"));
    // The same message must reach the log in English while the label shows it translated.
    EXPECT_TRUE(log.has(LogLevel::INFO, "CurrentListIdx=1 set")) << log.dump();
    const QString connected = findControl<QLabel>(app.windows.formConnect, "LabelStatus")->text();
    EXPECT_TRUE(connected.endsWith(QStringLiteral(" erfolgreich verbunden über virtuelles Gerät")))
        << connected.toStdString();
    EXPECT_TRUE(log.contains("successfully connected on virtual device")) << log.dump();
    // Checks that no translated text reaches the log at all, not only that the English text is
    // present.
    EXPECT_FALSE(log.contains("erfolgreich")) << log.dump();
    EXPECT_FALSE(log.contains("gesetzt")) << log.dump();
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral(" - virtuelles Gerät, Firmware 2.3.0")))
        << main.windowTitle().toStdString();
}

TEST(WindowLanguage, EnglishInstallsNoCatalogueAndKeepsTheSourceTexts) {
    TranslatedWindows app("en");
    // English is the source language, so no catalogue is loaded and the button keeps its source
    // text with the '&' marker.
    EXPECT_FALSE(app.translation.loaded());
    EXPECT_EQ(findControl<QPushButton>(app.windows.mainWindow(), "ButtonLoadfromfile")->text(),
              QStringLiteral("&Load QTB file"));
}

// args are the command-line arguments. stored is what the settings file holds before the call;
// nullopt clears it. chosen is the expected language, or null when the system language is
// expected.
struct ChoiceCase {
    std::vector<std::string> args;
    std::optional<const char*> stored;
    const char* chosen;
};

TEST(WindowLanguage, TheSwitchGoesBeforeTheStoredChoiceWhichGoesBeforeTheSystem) {
    const TempFolder folder;
    const QString settings = QString::fromStdString((folder.path() / "settings.ini").string());
    // The expected fallback: German when the system locale name begins with "de", such as de_AT,
    // otherwise English.
    const QString system = QLocale::system().name().startsWith(QLatin1String("de"))
                               ? QStringLiteral("de")
                               : QStringLiteral("en");
    // In order: the switch overrides a stored English, and the switch and its value match without
    // regard to case. Without the switch, the stored choice wins. An unsupported value falls back
    // to the stored choice. A switch without a value, and no arguments, both fall back to the
    // system language when nothing is stored.
    const ChoiceCase cases[] = {
        {{"-lang", "de"}, "en", "de"},
        {{"-LANG", "EN"}, "de", "en"},
        {{"-demo"}, "de", "de"},
        {{"-lang", "fr"}, "de", "de"},
        {{"-lang"}, std::nullopt, nullptr},
        {{}, std::nullopt, nullptr},
    };
    for (const ChoiceCase& entry : cases) {
        // Each case rewrites the same settings file, so no case depends on the one before it.
        storeLanguage(settings, entry.stored ? QString::fromLatin1(*entry.stored) : QString());
        EXPECT_EQ(chosenLanguage(entry.args, settings),
                  entry.chosen != nullptr ? QString::fromLatin1(entry.chosen) : system);
    }
}

TEST(WindowLanguage, HelpLanguageStoresTheChoiceForTheNextStart) {
    TranslatedWindows app("en");
    QAction* german = nullptr;
    // Looks for the action whose data is "de"; if several match, the last one found is used.
    for (QAction* action : app.windows.mainWindow().findChildren<QAction*>()) {
        if (action->data().toString() == QLatin1String("de")) {
            german = action;
        }
    }
    ASSERT_NE(german, nullptr);
    // Queued before trigger(), so it fires only once an event loop runs. If trigger() opens a
    // modal dialog, that dialog's loop runs this callback, which accepts the dialog so the test is
    // not left waiting. Without a modal dialog the callback does nothing.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            box->accept();
        }
    });
    german->trigger();
    EXPECT_EQ(storedLanguage(programSettingsFile()), std::optional<QString>(QStringLiteral("de")));
    // The test writes the program's own settings file, so it clears the stored choice again and
    // checks that clearing leaves no value.
    storeLanguage(programSettingsFile(), QString());
    EXPECT_EQ(storedLanguage(programSettingsFile()), std::nullopt);
}

}  // namespace
