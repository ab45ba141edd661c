/*
 * Shows the About box with the program's version, build and licence, the Qt version running and
 * the one built against, and each log file on its own line.
 */
#include <QMessageBox>

#include "editor/qt/main_window.h"
#include "logging/log_sinks.h"
#include "logging/program_version.h"

namespace {
// Escapes the text as HTML, because the About text is rich text and a file name or version string
// may hold < or &.
QString viewText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}
}  // namespace

void Tmainfrm::showAbout() {
    QStringList logFiles;
    for (const std::string& file : logFileNames()) {
        logFiles.push_back(viewText(file));
    }
    const QString text = tr("<p><b>Tapperdoon &amp; Clunkel configuration tool %1</b></p>"
                            "<p>Build: %2<br>Qt %3 (built with Qt %4)<br>Licence: %5</p>"
                            "<p>Log file: %6</p>")
                             .arg(viewText(PROGRAM_VERSION), viewText(PROGRAM_BUILD),
                                  QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR),
                                  viewText(PROGRAM_LICENCE),
                                  logFiles.isEmpty() ? tr("none (logging is off)")
                                                     : logFiles.join(QStringLiteral("<br>")));
    QMessageBox::about(this, tr("About"), text);
}
