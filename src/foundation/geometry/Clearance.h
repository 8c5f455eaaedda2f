#pragma once
// Copper-to-copper clearances between trace segments, pads and outline sides, as the rule
// check and the Gerber writer measure them: the gap between the copper edges, never below 0,
// in whole nanometres. A pad is reduced to rectangles and circles (its inside) and straight
// edges.

#include "foundation/geometry/ArcSide.h"
#include "foundation/text/Units.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

/// The shape code of a pad; the values are stored in footprint files.
enum class PadShape : int {
    NONE = 0,
    ROUND = 1,
    SQUARE = 2,
    RECT = 3,
    RRECT = 4, ///< rounded rectangle
    OVAL = 5,
    OCTAGON = 6,
    DEFAULT = 99, ///< mask and paste pads only: the opening follows the copper pad
};

/// The clearance to a pad that has no copper.
inline constexpr Length UNLIMITED_CLEARANCE = std::numeric_limits<Length>::max();

/// One pad as the clearance code sees it; a DEFAULT shape is resolved by the caller (it has
/// no primitives here). For RECT, RRECT and OVAL the extent along x is
/// `l` and along y is `w`; at angles 90 and 270 the two are exchanged, other angles are not
/// applied.
struct PadGeometry {
    PadShape shape = PadShape::NONE;
    Length x = 0;
    Length y = 0;
    Length w = 0;  ///< width
    Length l = 0;  ///< length
    Length r = 0;  ///< corner radius of RRECT
    int angle = 0; ///< degrees
};

struct PadCircle {
    Point centre;
    Length radius = 0;
};

struct PadEdge {
    Point start;
    Point end;
};

/// The primitives of a pad. The rectangles (boundary included) and circles together cover
/// the pad's inside, except for an octagon's corners.
struct PadPrimitives {
    std::vector<Rect> rectangles;
    std::vector<PadCircle> circles;
    std::vector<PadEdge> edges;
};

PadPrimitives pad_outline_primitives(const PadGeometry& pad);

/// True when (x, y) lies on or inside the pad's copper (an octagon's corners included).
bool pad_contains_point(const PadGeometry& pad, Length x, Length y);
/// The same with the pad's primitives already made.
bool pad_contains_point(const PadGeometry& pad, const PadPrimitives& primitives, Length x,
                        Length y);

/// Clearance between a trace segment of the given width and a pad; 0 when an end of the
/// segment lies inside the pad, UNLIMITED_CLEARANCE for a pad of shape NONE.
Length segment_pad_clearance(Length x1, Length y1, Length x2, Length y2, Length width,
                             const PadGeometry& pad);

/// Clearance between two pads; 0 when one lies inside the other, UNLIMITED_CLEARANCE when
/// either has shape NONE.
Length pad_pad_clearance(const PadGeometry& a, const PadGeometry& b);

/// The clearance between two sides and where it was measured: the crossing when they
/// meet, else the nearest point of the arc side when either is an arc, else the nearest
/// end. `point` is empty when the sides lie out of reach and the clearance is the limit
/// itself.
struct SideClearance {
    Length clearance = 0;
    std::optional<Point> point;
};

/// Clearance between two sides (straight or arc) with line widths. Sides whose boxes lie
/// farther apart than the half widths plus `limit` are not measured: the result is `limit`.
SideClearance side_clearance(Length x1, Length y1, Length x2, Length y2, SideStyle style1,
                             Length width1, Length x3, Length y3, Length x4, Length y4,
                             SideStyle style2, Length width2, Length limit);
