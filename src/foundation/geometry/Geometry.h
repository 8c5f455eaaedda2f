#pragma once
// The geometry kernel: distances between points, segments and lines, crossings of lines and
// sides (straight or quarter-ellipse arcs), and the small shared turns of points, rectangles
// and route bends. Inputs are integer nanometres, the arithmetic is double precision.
//
// Which end corner a crossing belongs to decides how outline inside tests and hatching count
// crossings at corners: a straight side owns its end corner and not its start corner; an arc
// side owns neither.

#include "foundation/geometry/ArcSide.h"
#include "foundation/text/Units.h"

#include <algorithm>
#include <array>
#include <optional>

/// A line y = intercept + slope x is vertical when its slope is above this; its intercept
/// then holds its x.
inline constexpr double VERTICAL_SLOPE_THRESHOLD = 1.7976931348623158e307;
/// The slope that callers pass for a vertical line.
inline constexpr double VERTICAL_SLOPE = 8.988465674311579e307;

constexpr bool is_vertical_slope(double slope) {
    return slope > VERTICAL_SLOPE_THRESHOLD;
}

/// Up to two crossing points. `count` may exceed 2 where two arcs cross more often; only
/// the first two points are kept.
struct Crossings {
    int count = 0;
    std::array<PointD, 2> points{};
};

/// Distance between two points, truncated toward zero to a whole number.
double point_distance(Length x1, Length y1, Length x2, Length y2);

/// True when x lies between a and b, ends included, in either order.
bool is_between(double x, double a, double b);

/// Distance from (x, y) to the segment (x1, y1)-(x2, y2); whole-number valued.
double point_segment_distance(Length x, Length y, Length x1, Length y1, Length x2, Length y2);

/// Distance from (x, y) to the line y = intercept + slope x, and the foot of the
/// perpendicular. Whole-number valued.
struct LineDistance {
    double distance = 0.0;
    PointD foot;
};
LineDistance point_line_distance(double intercept, double slope, double x, double y);

/// How the lines through two segments cross; the values are the historical result codes.
enum class LinesCrossing : int {
    PARALLEL = -1,
    OUTSIDE = 0, ///< the lines cross, but not strictly inside both segments
    INSIDE = 1,  ///< the lines cross strictly inside both segments
};
struct SegmentLinesCrossing {
    LinesCrossing kind = LinesCrossing::PARALLEL;
    PointD point; ///< where the lines cross; meaningless when PARALLEL
};
SegmentLinesCrossing intersect_segments(double x1, double y1, double x2, double y2, double x3,
                                        double y3, double x4, double y4);

/// Whether two straight segments meet and, if they do not, how far apart they are.
struct SegmentDistance {
    bool meet = false;
    Point point;           ///< the crossing when they meet, else the end that is nearest
    double distance = 0.0; ///< 0 when they meet; whole-number valued
};
SegmentDistance segment_segment_distance(Length x1, Length y1, Length x2, Length y2, Length x3,
                                         Length y3, Length x4, Length y4);

/// Crossings of the line y = intercept + slope x (vertical: `is_vertical_slope`) with the
/// side (x1, y1)-(x2, y2). A straight side counts its end corner and not its start corner;
/// an arc side counts neither.
Crossings line_side_intersections(double intercept, double slope, Length x1, Length y1, Length x2,
                                  Length y2, SideStyle style);

/// Two roots; `first` is the one taken with +sqrt.
struct Roots {
    double first = 0.0;
    double second = 0.0;
};

/// Real roots of a x^2 + b x + c = 0 (a not 0); nullopt when there are none.
std::optional<Roots> solve_quadratic(double a, double b, double c);

/// The two y of the origin-centred ellipse with semi-axes a, b at x (+ first);
/// nullopt when x lies outside it.
std::optional<Roots> ellipse_y_at_x(double a, double b, double x);

/// The x of the crossings of y = intercept + slope x with the origin-centred ellipse of
/// semi-axes a, b (larger first); nullopt when they do not cross.
std::optional<Roots> line_ellipse_intersections(double a, double b, double intercept, double slope);

/// Crossings of two clockwise ellipse arcs: the ellipse of `a` against 32 samples of `b`.
Crossings arc_arc_intersections(const EllipseArc& a, const EllipseArc& b);

/// Crossings of two sides, each straight or an arc.
Crossings side_intersections(Length x1, Length y1, Length x2, Length y2, SideStyle style1,
                             Length x3, Length y3, Length x4, Length y4, SideStyle style2);

/// The hit test of a line: (x, y) lies closer than `distance` to the segment and its foot
/// lies strictly inside it, so a point beyond either end is never near.
bool point_near_segment(Length x1, Length y1, Length x2, Length y2, Length x, Length y,
                        double distance);

/// How a two-piece route bends; the values are stored as the display list's bend mode.
enum class BendMode : int {
    NONE = 0,
    AXIS_FIRST = 1,     ///< horizontal or vertical leg first, then 45 degrees
    DIAGONAL_FIRST = 2, ///< 45 degrees first, then horizontal or vertical
    RIGHT_ANGLE = 3,    ///< a 90-degree corner
};

/// The bend point of a route from (x0, y0) to (x1, y1); (x0, y0) when no bend is needed
/// (mode NONE, an axis-parallel or an exact 45-degree route).
Point bend_point_45(Length x0, Length y0, Length x1, Length y1, BendMode mode);

/// The point turned clockwise about (cx, cy) by angle / 90 quarter turns (integer
/// division; an angle below 90 leaves it).
Point rotate_point_90(Point p, int angle, Length cx, Length cy);

/// Grows an extent (none yet: the rectangle itself) to take in `r`.
inline void grow_extent(std::optional<Rect>& extent, const Rect& r) {
    if (!extent) {
        extent = r;
        return;
    }
    extent->left = std::min(extent->left, r.left);
    extent->right = std::max(extent->right, r.right);
    extent->bottom = std::min(extent->bottom, r.bottom);
    extent->top = std::max(extent->top, r.top);
}

/// The rectangle turned like `rotate_point_90`, kept normalised (top >= bottom).
Rect rotate_rect_90(Rect r, int angle, Length cx, Length cy);

/// A box with fractions, y upward: the reach of an item before it is narrowed to Lengths,
/// so that a reach beyond their range can be told.
struct BoxD {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

/// The box turned clockwise about (0, 0) like `rotate_point_90`, kept normalised.
BoxD rotate_box_90(BoxD b, int angle);
/// The box moved by (dx, dy).
BoxD move_box(BoxD b, double dx, double dy);
/// Whether every point of the box is a Length.
bool box_fits_length(const BoxD& b);

/// The point mapped into the frame of an octant -7 .. 7 of the trace-arc drawing; octant k
/// and -k are inverse. nullopt for any other octant.
std::optional<Point> rotate_by_octant(int octant, Point p);
std::optional<PointD> rotate_by_octant(int octant, PointD p);
