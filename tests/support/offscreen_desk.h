#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The window tests' desk, set up before the application starts: an offscreen screen of a common
// desktop's size, and a settings folder of their own, so that window places and recent files a
// test keeps stay out of the user's settings.
class OffscreenDesk {
  public:
    OffscreenDesk() {
        const QString screens = folder_.path() + QStringLiteral("/offscreen.json");
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920,
                           "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        }
        // The platform's arguments are separated by colons, so the file is named relative to
        // the current folder, where the desk is: a Windows path's drive would split it.
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + QDir::current().relativeFilePath(screens).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        qputenv("APPDATA", folder_.path().toLocal8Bit());
#ifdef _WIN32
        // There the offscreen platform reads fonts from a folder beside Qt's libraries, which a
        // deployed Qt lacks; the system's fonts are the ones the program meets on Windows.
        if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
            qputenv("QT_QPA_FONTDIR", qEnvironmentVariable("WINDIR").toLocal8Bit() + "\\Fonts");
        }
#endif
    }

  private:
    QTemporaryDir folder_{QDir::current().filePath(QStringLiteral("offscreen-desk-XXXXXX"))};
};
