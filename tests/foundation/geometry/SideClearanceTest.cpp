#include "foundation/geometry/Clearance.h"

#include "foundation/geometry/ArcQuarters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr auto S = SideStyle::STRAIGHT;
constexpr auto CW = SideStyle::ARC_CW;

TEST(SideClearance, StraightSidesAtTheLimitOneUnderAndOutOfReach) {
    const Length limit = 254000;
    const auto at = [&](Length y) {
        return side_clearance(0, 0, 1000000, 0, S, 200000, 0, y, 1000000, y, S, 200000, limit);
    };
    // Reach is 100000 + 100000 + 254000.
    const SideClearance exact = at(454000);
    EXPECT_EQ(exact.clearance, 254000);
    EXPECT_EQ(exact.point, (Point{0, 0}));
    EXPECT_EQ(at(453999).clearance, 253999);
    const SideClearance beyond = at(454001);
    EXPECT_EQ(beyond.clearance, limit);
    EXPECT_FALSE(beyond.point);

    EXPECT_EQ(side_clearance(0, 0, 1000000, 0, S, 200000, 0, 1000000, 1000000, 1000000, S, 200000,
                             1000000)
                  .clearance,
              800000);
    // An arc style on an axis-parallel side is straight.
    EXPECT_EQ(
        side_clearance(0, 0, 1000000, 0, CW, 200000, 0, 454000, 1000000, 454000, S, 200000, limit)
            .clearance,
        254000);
}

TEST(SideClearance, CrossingSidesTouchAtTheCrossing) {
    const SideClearance straight =
        side_clearance(0, 0, 1000, 1000, S, 0, 0, 1000, 1000, 0, S, 0, 254000);
    EXPECT_EQ(straight.clearance, 0);
    EXPECT_EQ(straight.point, (Point{500, 500}));
    const SideClearance arc =
        side_clearance(0, 0, 1000000, 1000000, CW, 0, 0, 500000, 2000000, 500000, S, 0, 254000);
    EXPECT_EQ(arc.clearance, 0);
    EXPECT_EQ(arc.point, (Point{133974, 500000}));
}

// The quarter circle of radius 1 mm about (1 mm, 0) from (0, 0) to (1 mm, 1 mm).
constexpr Length R = 1000000;
constexpr double ANGLE = 3 * std::numbers::pi / 4; // the middle of that quarter

Point on_circle(double cx, double cy, double radius, double angle) {
    return {static_cast<Length>(std::lround(cx + radius * std::cos(angle))),
            static_cast<Length>(std::lround(cy + radius * std::sin(angle)))};
}

TEST(SideClearance, ArcToStraightSideNearItsMiddle) {
    // A straight side tangent to the circle of radius R + 300000, so the nearest points
    // lie inside both sides.
    const Point mid = on_circle(R, 0, R + 300000, ANGLE);
    const Point a{mid.x - 141421, mid.y - 141421};
    const Point b{mid.x + 141421, mid.y + 141421};
    const SideClearance c = side_clearance(0, 0, R, R, CW, 0, a.x, a.y, b.x, b.y, S, 0, R);
    EXPECT_NEAR(c.clearance, 300000, 3);
    // The straight side first: the point is still reported on the arc.
    const SideClearance swapped =
        side_clearance(a.x, a.y, b.x, b.y, S, 100000, 0, 0, R, R, CW, 100000, R);
    EXPECT_NEAR(swapped.clearance, 200000, 3);
    ASSERT_TRUE(swapped.point);
    EXPECT_NEAR(std::hypot(swapped.point->x - R, swapped.point->y), R, 2);
}

TEST(SideClearance, ArcToArc) {
    // A small quarter circle whose centre lies 1.5 mm from the big circle's centre, on the
    // big arc's middle direction: 0.3 mm of gap between the two arcs' middles.
    const Point c2 = on_circle(R, 0, 1500000, ANGLE);
    const Length r2 = 200000;
    const double gap = std::hypot(c2.x - R, c2.y) - R - r2;
    const SideClearance c =
        side_clearance(0, 0, R, R, CW, 0, c2.x + r2, c2.y, c2.x, c2.y - r2, CW, 0, R);
    EXPECT_NEAR(c.clearance, gap, 3);
}

TEST(SideClearance, ShortProbeAgainstALongArc) {
    // A 10 nm probe 1 mm outside a 50 mm quarter circle, off its sample points: the long arc
    // must be refined although the probe is fine from the start.
    const Length big = 50000000;
    const Point p = on_circle(big, 0, big + 1000000, ANGLE + 0.01);
    const SideClearance c =
        side_clearance(0, 0, big, big, CW, 0, p.x, p.y, p.x + 10, p.y + 10, S, 0, 2000000);
    EXPECT_NEAR(c.clearance, 1000000, 5);
}

// A short probe 0.2 mm out along the normal at the middle of the quarter, in every quarter
// and sense, and with either side first; then a second quarter about the same centre.
TEST(SideClearance, ArcSidesInEveryQuarter) {
    std::optional<Length> concentric_first;
    for (const ArcQuarter& q : ARC_QUARTERS) {
        SCOPED_TRACE(q.name);
        const PointD mid = ArcMiddle(q);
        const double a = 1000000.0, b = 500000.0;
        double nx = (mid.x - q.centre.x) / (a * a), ny = (mid.y - q.centre.y) / (b * b);
        const double n = std::hypot(nx, ny);
        nx /= n;
        ny /= n;
        const PointD p{mid.x + 200000 * nx, mid.y + 200000 * ny};
        const Point p1{static_cast<Length>(std::lround(p.x - 10 * ny)),
                       static_cast<Length>(std::lround(p.y + 10 * nx))};
        const Point p2{static_cast<Length>(std::lround(p.x + 10 * ny)),
                       static_cast<Length>(std::lround(p.y - 10 * nx))};
        const SideClearance arc_first =
            side_clearance(0, 0, q.p2.x, q.p2.y, q.style, 0, p1.x, p1.y, p2.x, p2.y, S, 0, R);
        EXPECT_NEAR(arc_first.clearance, 200000, 5);
        const SideClearance straight_first =
            side_clearance(p1.x, p1.y, p2.x, p2.y, S, 0, 0, 0, q.p2.x, q.p2.y, q.style, 0, R);
        EXPECT_NEAR(straight_first.clearance, 200000, 5);
        ASSERT_TRUE(straight_first.point);
        EXPECT_NEAR(straight_first.point->x, mid.x, 2600);
        EXPECT_NEAR(straight_first.point->y, mid.y, 2600);

        // The quarter of 1.3 mm by 0.8 mm about the same centre: the same gap everywhere.
        const Point c1 = ScaledAboutCentre(q, {0, 0}, 1.3, 1.6);
        const Point c2 = ScaledAboutCentre(q, q.p2, 1.3, 1.6);
        const Length gap =
            side_clearance(0, 0, q.p2.x, q.p2.y, q.style, 0, c1.x, c1.y, c2.x, c2.y, q.style, 0, R)
                .clearance;
        EXPECT_GT(gap, 250000);
        EXPECT_LE(gap, 300000); // the gap at the quarter's ends
        if (!concentric_first)
            concentric_first = gap;
        EXPECT_NEAR(gap, *concentric_first, 30);
    }
}

} // namespace
