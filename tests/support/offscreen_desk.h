#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The window tests' desk, set up before the application starts: an offscreen screen of a common
// desktop's size, and a settings folder of their own, so that window places and recent files a
// test keeps stay out of the user's settings. `folder` must outlive the application.
inline void setUpOffscreenDesk(const QString& folder) {
    const QString screens = folder + QStringLiteral("/offscreen.json");
    QFile file(screens);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    qputenv("APPDATA", folder.toLocal8Bit());
}
