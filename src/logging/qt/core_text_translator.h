#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <span>
#include <string_view>
#include <vector>

#include "logging/ui_text.h"

// The pseudo context under which a window asks for a core text, composed or not.
inline constexpr const char* CORE_TEXT_CONTEXT = "CoreText";

// Translates the core's English texts as the windows get them: a text the core marked is looked
// up in `catalogue` under each of the core's contexts; a composed one is matched against the
// core's templates, whose translation is then filled with the parts found (each part translated
// too when it is a marked text of its own). Unknown texts stay English, line by line.
class CoreTextTranslator : public QTranslator {
  public:
    CoreTextTranslator(const QTranslator& catalogue, std::span<const std::string_view> contexts,
                       std::span<const UiText> templates, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

  private:
    struct Template {
        QRegularExpression pattern;
        QByteArray context;
        QByteArray text;
    };

    QString shown(const QString& english) const;
    QString exact(const QString& english) const;
    QString composed(const QString& english) const;

    const QTranslator& catalogue_;
    std::vector<QByteArray> contexts_;
    std::vector<Template> templates_;
    mutable QHash<QString, QString> cache_;
};
