// Clearances of a trace segment to a pad and of a pad to a pad.

#include "foundation/geometry/Clearance.h"
#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

/// A gap in whole nanometres: truncated, never below 0, never above UNLIMITED_CLEARANCE.
Length as_clearance(double gap) {
    // The clamp runs on the double before the cast, so a gap outside the range of the result never
    // reaches the conversion. An overlap of -300.0 becomes 0 and 812.9 becomes 812.
    return static_cast<Length>(std::clamp(std::trunc(gap), 0.0, double(UNLIMITED_CLEARANCE)));
}

// Negative when the segment reaches into the circle; as_clearance later turns that into 0. A
// segment 1000 from the centre of a circle of radius 300 has a gap of 700.
double circle_segment_gap(const PadCircle& c, const PadEdge& e) {
    return point_segment_distance(c.centre.x, c.centre.y, e.start.x, e.start.y, e.end.x, e.end.y) -
           c.radius;
}

double edge_edge_distance(const PadEdge& a, const PadEdge& b) {
    return segment_segment_distance(a.start.x, a.start.y, a.end.x, a.end.y, b.start.x, b.start.y,
                                    b.end.x, b.end.y)
        .distance;
}

/// True when the centre or an edge end of pad `a` lies inside pad `b`: then one pad reaches
/// into or lies wholly inside the other, however far apart their outlines are.
bool reaches_into(const PadGeometry& a, const PadPrimitives& pa, const PadGeometry& b,
                  const PadPrimitives& pb) {
    // A round pad has no edges, so its centre is the only point tried here.
    if (pad_contains_point(b, pb, a.x, a.y)) {
        return true;
    }
    return std::ranges::any_of(pa.edges, [&](const PadEdge& e) {
        return pad_contains_point(b, pb, e.start.x, e.start.y) ||
               pad_contains_point(b, pb, e.end.x, e.end.y);
    });
}

// The test is one-sided: circles of the first pad against edges of the second. If either list is
// empty the start value comes back, which leaves the caller's minimum unchanged.
double circles_to_edges(const PadPrimitives& circles, const PadPrimitives& edges) {
    double best = UNLIMITED_CLEARANCE;
    for (const PadCircle& c : circles.circles) {
        for (const PadEdge& e : edges.edges) {
            best = std::min(best, std::trunc(circle_segment_gap(c, e)));
        }
    }
    return best;
}

} // namespace

// Takes the smallest distance from the trace's centre line to the pad's circles and edges, less
// half the trace width. A trace of width 200 whose centre line passes 1000 from a round pad of
// radius 300 gets 1000 - 300 - 100 = 600.
Length segment_pad_clearance(Length x1, Length y1, Length x2, Length y2, Length width,
                             const PadGeometry& pad) {
    if (pad.shape == PadShape::NONE) {
        return UNLIMITED_CLEARANCE;
    }
    const PadPrimitives p = pad_outline_primitives(pad);
    // Without this test a short trace lying wholly inside a large rectangular pad would be given
    // its distance to the pad's sides. A trace that passes right through needs no such test,
    // because it meets the sides at distance 0.
    if (pad_contains_point(pad, p, x1, y1) || pad_contains_point(pad, p, x2, y2)) {
        return 0;
    }
    const PadEdge trace{{x1, y1}, {x2, y2}};
    const Length half_width = width / 2;
    double best = UNLIMITED_CLEARANCE;
    for (const PadCircle& c : p.circles) {
        best = std::min(best, std::trunc(circle_segment_gap(c, trace) - half_width));
    }
    for (const PadEdge& e : p.edges) {
        best = std::min(best, std::trunc(edge_edge_distance(e, trace) - half_width));
    }
    return as_clearance(best);
}

// Both inside tests are needed, since a small pad within a large one is found only when the small
// one is the first argument. After them the smallest gap over the circle and edge pairs decides.
Length pad_pad_clearance(const PadGeometry& a, const PadGeometry& b) {
    if (a.shape == PadShape::NONE || b.shape == PadShape::NONE) {
        return UNLIMITED_CLEARANCE;
    }
    const PadPrimitives pa = pad_outline_primitives(a);
    const PadPrimitives pb = pad_outline_primitives(b);
    if (reaches_into(a, pa, b, pb) || reaches_into(b, pb, a, pa)) {
        return 0;
    }
    double best = UNLIMITED_CLEARANCE;
    for (const PadCircle& ca : pa.circles) {
        for (const PadCircle& cb : pb.circles) {
            const double centres =
                point_distance(ca.centre.x, ca.centre.y, cb.centre.x, cb.centre.y);
            // Centres 1000 apart with radii 300 and 200 leave 500; overlapping circles give a
            // negative value, which ends as 0.
            best = std::min(best, std::trunc(centres - ca.radius - cb.radius));
        }
    }
    best = std::min(best, circles_to_edges(pa, pb));
    best = std::min(best, circles_to_edges(pb, pa));
    for (const PadEdge& ea : pa.edges) {
        for (const PadEdge& eb : pb.edges) {
            best = std::min(best, std::trunc(edge_edge_distance(ea, eb)));
        }
    }
    return as_clearance(best);
}
