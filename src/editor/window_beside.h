#pragma once

#include <optional>

// Screen rectangles in pixels, as the window system gives them (frames included).
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Where a tool window of `width` x `height` opens: beside the main window (`main`) on the
// screen's free area (`screen`), right of it first, then left, below, above; where none has
// room, on the screen but off the main window's grids (`grids`), beside them or in a corner of
// the screen; where even that fails, where it covers the least of the grids.
ScreenPoint besideMainWindow(const ScreenRect& screen, const ScreenRect& main,
                             const ScreenRect& grids, int width, int height);
