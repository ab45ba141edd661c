#include <gtest/gtest.h>

#include "offscreen_desk.h"

#include "app/tapper_application.h"

// One application for the whole run, the program's own: its notify() routes exceptions.
int main(int argc, char** argv) {
    const OffscreenDesk desk;
    TapperApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
