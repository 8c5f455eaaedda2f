// Quarter turns, octant frames and the 45-degree route bend (the turning part of Geometry.h).

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Sums are formed in 64 bits and only the result is narrowed, so an intermediate value beyond
// Length does no harm. The result itself must fit.
Length narrow(std::int64_t v) {
    return static_cast<Length>(v);
}

} // namespace

// The shorter of the two offsets is covered by the 45-degree leg, and what remains of the longer
// one becomes the axis-parallel leg.
Point bend_point_45(Length x0, Length y0, Length x1, Length y1, BendMode mode) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    const Point start{x0, y0};
    if (mode == BendMode::NONE || dx == 0 || dy == 0 || adx == ady) {
        return start;
    }
    if (adx < ady) {
        // The leg keeps the sign of dy. From (0, 0) to (300, 1000) it is 700, so the bend is (0,
        // 700) with the axis leg first and (300, 300) with the diagonal first. With dy = -1000 it
        // is -700.
        const std::int64_t e = dy > 0 ? dy - adx : dy + adx; // the vertical leg
        switch (mode) {
        case BendMode::AXIS_FIRST:
            return {x0, narrow(y0 + e)};
        case BendMode::DIAGONAL_FIRST:
            return {x1, narrow(y1 - e)};
        // The right-angled route runs along its longer direction first, here the vertical one.
        case BendMode::RIGHT_ANGLE:
            return {x0, y1};
        default:
            return start;
        }
    }
    // The mirror case: from (0, 0) to (1000, 300) the leg is 700, giving bends at (700, 0) or
    // (300, 300).
    const std::int64_t g = dx > 0 ? dx - ady : dx + ady; // the horizontal leg
    switch (mode) {
    case BendMode::AXIS_FIRST:
        return {narrow(x0 + g), y0};
    case BendMode::DIAGONAL_FIRST:
        return {narrow(x1 - g), y1};
    case BendMode::RIGHT_ANGLE:
        return {x1, y0};
    default:
        return start;
    }
}

Point rotate_point_90(Point p, int angle, Length cx, Length cy) {
    // Negative angles also end here and leave the point as it is.
    if (angle < 90) {
        return p;
    }
    // Whole turns drop out: 450 / 90 = 5 leaves one quarter turn.
    for (int turn = 0; turn < (angle / 90) % 4; ++turn) {
        // Both coordinates are computed from the old point before it is replaced. About the
        // origin, (10, 0) goes to (0, -10).
        p = {narrow(std::int64_t{p.y} + cx - cy), narrow(std::int64_t{cx} + cy - p.x)};
    }
    return p;
}

Rect rotate_rect_90(Rect r, int angle, Length cx, Length cy) {
    if (angle < 90) {
        return r;
    }
    for (int turn = 0; turn < (angle / 90) % 4; ++turn) {
        const std::int64_t sum = std::int64_t{cx} + cy;
        const std::int64_t diff = std::int64_t{cx} - cy;
        const Length a = narrow(sum - r.left);
        const Length b = narrow(sum - r.right);
        // The old bottom and top become left and right. The new y values come from negated x
        // values, which reverses their order, hence the max and min. About the origin, x 0 to 20
        // and y 0 to 10 become x 0 to 10 and y -20 to 0.
        r = Rect{narrow(r.bottom + diff), std::max(a, b), narrow(r.top + diff), std::min(a, b)};
    }
    return r;
}

BoxD rotate_box_90(BoxD b, int angle) {
    if (angle < 90)
        return b;
    // Swapping right and left under the minus sign keeps bottom <= top without min or max,
    // provided the box came in normalised.
    for (int turn = 0; turn < (angle / 90) % 4; ++turn)
        b = BoxD{b.bottom, -b.right, b.top, -b.left};
    return b;
}

BoxD move_box(BoxD b, double dx, double dy) {
    return BoxD{b.left + dx, b.bottom + dy, b.right + dx, b.top + dy};
}

// Each side is checked against one limit only, which suffices because the box is expected to be
// normalised.
bool box_fits_length(const BoxD& b) {
    constexpr double lo = std::numeric_limits<Length>::min();
    constexpr double hi = std::numeric_limits<Length>::max();
    // Written so that NaN does not fit.
    return b.left >= lo && b.bottom >= lo && b.right <= hi && b.top <= hi;
}

namespace {

/// The quarter turns of the octant table, for integer and real points alike.
template <typename P, typename Neg> std::optional<P> turn_by_octant(int octant, P p, Neg neg) {
    // Opposite octants must undo each other: 1 turns (3, 4) clockwise to (4, -3), and -1 turns
    // that back to (3, 4). The half turn is its own inverse, so 3 and -3 share a case.
    switch (octant) {
    case 0:
    case 7:
    case -7:
        return p;
    case 1:
    case 2:
    case -5:
    case -6:
        return P{p.y, neg(p.x)};
    case 3:
    case 4:
    case -3:
    case -4:
        return P{neg(p.x), neg(p.y)};
    case 5:
    case 6:
    case -1:
    case -2:
        return P{neg(p.y), p.x};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Point> rotate_by_octant(int octant, Point p) {
    // The value is widened before it is negated, since the lowest Length has no positive
    // counterpart.
    return turn_by_octant(octant, p, [](Length v) { return narrow(-std::int64_t{v}); });
}

std::optional<PointD> rotate_by_octant(int octant, PointD p) {
    return turn_by_octant(octant, p, [](double v) { return -v; });
}
