#include "editor/qt/file_dialog.h"

#include <QList>
#include <QUrl>

#include "config/path_text.h"
#include "logging/qt/qt_text.h"

namespace {
QString folderText(const std::filesystem::path& folder) {
    return toQString(utf8Of(folder));
}
}  // namespace

std::optional<std::filesystem::path> runFileDialog(QWidget* parent,
                                                   const FileDialogRequest& request,
                                                   QFileDialog::AcceptMode mode) {
    const QString filter = toQString(request.filterName + " (" + request.filterPattern + ")");
    QFileDialog dialog(parent, toQString(request.title), folderText(request.startFolder), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    QList<QUrl> places;
    for (const std::filesystem::path& folder : request.sideBar) {
        places.append(QUrl::fromLocalFile(folderText(folder)));
    }
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    std::filesystem::path chosen = pathFromUtf8(toStdString(dialog.selectedFiles().constFirst()));
    if (mode == QFileDialog::AcceptSave && !chosen.has_extension()) {
        chosen += request.defaultExtension;
    }
    return chosen;
}
