#include "WindowPlace.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t SharedArea(const ScreenRect& a, const ScreenRect& b)
{
    const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The square of the gap between two rectangles; 0 when they touch.
std::int64_t GapSquared(const ScreenRect& a, const ScreenRect& b)
{
    const std::int64_t dx = std::max({std::int64_t{0}, std::int64_t{b.left} - a.right, std::int64_t{a.left} - b.right});
    const std::int64_t dy = std::max({std::int64_t{0}, std::int64_t{b.top} - a.bottom, std::int64_t{a.top} - b.bottom});
    return dx * dx + dy * dy;
}

bool Holds(const ScreenRect& monitor, const ScreenRect& r)
{
    return r.left >= monitor.left && r.top >= monitor.top && r.right <= monitor.right && r.bottom <= monitor.bottom;
}

// Never past the far edge, and never before the near one, which wins.
int KeepInside(int place, int size, int nearEdge, int farEdge)
{
    return std::max(std::min(place, farEdge - size), nearEdge);
}

} // namespace

ScreenPoint PlaceOnMonitors(ScreenPoint stored, int width, int height, const std::vector<ScreenRect>& monitors)
{
    if (monitors.empty())
        return stored;
    const ScreenRect window{stored.left, stored.top, stored.left + width, stored.top + height};
    const ScreenRect* best = &monitors.front();
    for (const ScreenRect& m : monitors) {
        if (Holds(m, window))
            return stored;
        const std::int64_t area = SharedArea(m, window);
        const std::int64_t bestArea = SharedArea(*best, window);
        if (area > bestArea || (area == 0 && bestArea == 0 && GapSquared(m, window) < GapSquared(*best, window)))
            best = &m;
    }
    return ScreenPoint{KeepInside(stored.left, width, best->left, best->right),
                       KeepInside(stored.top, height, best->top, best->bottom)};
}

ScreenPoint CentreOfMonitorAt(ScreenPoint point, const std::vector<ScreenRect>& monitors)
{
    const ScreenPoint inside = PlaceOnMonitors(point, 1, 1, monitors);
    for (const ScreenRect& m : monitors) {
        if (Holds(m, ScreenRect{inside.left, inside.top, inside.left + 1, inside.top + 1}))
            return ScreenPoint{m.left + (m.right - m.left) / 2, m.top + (m.bottom - m.top) / 2};
    }
    return inside;
}
