/*
 * Turns an outline side, given by two corners and a style, into a straight line or a quarter
 * ellipse. The centre and sweep functions first ask is_arc_side and return nullopt for a side that
 * is straight in effect. side_to_ellipse_arc builds the clockwise form, and arc_side_sweep swaps
 * its angles for a counter-clockwise side so that it runs from the side's own start. The point
 * functions then evaluate either form.
 */
#include "foundation/geometry/ArcSide.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace {

constexpr double HALF_PI = std::numbers::pi / 2;

/// The unit vector at a multiple k of pi/2, exactly.
PointD quadrant_vector(double angle) {
    // Rounding absorbs the noise of the division, and adding 4 before the second remainder brings
    // negative multiples into 0..3: -pi/2 gives k = -1, then case 3, the vector (0, -1).
    const auto k = static_cast<long>(std::lround(angle / HALF_PI));
    switch (((k % 4) + 4) % 4) {
    case 0:
        return {1.0, 0.0};
    case 1:
        return {0.0, 1.0};
    case 2:
        return {-1.0, 0.0};
    default:
        return {0.0, -1.0};
    }
}

} // namespace

SideStyle side_style_from_int(int value) {
    if (value == static_cast<int>(SideStyle::ARC_CW)) {
        return SideStyle::ARC_CW;
    }
    if (value == static_cast<int>(SideStyle::ARC_CCW)) {
        return SideStyle::ARC_CCW;
    }
    return SideStyle::STRAIGHT;
}

bool is_arc_side(Length x1, Length y1, Length x2, Length y2, SideStyle style) {
    return (style == SideStyle::ARC_CW || style == SideStyle::ARC_CCW) && x1 != x2 && y1 != y2;
}

SideStyle effective_side_style(Length x1, Length y1, Length x2, Length y2, SideStyle style) {
    return is_arc_side(x1, y1, x2, y2, style) ? style : SideStyle::STRAIGHT;
}

std::optional<Point> arc_side_centre(Length x1, Length y1, Length x2, Length y2, SideStyle style) {
    if (!is_arc_side(x1, y1, x2, y2, style)) {
        return std::nullopt;
    }
    const bool same_sign = (x2 > x1) == (y2 > y1);
    // From (0, 0) to (10, 5) both differences are positive, so ARC_CW gets the centre (10, 0) and
    // ARC_CCW gets (0, 5).
    const bool centre_at_x2_y1 = (style == SideStyle::ARC_CW) == same_sign;
    return centre_at_x2_y1 ? Point{x2, y1} : Point{x1, y2};
}

std::optional<EllipseArc> side_to_ellipse_arc(Length x1, Length y1, Length x2, Length y2,
                                              SideStyle style) {
    if (!is_arc_side(x1, y1, x2, y2, style)) {
        return std::nullopt;
    }
    // The clockwise description runs from S to E.
    Point s{x1, y1};
    Point e{x2, y2};
    if (style == SideStyle::ARC_CCW) {
        std::swap(s, e);
    }
    EllipseArc arc;
    arc.xrad = std::abs(double(x2) - double(x1));
    arc.yrad = std::abs(double(y2) - double(y1));
    const bool centre_e_s = (s.x < e.x) == (s.y < e.y); // centre (E.x, S.y), else (S.x, E.y)
    arc.xc = centre_e_s ? e.x : s.x;
    arc.yc = centre_e_s ? s.y : e.y;
    // The start angle is the direction of S from the centre: with S (0, 0) and E (10, 5) the
    // centre is (10, 0), S lies to its left, and the sweep runs from pi to pi/2.
    if (s.x < e.x) {
        arc.start = s.y < e.y ? std::numbers::pi : HALF_PI;
    } else {
        arc.start = s.y < e.y ? -HALF_PI : 0.0;
    }
    arc.end = arc.start - HALF_PI;
    return arc;
}

std::optional<EllipseArc> arc_side_sweep(Length x1, Length y1, Length x2, Length y2,
                                         SideStyle style) {
    auto arc = side_to_ellipse_arc(x1, y1, x2, y2, style);
    if (arc && style == SideStyle::ARC_CCW) {
        std::swap(arc->start, arc->end);
    }
    return arc;
}

PointD ellipse_arc_point(const EllipseArc& arc, double t) {
    return {arc.xc + arc.xrad * std::cos(t), arc.yc + arc.yrad * std::sin(t)};
}

PointD ellipse_arc_step_point(const EllipseArc& arc, int i, int n) {
    if (i == 0 || i == n) {
        const PointD u = quadrant_vector(i == 0 ? arc.start : arc.end);
        return {arc.xc + arc.xrad * u.x, arc.yc + arc.yrad * u.y};
    }
    return ellipse_arc_point(arc, arc.start + i * (arc.end - arc.start) / n);
}
