/*
 * Picks where a tool window opens. It builds twelve candidate rectangles and slides each onto the
 * screen: four around the main window, four around the grids, and the screen's four corners. It
 * takes the first candidate that lies wholly on the screen and misses the main window. Failing
 * that, it takes the first that misses the grids. Failing that too, it takes the one that covers
 * the least grid area.
 */
#include "editor/window_beside.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The gap a window manager leaves between windows placed side by side.
constexpr int gap = 8;

bool within(const ScreenRect& screen, const ScreenRect& r) {
    return r.x >= screen.x && r.y >= screen.y && r.right() <= screen.right() &&
           r.bottom() <= screen.bottom();
}

// The area two rectangles share.
long overlap(const ScreenRect& a, const ScreenRect& b) {
    const long w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const long h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    // Rectangles that only touch share a zero width or height, so they count as not overlapping.
    // For a={0,0,10,10} and b={5,5,10,10}, w=5 and h=5, so the overlap is 25.
    return w > 0 && h > 0 ? w * h : 0;
}

// `at` moved the least that puts it on the screen, where it fits at all.
ScreenRect slidOnto(const ScreenRect& screen, ScreenRect at) {
    // The std::max keeps clamp's upper bound from falling below its lower one. A window wider than
    // the screen is put at screen.x and still sticks out, so `within` rejects it later.
    at.x = std::clamp(at.x, screen.x, std::max(screen.x, screen.right() - at.width));
    at.y = std::clamp(at.y, screen.y, std::max(screen.y, screen.bottom() - at.height));
    return at;
}

std::array<ScreenRect, 4> around(const ScreenRect& r, int width, int height) {
    // In order: right of `r`, left of it, below it, above it, each `gap` pixels away and top- or
    // left-aligned with `r`.
    return {{
        {r.right() + gap, r.y, width, height},
        {r.x - gap - width, r.y, width, height},
        {r.x, r.bottom() + gap, width, height},
        {r.x, r.y - gap - height, width, height},
    }};
}
}  // namespace

ScreenPoint besideMainWindow(const ScreenRect& screen, const ScreenRect& main,
                             const ScreenRect& grids, int width, int height) {
    std::vector<ScreenRect> places;
    for (const ScreenRect& r : {main, grids}) {
        for (const ScreenRect& place : around(r, width, height)) {
            // Sliding along the side keeps it beside; sliding across would cover `r`.
            places.push_back(slidOnto(screen, place));
        }
    }
    // The corners in order: bottom-right, top-right, bottom-left, top-left.
    for (const int x : {screen.right() - width, screen.x}) {
        for (const int y : {screen.bottom() - height, screen.y}) {
            places.push_back(slidOnto(screen, {x, y, width, height}));
        }
    }
    const auto free = [&](const ScreenRect& of) {
        return std::find_if(places.begin(), places.end(), [&](const ScreenRect& place) {
            // The `within` test is needed because slidOnto can't fit a window larger than the
            // screen.
            return within(screen, place) && overlap(place, of) == 0;
        });
    };
    auto best = free(main);
    if (best == places.end()) {
        best = free(grids);
    }
    // `places` always holds twelve candidates, so min_element finds one. On equal overlaps it
    // keeps the earliest, which favours the right of the main window.
    if (best == places.end()) {
        best = std::min_element(places.begin(), places.end(),
                                [&](const ScreenRect& a, const ScreenRect& b) {
                                    return overlap(a, grids) < overlap(b, grids);
                                });
    }
    return {best->x, best->y};
}
