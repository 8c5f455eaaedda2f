#pragma once
// The one definition of an outline's arc side. A side is straight or a quarter of the
// axis-aligned ellipse whose semi-axes are the side's x and y extents; the turning sense picks
// which free corner of the side's box is the centre. Outlines, drawing, Gerber output and the
// geometry kernel all ask these functions, so every piece of code sees the same quarter.

#include "foundation/text/Units.h"

#include <optional>

/// The style of the side that starts at a corner. The values are stored in project and
/// footprint files.
enum class SideStyle : int {
    STRAIGHT = 0,
    ARC_CW = 1,  ///< quarter ellipse turning clockwise about its centre (y grows upward)
    ARC_CCW = 2, ///< quarter ellipse turning counter-clockwise
};

/// The style as stored in files; any value other than 1 or 2 reads as straight.
SideStyle side_style_from_int(int value);

/// True when the side is really drawn as an arc: an arc style on a side that is not
/// axis-parallel. A side whose corners share x or y is straight whatever its style.
bool is_arc_side(Length x1, Length y1, Length x2, Length y2, SideStyle style);

/// The style a side is drawn with: its own, or STRAIGHT for an axis-parallel side.
SideStyle effective_side_style(Length x1, Length y1, Length x2, Length y2, SideStyle style);

/// The centre of an arc side: for ARC_CW (x2, y1) when x2 - x1 and y2 - y1 have the same
/// sign and (x1, y2) otherwise; ARC_CCW takes the other corner. Only for arc sides
/// (`is_arc_side`); nullopt otherwise.
std::optional<Point> arc_side_centre(Length x1, Length y1, Length x2, Length y2, SideStyle style);

/// A quarter ellipse as a sweep of angles: the point at angle t is
/// (xc + xrad cos t, yc + yrad sin t); start and end differ by exactly pi/2 and are
/// multiples of pi/2.
struct EllipseArc {
    double xc = 0.0;
    double yc = 0.0;
    double xrad = 0.0; ///< semi-axis along x, |x2 - x1|
    double yrad = 0.0; ///< semi-axis along y, |y2 - y1|
    double start = 0.0;
    double end = 0.0;
};

/// The arc side as a clockwise sweep (end = start - pi/2), the form the crossing and
/// clearance code works with: an ARC_CW side from its start corner, an ARC_CCW side from its
/// end corner. Angles lie in -pi .. pi. nullopt when the side is not an arc side.
std::optional<EllipseArc> side_to_ellipse_arc(Length x1, Length y1, Length x2, Length y2,
                                              SideStyle style);

/// The arc side as swept from its start corner (x1, y1) to its end corner (x2, y2):
/// end = start - pi/2 for ARC_CW, start + pi/2 for ARC_CCW. nullopt when not an arc side.
std::optional<EllipseArc> arc_side_sweep(Length x1, Length y1, Length x2, Length y2,
                                         SideStyle style);

/// The point of the arc at angle t.
PointD ellipse_arc_point(const EllipseArc& arc, double t);

/// The point i of n equal angle steps from the arc's start (i = 0) to its end (i = n).
/// Points 0 and n are exactly the corners, without rounding noise.
PointD ellipse_arc_step_point(const EllipseArc& arc, int i, int n);
