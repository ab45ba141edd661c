#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/tapper_application.h"

// One application for the whole run, the program's own: its notify() routes exceptions.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Window places and recent files a test keeps stay out of the user's own settings.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("APPDATA", settings.path().toLocal8Bit());
    TapperApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
