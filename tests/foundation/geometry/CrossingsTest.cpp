/*
 * Checks where lines and sides, straight or arc, cross. Tables of cases go through
 * line_side_intersections and side_intersections, and the shared ARC_QUARTERS repeat the checks in
 * each quarter and turning sense. The two functions treat corners differently: a line crossing
 * follows an ownership rule, so that a corner shared by straight sides is counted once, while two
 * sides that meet at a corner do cross. The last tests cover the segment and ellipse equations by
 * themselves.
 */
#include "foundation/geometry/Geometry.h"

#include "foundation/geometry/ArcQuarters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Side {
    Length x1, y1, x2, y2;
    SideStyle style = SideStyle::STRAIGHT;
};

// The line is y = intercept + slope * x, except that with VERTICAL_SLOPE the intercept is the
// line's x.
struct LineCase {
    const char* name;
    double intercept;
    double slope;
    Side side;
    int count;
    PointD first; // checked when count > 0
};

constexpr auto CW = SideStyle::ARC_CW;
constexpr auto CCW = SideStyle::ARC_CCW;

// A straight side owns its end corner and not its start, while an arc owns neither. A vertical
// line differs: it also finds the start corner of a sloped side. A line that runs along a side or
// parallel to it gives no crossing. The clockwise arc has its centre at (1000, 0), so y = 500
// meets it at x = 1000 - sqrt(1000² - 500²) = 133.97; the counter-clockwise one is centred on (0,
// 1000) and gives 866.03. An arc style on a horizontal side is treated as straight.
const LineCase LINE_CASES[] = {
    {"start corner of a straight side", 0, 1, {0, 0, 10, 0}, 0, {}},
    {"end corner of a straight side", 0, 1, {10, 0, 0, 0}, 1, {0, 0}},
    {"end corner of a vertical side", 5, 0, {0, 0, 0, 5}, 1, {0, 5}},
    {"start corner of a vertical side", 5, 0, {0, 5, 0, 10}, 0, {}},
    {"vertical line on a vertical side", 0, VERTICAL_SLOPE, {0, 0, 0, 10}, 0, {}},
    {"vertical line through a sloped side", 4, VERTICAL_SLOPE, {0, 0, 10, 20}, 1, {4, 8}},
    {"vertical line at a start corner", 0, VERTICAL_SLOPE, {0, 0, 10, 20}, 1, {0, 0}},
    {"parallel line", 1, 2, {0, 0, 10, 20}, 0, {}},
    {"sloped crossing", 10, -1, {0, 0, 10, 10}, 1, {5, 5}},
    {"beyond the side's y", 30, 0, {0, 0, 10, 20}, 0, {}},
    {"arc cut once inside its box", 500, 0, {0, 0, 1000, 1000, CW}, 1, {133.97459621556, 500}},
    {"line through both arc corners", 0, 1, {0, 0, 1000, 1000, CW}, 0, {}},
    {"counter-clockwise arc", 500, 0, {0, 0, 1000, 1000, CCW}, 1, {866.02540378444, 500}},
    {"vertical line through an arc",
     500,
     VERTICAL_SLOPE,
     {0, 0, 1000, 1000, CW},
     1,
     {500, 866.02540378444}},
    {"arc missed", 1500, 0, {0, 0, 1000, 1000, CW}, 0, {}},
    {"arc style on a horizontal side", 0, 1, {10, 0, 0, 0, CW}, 1, {0, 0}},
};

TEST(LineSideIntersections, CornersBelongToTheEndOfStraightSidesOnly) {
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(c.name);
        const Side& s = c.side;
        const Crossings r =
            line_side_intersections(c.intercept, c.slope, s.x1, s.y1, s.x2, s.y2, s.style);
        // Stops the test on a wrong count, so that points[0] is read only when a crossing was
        // reported.
        ASSERT_EQ(r.count, c.count);
        if (c.count > 0) {
            EXPECT_NEAR(r.points[0].x, c.first.x, 1e-6);
            EXPECT_NEAR(r.points[0].y, c.first.y, 1e-6);
        }
    }
}

int crossings_along(const std::vector<Side>& sides, double intercept, double slope) {
    int total = 0;
    for (const Side& s : sides) {
        total += line_side_intersections(intercept, slope, s.x1, s.y1, s.x2, s.y2, s.style).count;
    }
    return total;
}

// At y = 10 the first straight side counts its end (10, 10) and the second leaves out its start,
// which makes one crossing and not two.
TEST(LineSideIntersections, SharedCornerIsCountedByTheOwningSide) {
    // A horizontal line through the corner (10, 10) or (0, 0) shared by two sides.
    EXPECT_EQ(crossings_along({{0, 0, 10, 10}, {10, 10, 20, 0}}, 10, 0), 1);
    // An arc counts neither corner and the next side does not count its start, so the total is 0.
    // On the following line the straight side ends at the corner and counts it.
    EXPECT_EQ(crossings_along({{0, 0, 10, 10, CW}, {10, 10, 20, 0}}, 10, 0), 0);
    EXPECT_EQ(crossings_along({{-10, 10, 0, 0}, {0, 0, 10, 10, CW}}, 0, 0), 1);
}

// Lines and sides that cross each quarter at its middle find it there once, and the chord
// between its corners finds nothing: every quarter and sense picks the same ellipse quarter.
TEST(LineSideIntersections, ArcSidesInEveryQuarter) {
    for (const ArcQuarter& q : ARC_QUARTERS) {
        SCOPED_TRACE(q.name);
        const PointD mid = ArcMiddle(q);
        const Crossings across = line_side_intersections(mid.y, 0, 0, 0, q.p2.x, q.p2.y, q.style);
        ASSERT_EQ(across.count, 1);
        EXPECT_NEAR(across.points[0].x, mid.x, 1e-6);
        const Crossings down =
            line_side_intersections(mid.x, VERTICAL_SLOPE, 0, 0, q.p2.x, q.p2.y, q.style);
        ASSERT_EQ(down.count, 1);
        EXPECT_NEAR(down.points[0].y, mid.y, 1e-6);
        // The chord runs through both corners of the arc, which an arc does not count, and meets
        // the ellipse nowhere else.
        const double chord_slope = double(q.p2.y) / q.p2.x;
        EXPECT_EQ(line_side_intersections(0, chord_slope, 0, 0, q.p2.x, q.p2.y, q.style).count, 0);

        // A straight side from the centre out through the middle, twice as long.
        const Point out{static_cast<Length>(2 * mid.x - q.centre.x),
                        static_cast<Length>(2 * mid.y - q.centre.y)};
        // The far end is the centre plus twice the way to the middle, 2 * mid - centre, so the arc
        // is crossed halfway along the side. The tolerance of 1 leaves room for converting that
        // end to Length.
        const Crossings radial = side_intersections(0, 0, q.p2.x, q.p2.y, q.style, q.centre.x,
                                                    q.centre.y, out.x, out.y, SideStyle::STRAIGHT);
        ASSERT_EQ(radial.count, 1);
        EXPECT_NEAR(radial.points[0].x, mid.x, 1);
        EXPECT_NEAR(radial.points[0].y, mid.y, 1);
    }
}

// The quarter of semi-axes 1 mm by 0.5 mm and the one of 0.5 mm by 1 mm about the same
// centre cross where |dx| = |dy| = sqrt(0.2) mm, in whichever quarter they lie.
TEST(SideIntersections, ArcsAboutOneCentreCrossInEveryQuarter) {
    // In millimetres the ellipses are dx² + 4dy² = 1 and 4dx² + dy² = 1; together they give dx² =
    // dy² = 1/5.
    const double at = std::sqrt(0.2) * 1000000;
    for (const ArcQuarter& q : ARC_QUARTERS) {
        SCOPED_TRACE(q.name);
        // For "NE cw" the second arc runs from (500000, 0) to (1000000, 1000000) about the same
        // centre, and the two cross near (552786, 447214).
        const Point b1 = ScaledAboutCentre(q, {0, 0}, 0.5, 2.0);
        const Point b2 = ScaledAboutCentre(q, q.p2, 0.5, 2.0);
        const Crossings c =
            side_intersections(0, 0, q.p2.x, q.p2.y, q.style, b1.x, b1.y, b2.x, b2.y, q.style);
        ASSERT_EQ(c.count, 1);
        const PointD mid = ArcMiddle(q);
        // The middle of the arc lies in the same quarter as the crossing, so the sign of its
        // offset from the centre gives the direction.
        EXPECT_NEAR(c.points[0].x, q.centre.x + std::copysign(at, mid.x - q.centre.x), 50);
        EXPECT_NEAR(c.points[0].y, q.centre.y + std::copysign(at, mid.y - q.centre.y), 50);
    }
}

// A tolerance of 0 asks for the exact point; first is not checked when count is 0.
struct SidesCase {
    const char* name;
    Side a;
    Side b;
    int count;
    PointD first;
    double tolerance;
};

// Swapping an arc and a straight side must not change the crossing. The straight side that ends at
// x = 100 stops short of the arc at 133.97. Arcs that coincide have no single crossing point; they
// report one, the start of the first side, even if the second runs the other way. The two crossing
// arcs have the centres (1000, 0) and (0, 0) and the radius 1000, so they meet at x = 500.
const SidesCase SIDES_CASES[] = {
    {"boxes apart", {0, 0, 10, 10}, {20, 0, 30, 10}, 0, {}, 0},
    {"straight sides crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, 1, {5, 5}, 0},
    {"shared end corner", {0, 0, 10, 0}, {10, 0, 10, 10}, 1, {10, 0}, 0},
    {"parallel straight sides", {0, 0, 10, 10}, {0, 1, 10, 11}, 0, {}, 0},
    {"arc and straight", {0, 0, 1000, 1000, CW}, {0, 500, 2000, 500}, 1, {133.97, 500}, 0.01},
    {"straight and arc", {0, 500, 2000, 500}, {0, 0, 1000, 1000, CW}, 1, {133.97, 500}, 0.01},
    {"crossing beyond the straight side", {0, 0, 1000, 1000, CW}, {0, 500, 100, 500}, 0, {}, 0},
    {"vertical straight and arc",
     {500, 0, 500, 2000},
     {0, 0, 1000, 1000, CW},
     1,
     {500, 866.03},
     0.01},
    {"identical arcs", {0, 0, 1000, 1000, CW}, {0, 0, 1000, 1000, CW}, 1, {0, 0}, 0},
    {"same arc from the other end", {0, 0, 1000, 1000, CW}, {1000, 1000, 0, 0, CCW}, 1, {0, 0}, 0},
    {"two arcs crossing", {0, 0, 1000, 1000, CW}, {0, 1000, 1000, 0, CW}, 1, {500, 866.03}, 0.5},
    {"two arcs apart", {0, 0, 1000, 1000, CW}, {0, 600, 400, 1000, CW}, 0, {}, 0},
};

TEST(SideIntersections, StraightAndArcSides) {
    for (const SidesCase& c : SIDES_CASES) {
        SCOPED_TRACE(c.name);
        const Side& a = c.a;
        const Side& b = c.b;
        const Crossings r =
            side_intersections(a.x1, a.y1, a.x2, a.y2, a.style, b.x1, b.y1, b.x2, b.y2, b.style);
        ASSERT_EQ(r.count, c.count);
        if (c.count > 0) {
            EXPECT_NEAR(r.points[0].x, c.first.x, c.tolerance);
            EXPECT_NEAR(r.points[0].y, c.first.y, c.tolerance);
        }
    }
}

TEST(IntersectSegments, ResultCodes) {
    const auto x = intersect_segments(0, 0, 10, 10, 0, 10, 10, 0);
    EXPECT_EQ(x.kind, LinesCrossing::INSIDE);
    EXPECT_EQ(x.point, (PointD{5, 5}));
    EXPECT_EQ(intersect_segments(0, 0, 10, 10, 0, 1, 10, 11).kind, LinesCrossing::PARALLEL);
    // Segments that only touch at their ends are OUTSIDE here although the point is still given,
    // whereas side_intersections counts this same pair as one crossing.
    const auto ends = intersect_segments(0, 0, 10, 0, 10, 0, 10, 10);
    EXPECT_EQ(ends.kind, LinesCrossing::OUTSIDE);
    EXPECT_EQ(ends.point, (PointD{10, 0}));
}

// The larger root comes first, and an empty result means that there is no real solution. The
// ellipse has semi-axes 2 and 1, so x = 3 lies beyond it and the line y = 5 passes above it.
TEST(EllipseEquations, RootsAndMisses) {
    const auto roots = solve_quadratic(1, 0, -4);
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->first, 2);
    EXPECT_EQ(roots->second, -2);
    EXPECT_FALSE(solve_quadratic(1, 0, 4));
    const auto y = ellipse_y_at_x(2, 1, 0);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->first, 1);
    EXPECT_EQ(y->second, -1);
    EXPECT_FALSE(ellipse_y_at_x(2, 1, 3));
    const auto x = line_ellipse_intersections(2, 1, 0, 0);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->first, 2);
    EXPECT_FALSE(line_ellipse_intersections(2, 1, 5, 0));
}

} // namespace
