#pragma once

#include <QString>

#include <string>
#include <string_view>

// The core's texts are UTF-8.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// A text of the core in the user's language (CoreTextTranslator), English when no catalogue is
// installed. Only what a window shows goes through here, never what goes into the log.
QString shownText(std::string_view english);
