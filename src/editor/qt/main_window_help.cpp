#include <QMessageBox>
#include <QSplitter>
#include <QTableView>

#include "editor/qt/command_grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/manual_window.h"
#include "editor/qt/show_and_raise.h"
#include "logging/log_sinks.h"
#include "logging/program_version.h"
#include "logging/qt/qt_text.h"

namespace {
QString viewText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}
}  // namespace

void Tmainfrm::showManual() {
    if (manualWindow_ == nullptr) {
        manualWindow_ = new ManualWindow(this);
        toolMade(manualWindow_);
    }
    showAndRaise(manualWindow_);
}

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

QRect Tmainfrm::gridsOnScreen() const {
    const QRect commands(ui_.gridact->mapToGlobal(QPoint(0, 0)), ui_.gridact->size());
    const QRect strings(ui_.gridStr->mapToGlobal(QPoint(0, 0)), ui_.gridStr->size());
    return commands.united(strings);
}
