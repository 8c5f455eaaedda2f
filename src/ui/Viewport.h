#pragma once
// The mapping of an editor's drawing area onto the board, and the arithmetic that changes it:
// fitting an extent, zooming about a point and re-centring. Plain values, no widget, so that
// both editors and the tests share one copy of the rules.

#include "foundation/text/Units.h"

#include <QSize>

#include <optional>

/// Which part of the board the drawing area shows.
struct ViewMapping {
    double nm_per_pixel = 127000.0; ///< always positive
    double org_x = -2540000.0;      ///< board point at the drawing area's lower-left corner, nm
    double org_y = -2540000.0;
    friend bool operator==(const ViewMapping&, const ViewMapping&) = default;
};

/// The drawing area is what the client area leaves beside the two panes.
QSize DrawingAreaSize(QSize client, int left_pane_width, int bottom_pane_height);

/// The mapping that shows `extent` (nm) centred with `margin` to spare in the tighter
/// direction. None when the drawing area has no pixels or the extent has neither width nor
/// height: the caller keeps its mapping then.
std::optional<ViewMapping> FitExtent(const Rect& extent, QSize area, double margin = 1.1);

/// The mapping centred on `p` at the same scale.
ViewMapping CentreOn(const ViewMapping& m, Point p, QSize area);

/// One wheel notch towards the board: scale / factor, centred on `p`. None (refused) at
/// MIN_NM_PER_PIXEL or closer, or without a drawing area.
std::optional<ViewMapping> ZoomInAt(const ViewMapping& m, Point p, QSize area);
/// One notch away: scale * factor, centred on `p`. None when the window would reach beyond
/// MAX_BOARD_COORDINATE on any side.
std::optional<ViewMapping> ZoomOutAt(const ViewMapping& m, Point p, QSize area);

/// The mapping moved by a number of drawing-area pixels (x right, y down, as on screen).
ViewMapping PanByPixels(const ViewMapping& m, int dx, int dy);

inline constexpr double WHEEL_ZOOM_FACTOR = 1.4;
/// No zooming in at this scale or below.
inline constexpr double MIN_NM_PER_PIXEL = 25.0;
/// No zooming out beyond this distance from the origin, nm.
inline constexpr double MAX_BOARD_COORDINATE = 812799999.0;
