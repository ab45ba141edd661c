#include "editor/window_beside.h"

#include <algorithm>
#include <array>

namespace {
// The gap a window manager leaves between windows placed side by side.
constexpr int gap = 8;

bool within(const ScreenRect& screen, const ScreenRect& r) {
    return r.x >= screen.x && r.y >= screen.y && r.right() <= screen.right() &&
           r.bottom() <= screen.bottom();
}

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// `at` moved the least that puts it on the screen, where it fits at all.
ScreenRect slidOnto(const ScreenRect& screen, ScreenRect at) {
    at.x = std::clamp(at.x, screen.x, std::max(screen.x, screen.right() - at.width));
    at.y = std::clamp(at.y, screen.y, std::max(screen.y, screen.bottom() - at.height));
    return at;
}

std::array<ScreenRect, 4> around(const ScreenRect& r, int width, int height) {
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
    for (const ScreenRect& place : around(main, width, height)) {
        // Sliding along the side keeps it beside; sliding across would cover the main window.
        const ScreenRect slid = slidOnto(screen, place);
        if (within(screen, slid) && !overlaps(slid, main)) {
            return {slid.x, slid.y};
        }
    }
    for (const ScreenRect& place : around(grids, width, height)) {
        const ScreenRect slid = slidOnto(screen, place);
        if (within(screen, slid) && !overlaps(slid, grids)) {
            return {slid.x, slid.y};
        }
    }
    const ScreenRect corner =
        slidOnto(screen, {screen.right() - width, screen.bottom() - height, width, height});
    return {corner.x, corner.y};
}
