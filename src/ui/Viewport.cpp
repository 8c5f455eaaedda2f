// The viewport arithmetic: fitting, zooming about a point, centring and panning.

#include "ui/Viewport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Panes larger than the client area give 0 instead of a negative size, which fitting and zooming
// then refuse.
QSize DrawingAreaSize(QSize client, int left_pane_width, int bottom_pane_height) {
    return {std::max(0, client.width() - left_pane_width),
            std::max(0, client.height() - bottom_pane_height)};
}

std::optional<ViewMapping> FitExtent(const Rect& extent, QSize area, double margin) {
    const int width = area.width();
    const int height = area.height();
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Widened first, since the difference of two 32-bit coordinates may not fit in 32 bits.
    const std::int64_t ext_w = std::int64_t{extent.right} - extent.left;
    const std::int64_t ext_h = std::int64_t{extent.top} - extent.bottom;
    // The larger scale wins so that both directions fit: 1000000 by 500000 nm on 100 by 100 pixels
    // with margin 1.1 asks for 11000 and 5500, and 11000 is used.
    const double scale = std::max(double(ext_h) * margin / height, double(ext_w) * margin / width);
    // A single point (or an inverted extent) gives no scale to show it at.
    if (!(scale > 0.0))
        return std::nullopt;
    ViewMapping m;
    m.nm_per_pixel = scale;
    m.org_x = double((std::int64_t{extent.right} + extent.left) / 2) - scale * (width / 2);
    m.org_y = double((std::int64_t{extent.top} + extent.bottom) / 2) - scale * (height / 2);
    return m;
}

ViewMapping CentreOn(const ViewMapping& m, Point p, QSize area) {
    ViewMapping c = m;
    c.org_x = p.x - m.nm_per_pixel * area.width() * 0.5;
    c.org_y = p.y - m.nm_per_pixel * area.height() * 0.5;
    return c;
}

// The limit is tested before dividing, so one step may end below it: 30 becomes about 21.4, and
// the next call is refused.
std::optional<ViewMapping> ZoomInAt(const ViewMapping& m, Point p, QSize area) {
    if (!(m.nm_per_pixel > MIN_NM_PER_PIXEL) || area.isEmpty())
        return std::nullopt;
    ViewMapping z = m;
    z.nm_per_pixel = m.nm_per_pixel / WHEEL_ZOOM_FACTOR;
    return CentreOn(z, p, area);
}

std::optional<ViewMapping> ZoomOutAt(const ViewMapping& m, Point p, QSize area) {
    if (area.isEmpty())
        return std::nullopt;
    // The width and height in nm that the area would cover after the step; all four edges must
    // stay within the limit.
    const double c = area.width() * m.nm_per_pixel * WHEEL_ZOOM_FACTOR;
    const double d = area.height() * m.nm_per_pixel * WHEEL_ZOOM_FACTOR;
    const double x0 = std::trunc(p.x - c * 0.5);
    const double y0 = std::trunc(p.y - d * 0.5);
    const auto inside = [](double v) { return std::abs(v) <= MAX_BOARD_COORDINATE; };
    if (!inside(x0) || !inside(x0 + c) || !inside(y0) || !inside(y0 + d))
        return std::nullopt;
    return ViewMapping{m.nm_per_pixel * WHEEL_ZOOM_FACTOR, x0, y0};
}

ViewMapping PanByPixels(const ViewMapping& m, int dx, int dy) {
    ViewMapping p = m;
    p.org_x += dx * m.nm_per_pixel;
    // Screen y grows downwards and board y upwards, hence the opposite sign.
    p.org_y -= dy * m.nm_per_pixel;
    return p;
}
