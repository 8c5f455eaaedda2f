#include "model/parts/PartPlacement.h"

#include "foundation/geometry/Geometry.h"

int normalize_angle(int angle) {
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

Point footprint_offset_to_board(const PartPlacement& where, Point p) {
    if (where.side != 0)
        p.x = -p.x;
    return rotate_point_90(p, normalize_angle(where.angle), 0, 0);
}

Point footprint_to_board(const PartPlacement& where, Point p) {
    const Point q = footprint_offset_to_board(where, p);
    return {where.origin.x + q.x, where.origin.y + q.y};
}

Point board_to_footprint(const PartPlacement& where, Point p) {
    const Point d{p.x - where.origin.x, p.y - where.origin.y};
    // Undoing a clockwise turn of a is a clockwise turn of 360 - a.
    const int back = (360 - normalize_angle(where.angle) / 90 * 90) % 360;
    Point q = rotate_point_90(d, back, 0, 0);
    if (where.side != 0)
        q.x = -q.x;
    return q;
}
