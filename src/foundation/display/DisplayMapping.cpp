// The display list's window mapping: which board area the drawing area of the window
// shows, and the conversions between window pixels and nanometres.

#include "foundation/display/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Scales of this size and above keep within 16-bit drawing coordinates.
constexpr int SMALL_COORDINATE_SCALE = 25400;
/// With 16-bit coordinates, extents beyond this are divided down to about half of it.
constexpr std::int64_t MAX_SMALL_EXTENT = 30000;
constexpr std::int64_t SMALL_EXTENT_TARGET = 15000;

// Truncates towards zero, then clamps, because converting a double outside int's range is
// undefined.
int to_int(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(v), lo, hi));
}

} // namespace

// The mapping is built in a local and stored only once its extents prove nonzero and something
// differs, so a rejected or repeated call leaves both m_map and the board revision as they were.
void CDisplayList::SetMapping(const QRect& client, const QRect& screen, int left_pane_width,
                              int bottom_pane_height, double nm_per_pixel, int org_x, int org_y) {
    const std::int64_t w = client.width();
    const std::int64_t h = client.height();
    // A minimised window has no client area: keep the mapping it had.
    if (w <= 0 || h <= 0 || !(nm_per_pixel > 0.0))
        return;
    const int s = m_scale;
    const double world_w = double(w) * nm_per_pixel / s;
    const double world_h = double(h) * nm_per_pixel / s;
    std::int64_t a = 1;
    std::int64_t b = 1;
    if (s >= SMALL_COORDINATE_SCALE) {
        // For example, at scale 25400 a larger extent of 100000 world units gives b = 100000 /
        // 15000 = 6, and the window extent becomes 16666.
        const auto m = std::int64_t(std::max(world_w, world_h));
        if (m > MAX_SMALL_EXTENT)
            b = m / SMALL_EXTENT_TARGET;
    } else {
        a = s;
    }
    Mapping map;
    map.window_ext_x = std::int64_t(world_w * double(a) / double(b));
    map.window_ext_y = std::int64_t(world_h * double(a) / double(b));
    map.viewport_ext_x = w * a / b;
    // Negative because window y grows downward and board y upward; wpp_y and bpp_y take their sign
    // from it.
    map.viewport_ext_y = -(h * a / b);
    // Truncation can bring a small extent to zero, which would make the ratios below zero or
    // divide by zero.
    if (map.viewport_ext_x == 0 || map.viewport_ext_y == 0 || map.window_ext_x == 0 ||
        map.window_ext_y == 0)
        return;
    map.client = client;
    map.screen = screen;
    map.left_pane = left_pane_width;
    map.bottom_pane = bottom_pane_height;
    map.viewport_org_y = client.top() + client.height() - bottom_pane_height;
    map.org_x = org_x / s;
    map.org_y = org_y / s;
    map.world_per_pixel = nm_per_pixel / s;
    // Taken from the truncated extents, so it can differ slightly from world_per_pixel.
    map.wpp_x = double(map.window_ext_x) / double(map.viewport_ext_x);
    map.wpp_y = double(map.window_ext_y) / double(map.viewport_ext_y);
    map.bpp_x = map.wpp_x * s;
    map.bpp_y = map.wpp_y * s;
    const int client_right = client.left() + client.width();
    const int client_bottom = client.top() + client.height();
    map.max_x = to_int(map.org_x + (client_right - left_pane_width) * map.wpp_x + 2.0);
    // wpp_y is negative, so the subtraction puts max_y above org_y; the 2.0 adds two world units
    // to spare.
    map.max_y = to_int(map.org_y - client_bottom * map.wpp_y + 2.0);
    if (map == m_map)
        return;
    m_map = map;
    ++m_board_revision;
}

void CDisplayList::SetVisibleGrid(bool on, double spacing) {
    m_grid_on = on;
    m_grid_spacing = spacing / m_scale;
    ++m_board_revision;
}

Point CDisplayList::WindowToPcb(QPoint p) const {
    // With left_pane 100, wpp_x 4, org_x 1000 and scale 10, pixel 150 gives (50 * 4 + 1000) * 10 =
    // 12000 nm.
    const double x = ((p.x() - m_map.left_pane) * m_map.wpp_x + m_map.org_x) * m_scale;
    const double y = ((p.y() - m_map.viewport_org_y) * m_map.wpp_y + m_map.org_y) * m_scale;
    return {to_int(x), to_int(y)};
}

Point CDisplayList::ScreenToPcb(QPoint p) const {
    return WindowToPcb(p - m_map.screen.topLeft());
}

QPoint CDisplayList::PcbToScreen(Point p) const {
    const int screen_bottom = m_map.screen.top() + m_map.screen.height();
    // The origin is widened to double before scaling, since the product in nanometres could
    // overflow an int.
    const double x = (double(p.x) - double(m_map.org_x) * m_scale) / m_map.bpp_x + m_map.left_pane +
                     m_map.screen.left();
    const double y = (double(p.y) - double(m_map.org_y) * m_scale) / m_map.bpp_y -
                     m_map.bottom_pane + screen_bottom;
    return {to_int(x), to_int(y)};
}

QTransform CDisplayList::GetWorldTransform() const {
    const double sx = 1.0 / m_map.wpp_x;
    const double sy = 1.0 / m_map.wpp_y;
    // Solves WindowToPcb's equations for the pixel, but starts from world units, so m_scale plays
    // no part.
    return QTransform(sx, 0.0, 0.0, sy, m_map.left_pane - m_map.org_x * sx,
                      m_map.viewport_org_y - m_map.org_y * sy);
}

Rect CDisplayList::GetVisibleWorldRect() const {
    // max_y is the upper edge and org_y the lower one, as y grows upward.
    return Rect{m_map.org_x, m_map.max_y, m_map.max_x, m_map.org_y};
}
