#include <QApplication>

#include <gtest/gtest.h>

#include "offscreen_desk.h"

// Window tests need one QApplication for the whole run; they draw offscreen.

#include "logging/logger.h"

int main(int argc, char** argv) {
    const OffscreenDesk desk;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    logger().endBuffering();
    return RUN_ALL_TESTS();
}
