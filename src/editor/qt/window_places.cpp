#include "editor/qt/window_places.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "config/path_text.h"
#include "device/settings_folder.h"
#include "editor/qt/main_window.h"
#include "editor/window_beside.h"

namespace {
const QString geometryKey = QStringLiteral("geometry");
const QString splitKey = QStringLiteral("mainWindow/split");
const QString recentKey = QStringLiteral("recentFiles");
const char* const placedProperty = "placedThisRun";

QString windowKey(const QWidget* window) {
    return QStringLiteral("windows/%1/").arg(window->objectName()) + geometryKey;
}

ScreenRect screenRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
}  // namespace

QString programSettingsFile() {
    const std::filesystem::path file =
        programSettingsFileIn(userSettingsFolder(), "tapperconfig.ini");
    return file.empty() ? QString() : QString::fromStdString(utf8Of(file));
}

WindowPlaces::WindowPlaces(const QString& settingsFile, QObject* parent) : QObject(parent) {
    if (!settingsFile.isEmpty()) {
        settings_ = std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    }
}

void WindowPlaces::trackMain(Tmainfrm* main) {
    main_ = main;
    if (settings_) {
        main->restoreGeometry(settings_->value(windowKey(main)).toByteArray());
        main->restoreSplitState(settings_->value(splitKey).toByteArray());
    }
    main->installEventFilter(this);
}

void WindowPlaces::trackTool(QWidget* tool) {
    tools_.emplace_back(tool);
    tool->installEventFilter(this);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && window != main_ &&
        !window->property(placedProperty).toBool()) {
        window->setProperty(placedProperty, true);
        placeTool(window);
    } else if (window == main_ ? event->type() == QEvent::Close
                               : event->type() == QEvent::Hide && !event->spontaneous()) {
        // The main window is kept when asked to close, not when hidden: it is also hidden while
        // it is taken apart, when it can no longer say how it is split. A minimized window
        // (hidden by the system) keeps the place it had.
        keepPlace(window);
    }
    return false;
}

void WindowPlaces::placeTool(QWidget* tool) {
    if (settings_ && tool->restoreGeometry(settings_->value(windowKey(tool)).toByteArray())) {
        return;
    }
    if (main_ == nullptr || !main_->isVisible() || main_->screen() == nullptr) {
        return;
    }
    // Not yet on the screen, the tool window's frame is taken to be as wide as the main one's.
    const QRect mainFrame = main_->frameGeometry();
    const QSize frame = mainFrame.size() - main_->geometry().size();
    const QSize size = tool->size() + frame;
    const ScreenPoint at =
        besideMainWindow(screenRect(main_->screen()->availableGeometry()), screenRect(mainFrame),
                         screenRect(main_->gridsOnScreen()), size.width(), size.height());
    tool->move(at.x, at.y);
}

void WindowPlaces::keepPlace(QWidget* window) {
    if (!settings_) {
        return;
    }
    settings_->setValue(windowKey(window), window->saveGeometry());
    if (window != main_) {
        return;
    }
    settings_->setValue(splitKey, main_->splitState());
    // The program ends with the main window: the tool windows still open keep their places too.
    for (const QPointer<QWidget>& tool : tools_) {
        if (tool != nullptr && tool->isVisible()) {
            keepPlace(tool);
        }
    }
}

std::vector<std::string> WindowPlaces::recentFiles() const {
    std::vector<std::string> files;
    if (settings_) {
        for (const QString& file : settings_->value(recentKey).toStringList()) {
            files.push_back(file.toStdString());
        }
    }
    return files;
}

void WindowPlaces::keepRecentFiles(const std::vector<std::string>& files) {
    if (!settings_) {
        return;
    }
    QStringList list;
    for (const std::string& file : files) {
        list.push_back(QString::fromStdString(file));
    }
    // Setting even an equal list rewrites and syncs the whole file, as the menu does at start.
    if (settings_->value(recentKey).toStringList() != list) {
        settings_->setValue(recentKey, list);
    }
}
