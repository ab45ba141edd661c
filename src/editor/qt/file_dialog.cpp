/*
 * Builds and runs a non-native QFileDialog from a FileDialogRequest and turns the accepted choice
 * back into a filesystem path. The request's filter name and pattern become one Qt filter string,
 * and its side bar folders become local-file URLs. Before exec the dialog is widened, and its
 * inner splitter and file list columns are sized. On accept, the first selected file is converted
 * through UTF-8 into the platform's separator form, and a save with no extension gets the
 * request's default one.
 */
#include "editor/qt/file_dialog.h"

#include <algorithm>

#include <QHeaderView>
#include <QList>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>

#include "config/path_text.h"
#include "logging/qt/qt_text.h"

namespace {
constexpr int sideBarWidth = 260;
constexpr int dialogWidth = 900;

QString folderText(const std::filesystem::path& folder) {
    return toQString(utf8Of(folder));
}
}  // namespace

std::optional<std::filesystem::path> runFileDialog(QWidget* parent,
                                                   const FileDialogRequest& request,
                                                   QFileDialog::AcceptMode mode) {
    // Qt parses the "name (pattern)" form into a name filter: a shown name Configs with pattern
    // *.cfg gives "Configs (*.cfg)".
    const QString filter = shownText(request.filterName) + QStringLiteral(" (") +
                           toQString(request.filterPattern) + QLatin1Char(')');
    QFileDialog dialog(parent, shownText(request.title), folderText(request.startFolder), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    QList<QUrl> places;
    for (const std::filesystem::path& folder : request.sideBar) {
        places.append(QUrl::fromLocalFile(folderText(folder)));
    }
    dialog.setSidebarUrls(places);
    // Wide enough that the side bar's folder names and the files' columns can be read.
    dialog.resize(std::max(dialog.width(), dialogWidth), dialog.height());
    // Both inner widgets are looked up by object name; when no child has that name the lookup
    // gives null and Qt's default sizes stay.
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
        // At a width of 900 the side bar gets 260 and the file list the other 640.
        splitter->setSizes({sideBarWidth, dialog.width() - sideBarWidth});
    }
    // Size, type and date take what their texts need; the name gets the rest.
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        files->header()->setStretchLastSection(false);
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // An accepted dialog with an empty selection is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Qt names files with '/' everywhere; messages and the recent files show the system's form.
    std::filesystem::path chosen =
        pathFromUtf8(toStdString(dialog.selectedFiles().constFirst())).make_preferred();
    // Only saves get the default extension, appended directly to the name with no dot added here;
    // a name that already has an extension keeps it.
    if (mode == QFileDialog::AcceptSave && !chosen.has_extension()) {
        chosen += request.defaultExtension;
    }
    return chosen;
}
