// Crossings of lines, straight sides and quarter-ellipse arc sides (the intersecting half of
// Geometry.h).

#include "foundation/geometry/Geometry.h"

#include <cmath>
#include <numbers>

namespace {

// Counts each crossing but stores just the first two, so count can exceed the number of valid
// points and a reader of points must stop at 2.
void add_crossing(Crossings& c, PointD p) {
    if (c.count < 2) {
        c.points[c.count] = p;
    }
    ++c.count;
}

bool strictly_between(double v, double a, double b) {
    return (v > a && v < b) || (v > b && v < a);
}

/// A straight side owns its end corner and not its start: v must lie in (v1, v2].
bool in_side_range(double v, double v1, double v2) {
    // Owning one end keeps a line through the shared corner of two successive sides from being
    // counted on both. With v1 = 0 and v2 = 10, 0 is out and 10 is in; with v1 equal to v2 that
    // single value is in.
    return !((v >= v1 && v > v2) || (v <= v1 && v < v2));
}

Crossings line_vertical_side(double intercept, double slope, Length x1, Length y1, Length y2) {
    Crossings c;
    // A vertical line is parallel to this side, so it has no crossing even when the two coincide.
    if (is_vertical_slope(slope)) {
        return c;
    }
    const double y = intercept + slope * x1;
    if (in_side_range(y, y1, y2)) {
        add_crossing(c, {double(x1), y});
    }
    return c;
}

Crossings line_straight_side(double intercept, double slope, Length x1, Length y1, Length x2,
                             Length y2) {
    Crossings c;
    // The subtraction is done in double so that far apart corners cannot overflow Length. The
    // caller has already sent sides with x1 == x2 elsewhere, so the divisor is not zero.
    const double m = (double(y2) - y1) / (double(x2) - x1);
    const double k = y2 - m * x2;
    if (is_vertical_slope(slope)) {
        // For a vertical line the intercept holds its x. Both end corners count here, unlike in
        // the half-open test used for other slopes below.
        if (is_between(intercept, x1, x2)) {
            add_crossing(c, {intercept, intercept * m + k});
        }
        return c;
    }
    // Parallel lines, coinciding ones included, give no crossing; this also keeps the division
    // below away from zero.
    if (std::abs(slope - m) < 1e-12) {
        return c;
    }
    const double x = (k - intercept) / (slope - m);
    const double y = intercept + slope * x;
    if (!in_side_range(x, x1, x2)) {
        return c;
    }
    const bool above_both = y > y1 && y > y2;
    const bool below_both = y < y1 && y < y2;
    // The range of x has decided already, and this drops a y that lies outside the side's extent.
    // A horizontal side is exempt, because the computed y may differ from y1 by rounding alone.
    if (y1 != y2 && (above_both || below_both)) {
        return c;
    }
    add_crossing(c, {x, y});
    return c;
}

Crossings line_arc_side(double intercept, double slope, Length x1, Length y1, Length x2, Length y2,
                        SideStyle style) {
    // Dereferenced without a check: the caller must have made sure with is_arc_side that the side
    // is an arc.
    const Point centre = *arc_side_centre(x1, y1, x2, y2, style);
    const double a = std::abs(double(x2) - x1);
    const double b = std::abs(double(y2) - y1);
    const double cx = centre.x;
    const double cy = centre.y;
    PointD candidates[2];
    if (is_vertical_slope(slope)) {
        const auto roots = ellipse_y_at_x(a, b, intercept - cx);
        if (!roots) {
            return {};
        }
        candidates[0] = {intercept, cy + roots->first};
        candidates[1] = {intercept, cy + roots->second};
    } else {
        // The line's intercept in a frame whose origin is the ellipse centre. With centre (10, 2),
        // slope 1 and intercept 0 it is 0 + 10 - 2 = 8; the roots are then x offsets from the
        // centre and are moved back below.
        const double shifted = intercept + slope * cx - cy;
        const auto roots = line_ellipse_intersections(a, b, shifted, slope);
        if (!roots) {
            return {};
        }
        candidates[0] = {cx + roots->first, cy + shifted + slope * roots->first};
        candidates[1] = {cx + roots->second, cy + shifted + slope * roots->second};
    }
    // The side's box selects the quarter and leaves out both end corners.
    Crossings c;
    for (const PointD& p : candidates) {
        if (strictly_between(p.x, x1, x2) && strictly_between(p.y, y1, y2)) {
            add_crossing(c, p);
        }
    }
    return c;
}

struct Box {
    double left, bottom, right, top;
};

Box side_box(Length x1, Length y1, Length x2, Length y2) {
    return {double(std::min(x1, x2)), double(std::min(y1, y2)), double(std::max(x1, x2)),
            double(std::max(y1, y2))};
}

// Boxes that merely touch are not apart, so sides sharing a corner still go through the full test.
bool boxes_apart(const Box& a, const Box& b) {
    return a.right < b.left || b.right < a.left || a.top < b.bottom || b.top < a.bottom;
}

/// An arc side against a straight side: the straight side's line against the arc, kept
/// where the crossing lies on the straight side.
Crossings arc_straight_crossings(Length ax1, Length ay1, Length ax2, Length ay2, SideStyle style,
                                 Length x3, Length y3, Length x4, Length y4) {
    // Start values for a vertical side, whose line is described by its x; any other side replaces
    // both with a real slope and intercept.
    double intercept = x3;
    double slope = VERTICAL_SLOPE;
    if (x3 != x4) {
        slope = (double(y4) - y3) / (double(x4) - x3);
        intercept = y3 - slope * x3;
    }
    const Crossings on_line = line_side_intersections(intercept, slope, ax1, ay1, ax2, ay2, style);
    Crossings c;
    for (int i = 0; i < std::min(on_line.count, 2); ++i) {
        const PointD p = on_line.points[i];
        // The arc has been checked against the endless line, so this cuts it to the side, ends
        // included. For a horizontal side y must equal y3, which works because slope 0 leaves the
        // intercept unchanged.
        if (is_between(p.x, x3, x4) && is_between(p.y, y3, y4)) {
            add_crossing(c, p);
        }
    }
    return c;
}

Crossings arc_arc_side_crossings(Length x1, Length y1, Length x2, Length y2, SideStyle style1,
                                 Length x3, Length y3, Length x4, Length y4, SideStyle style2) {
    // Coinciding quarters touch along their whole length, which sampling would turn into a run of
    // crossings, so one is reported, at the first side's start. Walked backwards, the same quarter
    // has the opposite style; with equal styles the swapped corners describe the other quarter of
    // the box.
    const bool identical = x1 == x3 && y1 == y3 && x2 == x4 && y2 == y4 && style1 == style2;
    const bool reversed = x1 == x4 && y1 == y4 && x2 == x3 && y2 == y3 && style1 != style2;
    if (identical || reversed) {
        Crossings c;
        add_crossing(c, {double(x1), double(y1)});
        return c;
    }
    // Both arcs are taken in clockwise form whatever their style, because arc_arc_intersections
    // steps downward from start and expects end below start.
    const EllipseArc arc1 = *side_to_ellipse_arc(x1, y1, x2, y2, style1);
    const EllipseArc arc2 = *side_to_ellipse_arc(x3, y3, x4, y4, style2);
    // The larger arc gives the ellipse; the smaller one is sampled against it.
    if (arc2.xrad + arc2.yrad > arc1.xrad + arc1.yrad) {
        return arc_arc_intersections(arc2, arc1);
    }
    return arc_arc_intersections(arc1, arc2);
}

} // namespace

Crossings line_side_intersections(double intercept, double slope, Length x1, Length y1, Length x2,
                                  Length y2, SideStyle style) {
    // Vertical sides must be taken out first, since line_straight_side divides by x2 - x1. An arc
    // style on such a side has no effect.
    if (x1 == x2) {
        return line_vertical_side(intercept, slope, x1, y1, y2);
    }
    if (!is_arc_side(x1, y1, x2, y2, style)) {
        return line_straight_side(intercept, slope, x1, y1, x2, y2);
    }
    return line_arc_side(intercept, slope, x1, y1, x2, y2, style);
}

// Needs a nonzero a. The root with +sqrt comes first, and when d is 0 the same root is returned
// twice: a = 1, b = -3, c = 2 gives d = 1 and the roots 2 and 1.
std::optional<Roots> solve_quadratic(double a, double b, double c) {
    const double d = b * b - 4 * a * c;
    if (d < 0) {
        return std::nullopt;
    }
    const double root = std::sqrt(d);
    return Roots{(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

std::optional<Roots> ellipse_y_at_x(double a, double b, double x) {
    // From x²/a² + y²/b² = 1: with a = 5, b = 10 and x = 3, d is 100 * 0.64 = 64 and y is 8 or -8.
    // A negative d means x lies beyond the ellipse.
    const double d = b * b * (1 - x * x / (a * a));
    if (d < 0) {
        return std::nullopt;
    }
    return Roots{std::sqrt(d), -std::sqrt(d)};
}

std::optional<Roots> line_ellipse_intersections(double a, double b, double intercept,
                                                double slope) {
    // Putting y = intercept + slope * x into the ellipse equation and multiplying by b² gives this
    // quadratic in x. The roots are x values only; the caller derives y from the line.
    return solve_quadratic(b * b / (a * a) + slope * slope, 2 * intercept * slope,
                           intercept * intercept - b * b);
}

Crossings arc_arc_intersections(const EllipseArc& a, const EllipseArc& b) {
    // B in the frame where A's ellipse is the unit circle.
    const double xc = (b.xc - a.xc) / a.xrad;
    const double yc = (b.yc - a.yc) / a.yrad;
    const double xr = b.xrad / a.xrad;
    const double yr = b.yrad / a.yrad;
    constexpr int SAMPLES = 32;
    const double step = (std::numbers::pi / 2) / (SAMPLES - 1);
    // The last sample takes b.end itself, so that summed steps cannot miss the end corner by
    // rounding.
    const auto angle_at = [&](int i) { return i == SAMPLES - 1 ? b.end : b.start - i * step; };
    // Positive inside A's ellipse, negative outside and 0 on it, so a change of sign between
    // neighbouring samples marks a crossing.
    const auto inside_by = [&](double t) {
        return 1 - std::hypot(xc + xr * std::cos(t), yc + yr * std::sin(t));
    };

    Crossings c;
    double previous = inside_by(angle_at(0));
    for (int i = 1; i < SAMPLES; ++i) {
        const double t0 = angle_at(i - 1);
        const double t1 = angle_at(i);
        const double e = inside_by(t1);
        // A sample exactly on the ellipse is a crossing there, counted once.
        const bool first_on = i == 1 && previous == 0;
        if (previous * e < 0 || e == 0 || first_on) {
            double t = t1;
            if (first_on) {
                t = t0;
            } else if (e != 0) {
                // Linear interpolation to the zero: previous = 0.2 and e = -0.1 place t two thirds
                // of the way from t0 to t1. The signs differ here, so the divisor is not zero.
                t = t0 + (t1 - t0) * previous / (previous - e);
            }
            const double px = xc + xr * std::cos(t);
            const double py = yc + yr * std::sin(t);
            // B was tested against the whole ellipse of A, so this keeps what lies on A's quarter.
            // Taken in the scaled frame, the angle is the parameter t of EllipseArc and can be
            // compared with start and end.
            const double angle = std::atan2(py, px);
            if (angle >= a.end && angle <= a.start) {
                add_crossing(c, {a.xc + px * a.xrad, a.yc + py * a.yrad});
            }
        }
        previous = e;
    }
    return c;
}

Crossings side_intersections(Length x1, Length y1, Length x2, Length y2, SideStyle style1,
                             Length x3, Length y3, Length x4, Length y4, SideStyle style2) {
    // A side, arc or straight, stays within the box of its corners, so separate boxes rule out a
    // crossing cheaply.
    if (boxes_apart(side_box(x1, y1, x2, y2), side_box(x3, y3, x4, y4))) {
        return {};
    }
    const bool arc1 = is_arc_side(x1, y1, x2, y2, style1);
    const bool arc2 = is_arc_side(x3, y3, x4, y4, style2);
    if (!arc1 && !arc2) {
        Crossings c;
        // Two straight sides give at most one crossing, cut to whole units. Parallel sides give
        // none, even where they overlap, because segment_segment_distance does not report them as
        // meeting.
        const SegmentDistance d = segment_segment_distance(x1, y1, x2, y2, x3, y3, x4, y4);
        if (d.meet) {
            add_crossing(c, {double(d.point.x), double(d.point.y)});
        }
        return c;
    }
    if (arc1 && !arc2) {
        return arc_straight_crossings(x1, y1, x2, y2, style1, x3, y3, x4, y4);
    }
    if (arc2 && !arc1) {
        return arc_straight_crossings(x3, y3, x4, y4, style2, x1, y1, x2, y2);
    }
    return arc_arc_side_crossings(x1, y1, x2, y2, style1, x3, y3, x4, y4, style2);
}
