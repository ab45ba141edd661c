/*
 * Installed as a QTranslator, this answers only the CORE_TEXT_CONTEXT lookups that shownText
 * makes. The constructor compiles the core's templates into anchored regular expressions with
 * named groups p1 to p9. Each English text is resolved once and cached: first a catalogue lookup
 * under each context, then the first template it matches, whose translation is filled with its own
 * parts, each resolved the same way, then line by line. A text none of these translate is returned
 * unchanged.
 */
#include "logging/qt/core_text_translator.h"

#include <QCoreApplication>

#include <algorithm>

#include "logging/qt/qt_text.h"

namespace {
// QByteArray copies the text and adds a NUL, so constData can go to QTranslator::translate.
QByteArray bytesOf(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// "Delay %1 milliseconds" as ^Delay (.*) milliseconds$.
QRegularExpression patternOf(const QString& templateText) {
    // Text between placeholders is escaped and each "%n" becomes a lazy group named pn; with
    // DotMatchesEverything a part may span lines.
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QString pattern = QStringLiteral("^");
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(templateText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(templateText.mid(at, match.capturedStart() - at));
        pattern += QStringLiteral("(?<p%1>.*?)").arg(match.captured(1));
        at = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(templateText.mid(at)) + QStringLiteral("$");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

// As fillTemplate: each "%n" replaced by parts[n - 1] in one pass.
QString filled(const QString& templateText, const QStringList& parts) {
    // Template "%2 / %1" with parts {"a", "b"} gives "b / a"; a number beyond the parts gives an
    // empty string.
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QString text;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(templateText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto n = match.captured(1).toInt() - 1;
        text += templateText.mid(at, match.capturedStart() - at) + parts.value(n);
        at = match.capturedEnd();
    }
    return text + templateText.mid(at);
}

int literalLength(const QString& templateText) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    // "Mouse x=%1, y=%2" keeps "Mouse x=, y=", 12 characters; "Mouse%1" keeps 5.
    return static_cast<int>(QString(templateText).remove(placeholder).size());
}
}  // namespace

CoreTextTranslator::CoreTextTranslator(const QTranslator& catalogue,
                                       std::span<const std::string_view> contexts,
                                       std::span<const UiText> templates, QObject* parent)
    : QTranslator(parent), catalogue_(catalogue) {
    for (std::string_view context : contexts) {
        contexts_.push_back(bytesOf(context));
    }
    std::vector<UiText> ordered(templates.begin(), templates.end());
    // The template with the most fixed words wins: "Mouse x=%1, y=%2" before "Mouse%1".
    std::stable_sort(ordered.begin(), ordered.end(), [](const UiText& a, const UiText& b) {
        return literalLength(toQString(a.text)) > literalLength(toQString(b.text));
    });
    for (const UiText& entry : ordered) {
        templates_.push_back(
            {patternOf(toQString(entry.text)), bytesOf(entry.context), bytesOf(entry.text)});
    }
}

QString CoreTextTranslator::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const {
    static_cast<void>(disambiguation);
    static_cast<void>(n);
    // An empty result for any other context lets QCoreApplication::translate try other translators
    // or keep the source text; disambiguation and plural count play no part.
    if (qstrcmp(context, CORE_TEXT_CONTEXT) != 0 || sourceText == nullptr) {
        return {};
    }
    const QString english = QString::fromUtf8(sourceText);
    // The cache is mutable because translate is const; English fallbacks are cached too.
    if (const auto known = cache_.constFind(english); known != cache_.constEnd()) {
        return *known;
    }
    const QString text = shown(english);
    cache_.insert(english, text);
    return text;
}

QString CoreTextTranslator::shown(const QString& english) const {
    if (QString text = exact(english); !text.isEmpty()) {
        return text;
    }
    if (QString text = composed(english); !text.isEmpty()) {
        return text;
    }
    // Texts joined line by line: each line on its own, the line breaks as they were.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // A single line that neither lookup knows ends the recursion here, unchanged.
    if (!english.contains(lineBreak)) {
        return english;
    }
    QString text;
    qsizetype at = 0;
    for (auto it = lineBreak.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += shown(english.mid(at, match.capturedStart() - at)) + match.captured();
        at = match.capturedEnd();
    }
    return text + shown(english.mid(at));
}

QString CoreTextTranslator::exact(const QString& english) const {
    const QByteArray source = english.toUtf8();
    // Contexts are tried in the order given; the first non-empty translation wins.
    for (const QByteArray& context : contexts_) {
        if (QString text = catalogue_.translate(context.constData(), source.constData());
            !text.isEmpty()) {
            return text;
        }
    }
    return {};
}

QString CoreTextTranslator::composed(const QString& english) const {
    for (const Template& entry : templates_) {
        const QRegularExpressionMatch match = entry.pattern.match(english);
        if (!match.hasMatch()) {
            continue;
        }
        QString text = catalogue_.translate(entry.context.constData(), entry.text.constData());
        if (text.isEmpty()) {
            // An untranslated template still composes, in English, so its parts can be translated.
            text = QString::fromUtf8(entry.text);
        }
        // The parts in the order of their numbers; a part is itself a core text or taken as it is.
        QStringList parts;
        for (char n = '1'; n <= '9'; ++n) {
            const QString part = match.captured(QStringLiteral("p") + QLatin1Char(n));
            // An unmatched group captures nothing and stays empty, without a lookup.
            parts.push_back(part.isEmpty() ? part : shown(part));
        }
        return filled(text, parts);
    }
    return {};
}

QString shownText(std::string_view english) {
    // The view need not end in NUL, so a terminated copy is made.
    const std::string source(english);
    return QCoreApplication::translate(CORE_TEXT_CONTEXT, source.c_str());
}
