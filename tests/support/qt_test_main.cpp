#include <QApplication>

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests need one QApplication for the whole run; they draw offscreen.

#include "logging/logger.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Window places and recent files a test keeps stay out of the user's own settings.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("APPDATA", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    logger().endBuffering();
    return RUN_ALL_TESTS();
}
