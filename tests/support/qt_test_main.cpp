#include <QApplication>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "offscreen_desk.h"

// Window tests need one QApplication for the whole run; they draw offscreen.

#include "logging/logger.h"

int main(int argc, char** argv) {
    const QTemporaryDir desk;
    setUpOffscreenDesk(desk.path());
#ifdef _WIN32
    // There the offscreen platform reads fonts from a folder beside Qt's libraries, which a
    // deployed Qt lacks; the system's fonts are the ones the program meets on Windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qEnvironmentVariable("WINDIR").toLocal8Bit() + "\\Fonts");
    }
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    logger().endBuffering();
    return RUN_ALL_TESTS();
}
