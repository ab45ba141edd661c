#pragma once

#include <QString>
#include <QTranslator>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CoreTextTranslator;

// The languages the windows speak, by their ISO 639-1 codes; English is the source language.
inline constexpr std::array<const char*, 2> windowLanguages = {"en", "de"};

// "-lang de" / "-lang en" (any case); none when the switch is missing or names no language of
// windowLanguages (which the log says).
std::optional<QString> languageSwitch(const std::vector<std::string>& args);

// The stored choice, in the program's settings file (programSettingsFile); none when the windows
// follow the system.
std::optional<QString> storedLanguage(const QString& settingsFile);
// Stores `language` for the next start; an empty one follows the system again.
void storeLanguage(const QString& settingsFile, const QString& language);

// -lang first, then the stored choice, then the system's locale; English for any other language.
QString chosenLanguage(const std::vector<std::string>& args, const QString& settingsFile);

// The windows' texts, the core's texts and Qt's own dialog texts in `language`, installed in the
// application for as long as this lives. English installs nothing.
class WindowTranslation {
  public:
    explicit WindowTranslation(const QString& language);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    // Whether the program's own catalogue for the language was found.
    bool loaded() const { return loaded_; }

  private:
    QTranslator qt_;
    QTranslator catalogue_;
    std::unique_ptr<CoreTextTranslator> core_;
    bool loaded_ = false;
};
