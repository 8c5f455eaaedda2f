#pragma once
// Arc sides in every quarter and both turning senses, for the tests of everything that
// measures, crosses or encloses an arc side: each one must see the same quarter ellipse.

#include "foundation/geometry/ArcSide.h"

#include <numbers>

struct ArcQuarter {
    const char* name;
    Point p2; ///< the side runs from (0, 0) to p2: semi-axes 1 mm along x, 0.5 mm along y
    SideStyle style;
    Point centre;
    double sweep_start; ///< angle of (0, 0) about the centre
};

inline constexpr ArcQuarter ARC_QUARTERS[] = {
    {"NE cw", {1000000, 500000}, SideStyle::ARC_CW, {1000000, 0}, std::numbers::pi},
    {"NE ccw", {1000000, 500000}, SideStyle::ARC_CCW, {0, 500000}, -std::numbers::pi / 2},
    {"NW cw", {-1000000, 500000}, SideStyle::ARC_CW, {0, 500000}, -std::numbers::pi / 2},
    {"NW ccw", {-1000000, 500000}, SideStyle::ARC_CCW, {-1000000, 0}, 0},
    {"SW cw", {-1000000, -500000}, SideStyle::ARC_CW, {-1000000, 0}, 0},
    {"SW ccw", {-1000000, -500000}, SideStyle::ARC_CCW, {0, -500000}, std::numbers::pi / 2},
    {"SE cw", {1000000, -500000}, SideStyle::ARC_CW, {0, -500000}, std::numbers::pi / 2},
    {"SE ccw", {1000000, -500000}, SideStyle::ARC_CCW, {1000000, 0}, -std::numbers::pi},
};

/// The point halfway along the arc.
inline PointD ArcMiddle(const ArcQuarter& q) {
    return ellipse_arc_step_point(*arc_side_sweep(0, 0, q.p2.x, q.p2.y, q.style), 1, 2);
}

/// A corner of the side moved away from the centre: its offset from the centre times fx
/// along x and fy along y. The side between two corners so moved turns about the same
/// centre in the same sense.
inline Point ScaledAboutCentre(const ArcQuarter& q, Point corner, double fx, double fy) {
    return {static_cast<Length>(q.centre.x + (corner.x - q.centre.x) * fx),
            static_cast<Length>(q.centre.y + (corner.y - q.centre.y) * fy)};
}
