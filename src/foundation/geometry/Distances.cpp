// Distances between points, segments and lines (the measuring half of Geometry.h).

#include "foundation/geometry/Geometry.h"

#include <cmath>

namespace {

/// The length of (dx, dy), truncated toward zero to a whole number.
double whole_length(double dx, double dy) {
    // (3, 4) gives 5 and (1, 1) gives 1, so a distance is never rounded up.
    return std::trunc(std::sqrt(dx * dx + dy * dy));
}

/// Foot of the perpendicular from (x, y) on the line through (x1, y1) with direction
/// (dx, dy), which is not zero.
PointD perpendicular_foot(double x, double y, double x1, double y1, double dx, double dy) {
    // The projection onto the direction, still scaled by its squared length, which the division
    // then removes. For the point (4, 0) and direction (2, 2) from the origin, along and length2
    // are both 8 and the foot is (2, 2).
    const double along = (x - x1) * dx + (y - y1) * dy;
    const double length2 = dx * dx + dy * dy;
    return {x1 + dx * along / length2, y1 + dy * along / length2};
}

bool is_axis_parallel(Length x1, Length y1, Length x2, Length y2) {
    return x1 == x2 || y1 == y2;
}

/// Step 2 of `segment_segment_distance`: a vertical and a horizontal segment meet at their
/// common corner point when each spans the other's coordinate, ends included.
std::optional<Point> vertical_horizontal_meet(Length vx, Length vy1, Length vy2, Length hy,
                                              Length hx1, Length hx2) {
    if (is_between(vx, hx1, hx2) && is_between(hy, vy1, vy2)) {
        return Point{vx, hy};
    }
    return std::nullopt;
}

/// Step 3 of `segment_segment_distance`: the line of the segment (lx1, ly1)-(lx2, ly2),
/// which is not vertical, crosses the side (x1, y1)-(x2, y2) within the segment's box.
std::optional<Point> line_segment_meet(Length lx1, Length ly1, Length lx2, Length ly2, Length x1,
                                       Length y1, Length x2, Length y2) {
    const double slope = (double(ly2) - ly1) / (double(lx2) - lx1);
    const double intercept = ly1 - slope * lx1;
    // This call checks the range of the side, which owns its end but not its start; the test after
    // it checks the box of the segment, both ends included. A crossing at the side's start is
    // therefore no meeting, and segment_segment_distance falls back to the distances of the ends.
    const Crossings c =
        line_side_intersections(intercept, slope, x1, y1, x2, y2, SideStyle::STRAIGHT);
    if (c.count == 0) {
        return std::nullopt;
    }
    const PointD p = c.points[0];
    if (!is_between(p.x, lx1, lx2) || !is_between(p.y, ly1, ly2)) {
        return std::nullopt;
    }
    // The point is cut toward zero, so (2.7, -2.7) becomes (2, -2) and may lie slightly off both
    // segments.
    return Point{static_cast<Length>(std::trunc(p.x)), static_cast<Length>(std::trunc(p.y))};
}

std::optional<Point> segments_meet(Length x1, Length y1, Length x2, Length y2, Length x3, Length y3,
                                   Length x4, Length y4) {
    const bool vertical1 = x1 == x2;
    const bool vertical2 = x3 == x4;
    const bool horizontal1 = y1 == y2;
    const bool horizontal2 = y3 == y4;
    // Segments along the same axis do not count as meeting, even when they overlap; their distance
    // then comes from their ends.
    if ((vertical1 && vertical2) || (horizontal1 && horizontal2)) {
        return std::nullopt;
    }
    if (vertical1 && horizontal2) {
        return vertical_horizontal_meet(x1, y1, y2, y3, x3, x4);
    }
    if (horizontal1 && vertical2) {
        return vertical_horizontal_meet(x3, y3, y4, y1, x1, x2);
    }
    // The earlier cases leave the second segment oblique here, so it supplies the line:
    // line_segment_meet needs one that is not vertical.
    if (is_axis_parallel(x1, y1, x2, y2)) {
        return line_segment_meet(x3, y3, x4, y4, x1, y1, x2, y2);
    }
    if (!is_axis_parallel(x3, y3, x4, y4)) {
        // The cross product of the two directions is zero for parallel segments. It needs no
        // division, unlike a comparison of slopes.
        const double cross =
            (double(x2) - x1) * (double(y4) - y3) - (double(y2) - y1) * (double(x4) - x3);
        if (cross == 0.0) {
            return std::nullopt;
        }
    }
    return line_segment_meet(x1, y1, x2, y2, x3, y3, x4, y4);
}

} // namespace

double point_distance(Length x1, Length y1, Length x2, Length y2) {
    return whole_length(double(x2) - x1, double(y2) - y1);
}

// The bounds may come in either order and both belong to the range.
bool is_between(double x, double a, double b) {
    return (x >= a && x <= b) || (x >= b && x <= a);
}

double point_segment_distance(Length x, Length y, Length x1, Length y1, Length x2, Length y2) {
    if (x1 != x2 && y1 != y2) {
        // The perpendicular counts only when its foot lies on the segment; otherwise control falls
        // through to the nearer end. The foot is cut to whole units before measuring, so the
        // result can differ slightly from the true distance.
        const PointD foot = perpendicular_foot(x, y, x1, y1, double(x2) - x1, double(y2) - y1);
        if (is_between(foot.x, x1, x2) && is_between(foot.y, y1, y2)) {
            return whole_length(std::trunc(foot.x) - x, std::trunc(foot.y) - y);
        }
    } else if (y1 == y2 && is_between(x, x1, x2)) {
        return std::abs(double(y) - y1);
    } else if (x1 == x2 && is_between(y, y1, y2)) {
        return std::abs(double(x) - x1);
    }
    // Also reached by a segment of zero length when the point shares neither coordinate with it;
    // both end distances are then the same.
    return std::min(point_distance(x, y, x1, y1), point_distance(x, y, x2, y2));
}

LineDistance point_line_distance(double intercept, double slope, double x, double y) {
    if (is_vertical_slope(slope)) {
        return {std::abs(intercept - x), {intercept, y}};
    }
    // The line is given as the point (0, intercept) and the direction (1, slope). The returned
    // foot keeps its fractions, although the distance is measured from the truncated one.
    const PointD foot = perpendicular_foot(x, y, 0.0, intercept, 1.0, slope);
    return {whole_length(std::trunc(foot.x) - x, std::trunc(foot.y) - y), foot};
}

SegmentLinesCrossing intersect_segments(double x1, double y1, double x2, double y2, double x3,
                                        double y3, double x4, double y4) {
    // Near zero for parallel or coinciding lines and for a segment of zero length, none of which
    // has a single crossing point.
    const double den = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (std::abs(den) < 0.001) {
        return {LinesCrossing::PARALLEL, {}};
    }
    // r and s are the positions of the crossing along the first and second segment, 0 at the start
    // and 1 at the end. For (0, 0)-(10, 0) and (5, -5)-(5, 5), den is 100, r and s are 0.5 and the
    // point is (5, 0).
    const double r = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / den;
    const double s = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / den;
    const PointD p{x1 + r * (x2 - x1), y1 + r * (y2 - y1)};
    // Strict bounds: lines that cross at an end of either segment give OUTSIDE, still with the
    // crossing point.
    const bool inside = r > 0 && r < 1 && s > 0 && s < 1;
    return {inside ? LinesCrossing::INSIDE : LinesCrossing::OUTSIDE, p};
}

SegmentDistance segment_segment_distance(Length x1, Length y1, Length x2, Length y2, Length x3,
                                         Length y3, Length x4, Length y4) {
    // Must come before the end distances, which are not zero for crossing segments: the diagonals
    // of a square of side 10 meet at (5, 5), yet each end is 7 from the other diagonal.
    if (const auto meet = segments_meet(x1, y1, x2, y2, x3, y3, x4, y4)) {
        return {true, *meet, 0.0};
    }
    // The ends of each segment against the other; a later end wins only when nearer.
    const struct {
        Point end;
        double distance;
    } candidates[] = {
        {{x1, y1}, point_segment_distance(x1, y1, x3, y3, x4, y4)},
        {{x2, y2}, point_segment_distance(x2, y2, x3, y3, x4, y4)},
        {{x3, y3}, point_segment_distance(x3, y3, x1, y1, x2, y2)},
        {{x4, y4}, point_segment_distance(x4, y4, x1, y1, x2, y2)},
    };
    // Starting from the first candidate makes ties go to the earliest end in the list.
    SegmentDistance best{false, candidates[0].end, candidates[0].distance};
    for (const auto& c : candidates) {
        if (c.distance < best.distance) {
            best.point = c.end;
            best.distance = c.distance;
        }
    }
    return best;
}

// Tests only the strip beside the segment: a point beyond an end is not near, however close it is
// to that end. The comparison with distance is strict and uses untruncated lengths.
bool point_near_segment(Length x1, Length y1, Length x2, Length y2, Length x, Length y,
                        double distance) {
    if (x1 != x2 && y1 != y2) {
        const double dx = double(x2) - x1;
        const double dy = double(y2) - y1;
        const PointD foot = perpendicular_foot(x, y, x1, y1, dx, dy);
        const auto strictly_between = [](double v, double a, double b) {
            return (v > a && v < b) || (v > b && v < a);
        };
        // One coordinate is enough to place the foot along a line. A steep segment uses y and a
        // flat one x, so the range compared is not a very short one where rounding would decide:
        // extents of 10 by 8 give 0.8 and use y.
        const bool inside = std::abs(dy / dx) > 0.7 ? strictly_between(foot.y, y1, y2)
                                                    : strictly_between(foot.x, x1, x2);
        return inside && std::hypot(foot.x - x, foot.y - y) < distance;
    }
    // A segment of zero length ends here too and is never near, since no x lies strictly between
    // equal bounds.
    if (y1 == y2) {
        return std::abs(double(y) - y1) < distance && x > std::min(x1, x2) && x < std::max(x1, x2);
    }
    return std::abs(double(x) - x1) < distance && y > std::min(y1, y2) && y < std::max(y1, y2);
}
