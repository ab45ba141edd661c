#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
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
#include "editor/qt/backups_window.h"
#include "editor/qt/changes_window.h"
#include "elided_texts.h"
#include "find_control.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace {

// The program's windows with the catalogue of `language` installed before they are made, as
// main() does.
struct TranslatedWindows {
    explicit TranslatedWindows(const char* language)
        : translation(QString::fromLatin1(language)), windows(".", {"-demo"}) {
        windows.effects.setWaiter([](std::chrono::milliseconds) {});
    }

    void connect() {
        windows.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows.mainfrm.isVisible(); }));
    }

    WindowTranslation translation;
    AppWindows windows;
};

void click(QWidget& window, const char* button) {
    findControl<QPushButton>(window, button)->click();
}

// Each window the program shows, opened as a user opens it.
struct WindowCase {
    const char* name;
    std::function<QWidget*(AppWindows&)> open;
};

const WindowCase windowCases[] = {
    {"main", [](AppWindows& w) { return static_cast<QWidget*>(&w.mainfrm); }},
    {"connect",
     [](AppWindows& w) {
         w.formConnect.show();
         return static_cast<QWidget*>(&w.formConnect);
     }},
    {"pins",
     [](AppWindows& w) {
         click(w.mainfrm, "ButtonPins");
         return static_cast<QWidget*>(w.formPins.get());
     }},
    {"key probing",
     [](AppWindows& w) {
         click(w.mainfrm, "ButtonKeyProbTables");
         return static_cast<QWidget*>(w.formKeyTbls.get());
     }},
    {"terminal",
     [](AppWindows& w) {
         click(w.mainfrm, "ButtonShowSerTerm");
         return static_cast<QWidget*>(w.formSerial.get());
     }},
    {"listing",
     [](AppWindows& w) {
         click(w.mainfrm, "ButtonShowSerialCMDs");
         return static_cast<QWidget*>(w.formSerialExplorer.get());
     }},
    {"backups",
     [](AppWindows& w) {
         click(w.mainfrm, "ButtonBackups");
         return static_cast<QWidget*>(w.mainfrm.findChild<TFormBackups*>());
     }},
    {"changes",
     [](AppWindows& w) {
         w.mainfrm.findChild<QAction*>(QStringLiteral("ActionShowChanges"))->trigger();
         return static_cast<QWidget*>(w.mainfrm.findChild<TFormChanges*>());
     }},
};

// At its smallest a window still shows each caption, label and column title whole.
void expectNothingCutAtMinimumSize(const char* language) {
    TranslatedWindows app(language);
    app.connect();
    for (const WindowCase& entry : windowCases) {
        SCOPED_TRACE(std::string(language) + ", " + entry.name + " window");
        QWidget* window = entry.open(app.windows);
        ASSERT_NE(window, nullptr);
        window->show();
        window->resize(window->minimumSize().expandedTo(window->minimumSizeHint()));
        QCoreApplication::processEvents();
        for (const std::string& cut : elidedTexts(*window)) {
            ADD_FAILURE() << "cut: " << cut;
        }
        window->hide();
    }
}

TEST(WindowLanguage, NoWindowCutsATextAtItsMinimumSizeInGerman) {
    expectNothingCutAtMinimumSize("de");
}

TEST(WindowLanguage, NoWindowCutsATextAtItsMinimumSizeInEnglish) {
    expectNothingCutAtMinimumSize("en");
}

TEST(WindowLanguage, GermanWindowsShowGermanTextsAndTheLogStaysEnglish) {
    LogCapture log;
    TranslatedWindows app("de");
    ASSERT_TRUE(app.translation.loaded());
    app.connect();
    Tmainfrm& main = app.windows.mainfrm;
    EXPECT_EQ(findControl<QPushButton>(main, "ButtonLoadfromfile")->text(),
              QStringLiteral("QTB-Datei la&den"));
    // Core texts, composed: the windows say them in German, the log in English.
    EXPECT_EQ(findControl<QLabel>(main, "LabelStatus")->text(),
              QStringLiteral("CurrentListIdx=1 gesetzt"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "CurrentListIdx=1 set")) << log.dump();
    const QString connected = findControl<QLabel>(app.windows.formConnect, "LabelStatus")->text();
    EXPECT_TRUE(connected.endsWith(QStringLiteral(" erfolgreich verbunden über virtuelles Gerät")))
        << connected.toStdString();
    EXPECT_TRUE(log.contains("successfully connected on virtual device")) << log.dump();
    EXPECT_FALSE(log.contains("erfolgreich")) << log.dump();
    EXPECT_FALSE(log.contains("gesetzt")) << log.dump();
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral(" - virtuelles Gerät, Firmware 2.3.0")))
        << main.windowTitle().toStdString();
}

TEST(WindowLanguage, EnglishInstallsNoCatalogueAndKeepsTheSourceTexts) {
    TranslatedWindows app("en");
    EXPECT_FALSE(app.translation.loaded());
    EXPECT_EQ(findControl<QPushButton>(app.windows.mainfrm, "ButtonLoadfromfile")->text(),
              QStringLiteral("&Load QTB file"));
}

struct ChoiceCase {
    std::vector<std::string> args;
    std::optional<const char*> stored;
    const char* chosen;
};

TEST(WindowLanguage, TheSwitchGoesBeforeTheStoredChoiceWhichGoesBeforeTheSystem) {
    const TempFolder folder;
    const QString settings = QString::fromStdString((folder.path() / "settings.ini").string());
    const QString system = QLocale::system().name().startsWith(QLatin1String("de"))
                               ? QStringLiteral("de")
                               : QStringLiteral("en");
    const ChoiceCase cases[] = {
        {{"-lang", "de"}, "en", "de"},
        {{"-LANG", "EN"}, "de", "en"},
        {{"-demo"}, "de", "de"},
        {{"-lang", "fr"}, "de", "de"},
        {{"-lang"}, std::nullopt, nullptr},
        {{}, std::nullopt, nullptr},
    };
    for (const ChoiceCase& entry : cases) {
        storeLanguage(settings, entry.stored ? QString::fromLatin1(*entry.stored) : QString());
        EXPECT_EQ(chosenLanguage(entry.args, settings),
                  entry.chosen != nullptr ? QString::fromLatin1(entry.chosen) : system);
    }
}

TEST(WindowLanguage, HelpLanguageStoresTheChoiceForTheNextStart) {
    TranslatedWindows app("en");
    QAction* german = nullptr;
    for (QAction* action : app.windows.mainfrm.findChildren<QAction*>()) {
        if (action->data().toString() == QLatin1String("de")) {
            german = action;
        }
    }
    ASSERT_NE(german, nullptr);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            box->accept();
        }
    });
    german->trigger();
    EXPECT_EQ(storedLanguage(languageSettingsFile()), std::optional<QString>(QStringLiteral("de")));
    storeLanguage(languageSettingsFile(), QString());
    EXPECT_EQ(storedLanguage(languageSettingsFile()), std::nullopt);
}

}  // namespace
