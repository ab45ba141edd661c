/*
 * Checks where besideMainWindow places a window of the given size on a 1920x1080 screen, with one
 * named case per situation. Where a side fits, the expected point lies 8 pixels off the main
 * window's edge: 1300 + 8 = 1308 on the right, and 700 - 500 - 8 = 192 on the left.
 */
#include <gtest/gtest.h>

#include "editor/window_beside.h"

namespace {
struct PlaceCase {
    const char* name;
    ScreenRect main;
    int width;
    int height;
    ScreenPoint expected;
};

const ScreenRect screen{0, 0, 1920, 1080};

class BesideMainWindow : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BesideMainWindow, GoesWhereItNeitherCoversTheMainWindowNorLeavesTheScreen) {
    const PlaceCase& c = GetParam();
    // The grids come from the main window. For the maximized cases they are {10, 60, 1720, 780},
    // and the window goes to their right or below them.
    const ScreenRect grids{c.main.x + 10, c.main.y + 60, c.main.width - 200, c.main.height - 300};
    const ScreenPoint at = besideMainWindow(screen, c.main, grids, c.width, c.height);
    EXPECT_EQ(at, c.expected) << "at " << at.x << "," << at.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BesideMainWindow,
    ::testing::Values(
        PlaceCase{"right", {100, 50, 1200, 800}, 500, 400, {1308, 50}},
        PlaceCase{"leftWhenTheRightIsTooNarrow", {700, 50, 1200, 800}, 500, 400, {192, 50}},
        PlaceCase{"slidUpAlongTheSide", {100, 600, 1200, 400}, 500, 700, {1308, 380}},
        PlaceCase{"belowWhenNeitherSideHasRoom", {300, 0, 1400, 600}, 700, 400, {300, 608}},
        PlaceCase{"aboveWhenBelowIsFull", {300, 500, 1400, 580}, 700, 400, {300, 92}},
        // A maximized main window: beside its grids, over the buttons or the log.
        PlaceCase{"rightOfTheGridsWhenMaximized", {0, 0, 1920, 1080}, 180, 300, {1740, 0}},
        PlaceCase{"belowTheGridsWhenMaximized", {0, 0, 1920, 1080}, 1800, 200, {0, 880}},
        PlaceCase{"coveringTheLeastWhenNothingFits", {0, 0, 1920, 1080}, 1900, 1000, {20, 80}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
