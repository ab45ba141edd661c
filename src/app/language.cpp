#include "app/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <algorithm>

#include "editor/window_texts.h"
#include "logging/logger.h"
#include "logging/path_text.h"
#include "logging/qt/core_text_translator.h"
#include "logging/qt/qt_text.h"

namespace {
constexpr const char* languageKey = "window/language";
// The program's catalogues are built into it.
constexpr const char* catalogueFolder = ":/i18n";

bool isWindowLanguage(const QString& language) {
    return std::any_of(windowLanguages.begin(), windowLanguages.end(),
                       [&language](const char* known) { return language == QLatin1String(known); });
}

// Qt's own catalogue: beside the program (as a package for Windows ships it), else Qt's.
bool loadQtCatalogue(QTranslator& translator, const QString& language) {
    const QString name = QStringLiteral("qtbase_") + language;
    return translator.load(
               name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
           translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
}  // namespace

std::optional<QString> languageSwitch(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (asciiLower(args[i]) != "-lang") {
            continue;
        }
        if (i + 1 < args.size() && isWindowLanguage(toQString(asciiLower(args[i + 1])))) {
            return toQString(asciiLower(args[i + 1]));
        }
        logger().log(LogLevel::WARNING, "-lang needs en or de; the system's language is used");
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> storedLanguage(const QString& settingsFile) {
    if (settingsFile.isEmpty()) {
        return std::nullopt;
    }
    const QString stored =
        QSettings(settingsFile, QSettings::IniFormat).value(QLatin1String(languageKey)).toString();
    return isWindowLanguage(stored) ? std::optional<QString>(stored) : std::nullopt;
}

void storeLanguage(const QString& settingsFile, const QString& language) {
    if (settingsFile.isEmpty()) {
        return;
    }
    QSettings settings(settingsFile, QSettings::IniFormat);
    if (language.isEmpty()) {
        settings.remove(QLatin1String(languageKey));
    } else {
        settings.setValue(QLatin1String(languageKey), language);
    }
}

QString chosenLanguage(const std::vector<std::string>& args, const QString& settingsFile) {
    if (std::optional<QString> language = languageSwitch(args)) {
        return *language;
    }
    if (std::optional<QString> language = storedLanguage(settingsFile)) {
        return *language;
    }
    const QString system = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    return isWindowLanguage(system) ? system : QStringLiteral("en");
}

WindowTranslation::WindowTranslation(const QString& language) {
    if (language == QLatin1String("en")) {
        return;
    }
    if (loadQtCatalogue(qt_, language)) {
        QCoreApplication::installTranslator(&qt_);
    }
    loaded_ =
        catalogue_.load(QStringLiteral("tapperconfig_") + language, QLatin1String(catalogueFolder));
    if (!loaded_) {
        logger().logFmt(LogLevel::WARNING, "No catalogue for the language %s; windows in English",
                        toStdString(language));
        return;
    }
    QCoreApplication::installTranslator(&catalogue_);
    core_ =
        std::make_unique<CoreTextTranslator>(catalogue_, coreTextContexts(), coreTextTemplates());
    QCoreApplication::installTranslator(core_.get());
}

WindowTranslation::~WindowTranslation() {
    if (core_) {
        QCoreApplication::removeTranslator(core_.get());
    }
    QCoreApplication::removeTranslator(&catalogue_);
    QCoreApplication::removeTranslator(&qt_);
}
