#pragma once
// The few plane-geometry rules that painting, hit tests and drags of the display list share:
// distances, the 45-degree bend of a route, line crossings and quarter and eighth turns.
// Integer coordinates are world units; products are formed in 64 bits or doubles.

#include "foundation/text/Units.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <QPoint>

namespace display_geometry {

inline int sign_of(std::int64_t v) {
    return (v > 0) - (v < 0);
}

/// Distance between two points, truncated to a whole number.
inline double point_distance(int x1, int y1, int x2, int y2) {
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    return std::trunc(std::sqrt(dx * dx + dy * dy));
}

/// Whether (x, y) is closer than d to the segment, its foot strictly between the ends, so a
/// point beyond an end is never near and a segment of zero length has no near points.
inline bool point_near_segment(int x1, int y1, int x2, int y2, int x, int y, double d) {
    auto strictly_between = [](double v, double a, double b) {
        return (a < v && v < b) || (b < v && v < a);
    };
    if (y1 == y2)
        return std::abs(double(y) - y1) < d && strictly_between(x, x1, x2);
    if (x1 == x2)
        return std::abs(double(x) - x1) < d && strictly_between(y, y1, y2);
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    const double t = ((double(x) - x1) * dx + (double(y) - y1) * dy) / (dx * dx + dy * dy);
    const double fx = x1 + t * dx;
    const double fy = y1 + t * dy;
    const bool inside =
        std::abs(dy / dx) > 0.7 ? strictly_between(fy, y1, y2) : strictly_between(fx, x1, x2);
    return inside && std::hypot(x - fx, y - fy) < d;
}

/// The bend of a two-leg route from p0 to p1, one leg axis-parallel and one at 45 degrees:
/// mode 1 axis-parallel first, 2 diagonal first, 3 a right angle. p0 when no bend is needed.
inline QPoint bend_point_45(QPoint p0, QPoint p1, int mode) {
    const std::int64_t dx = std::int64_t(p1.x()) - p0.x();
    const std::int64_t dy = std::int64_t(p1.y()) - p0.y();
    if (mode == 0 || dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy))
        return p0;
    if (std::abs(dx) < std::abs(dy)) {
        const int e = int(dy > 0 ? dy - std::abs(dx) : dy + std::abs(dx));
        switch (mode) {
        case 1:
            return {p0.x(), p0.y() + e};
        case 2:
            return {p1.x(), p1.y() - e};
        case 3:
            return {p0.x(), p1.y()};
        default:
            return p0;
        }
    }
    const int g = int(dx > 0 ? dx - std::abs(dy) : dx + std::abs(dy));
    switch (mode) {
    case 1:
        return {p0.x() + g, p0.y()};
    case 2:
        return {p1.x() - g, p1.y()};
    case 3:
        return {p1.x(), p0.y()};
    default:
        return p0;
    }
}

/// The crossing of the line through a1 and a2 with the line through b1 and b2; none when
/// they are parallel.
inline std::optional<PointD> intersect_lines(QPoint a1, QPoint a2, QPoint b1, QPoint b2) {
    const double x1 = a1.x(), y1 = a1.y(), x2 = a2.x(), y2 = a2.y();
    const double x3 = b1.x(), y3 = b1.y(), x4 = b2.x(), y4 = b2.y();
    const double den = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (std::abs(den) < 0.001)
        return std::nullopt;
    const double r = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / den;
    return PointD{x1 + r * (x2 - x1), y1 + r * (y2 - y1)};
}

/// A quarter turn clockwise about the origin (y grows upward).
inline QPoint rotate_90_cw(QPoint p) {
    return {p.y(), -p.x()};
}

/// Turns by whole quarters so that a direction of the given octant (0 to 7, counted from
/// 90 degrees) lands between 45 and 135 degrees; -octant turns back.
inline PointD rotate_by_octant(int octant, PointD p) {
    switch (octant) {
    case 0:
    case 7:
    case -7:
        return p;
    case 1:
    case 2:
    case -5:
    case -6:
        return {p.y, -p.x};
    case 3:
    case 4:
    case -3:
    case -4:
        return {-p.x, -p.y};
    case 5:
    case 6:
    case -1:
    case -2:
        return {-p.y, p.x};
    default:
        return p;
    }
}

} // namespace display_geometry
