#include <QApplication>

#include <gtest/gtest.h>

// Window tests need one QApplication for the whole run; they draw offscreen.

#include "logging/logger.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    logger().endBuffering();
    return RUN_ALL_TESTS();
}
