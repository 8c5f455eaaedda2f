/*
 * Carries footprint coordinates to the board and back. Points going to the board share one
 * mirror-then-turn step in 64 bits and are narrowed to a Length only after the origin is added.
 * Boxes take the same steps without narrowing, and the way back runs them in reverse order.
 */
#include "model/parts/PartPlacement.h"

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int normalize_angle(int angle) {
    // The remainder keeps the sign of the angle: -90 stays -90 and becomes 270, while -360 gives
    // 0.
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

namespace {

Length clamp_to_length(std::int64_t v) {
    return static_cast<Length>(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                                        std::numeric_limits<Length>::max()));
}

/// A point turned by whole quarter turns clockwise about (0, 0), in 64 bits.
struct Offset {
    std::int64_t x, y;
};

/// The point mirrored when asked, then turned clockwise by 0 to 3 quarter turns.
Offset turned_offset(bool mirror, int quarter_turns, Point p) {
    // Widened before negating, since the lowest Length has no positive counterpart. Mirroring must
    // precede the turn: (10, 0) mirrored, then turned once, lands on (0, 10), but in the other
    // order on (0, -10).
    const std::int64_t x = mirror ? -std::int64_t{p.x} : p.x, y = p.y;
    switch (quarter_turns) {
    case 1:
        return {y, -x};
    case 2:
        return {-x, -y};
    case 3:
        return {-y, x};
    default:
        return {x, y};
    }
}

Offset turned_offset(const PartPlacement& where, Point p) {
    return turned_offset(where.side != 0, normalize_angle(where.angle) / 90, p);
}

} // namespace

Point footprint_offset_to_board(const PartPlacement& where, Point p) {
    const Offset o = turned_offset(where, p);
    return {clamp_to_length(o.x), clamp_to_length(o.y)};
}

Point footprint_to_board(const PartPlacement& where, Point p) {
    const Offset o = turned_offset(where, p);
    return {clamp_to_length(where.origin.x + o.x), clamp_to_length(where.origin.y + o.y)};
}

FootprintToBoard::FootprintToBoard(const PartPlacement& where)
    : m_origin(where.origin), m_mirror(where.side != 0),
      m_quarter_turns(normalize_angle(where.angle) / 90) {}

Point FootprintToBoard::operator()(Point p) const {
    const Offset o = turned_offset(m_mirror, m_quarter_turns, p);
    return {clamp_to_length(m_origin.x + o.x), clamp_to_length(m_origin.y + o.y)};
}

BoxD footprint_box_to_board(const PartPlacement& where, BoxD b) {
    // Negating x swaps the sides, so 2 to 5 becomes -5 to -2 and left stays below right.
    if (where.side != 0)
        b = BoxD{-b.right, b.bottom, -b.left, b.top};
    b = rotate_box_90(b, normalize_angle(where.angle));
    return move_box(b, where.origin.x, where.origin.y);
}

Point board_to_footprint(const PartPlacement& where, Point p) {
    const Point d{clamp_to_length(std::int64_t{p.x} - where.origin.x),
                  clamp_to_length(std::int64_t{p.y} - where.origin.y)};
    // Undoing a clockwise turn of a is a clockwise turn of 360 - a.
    const int back = (360 - normalize_angle(where.angle) / 90 * 90) % 360;
    // The turn is undone before the mirror, as placing mirrored first. An angle of 135 placed with
    // one quarter turn, so back is 270.
    Point q = rotate_point_90(d, back, 0, 0);
    if (where.side != 0)
        q.x = clamp_to_length(-std::int64_t{q.x});
    return q;
}
