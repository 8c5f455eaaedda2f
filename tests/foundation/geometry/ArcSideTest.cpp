/*
 * Checks the geometry of arc sides: a side between two corners that is a quarter of an
 * axis-parallel ellipse. The main test runs through the table of quarters and turning senses and
 * compares centre, sweep, points along the arc and the clockwise description with one another. The
 * other tests pin a unit quarter and the sides that count as straight whatever their style says.
 */
#include "foundation/geometry/ArcSide.h"

#include "foundation/geometry/ArcQuarters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

TEST(ArcSide, EveryQuarterHasItsCentreSweepAndTurningSense) {
    for (const ArcQuarter& c : ARC_QUARTERS) {
        SCOPED_TRACE(c.name);
        const Point p2 = c.p2;
        ASSERT_TRUE(is_arc_side(0, 0, p2.x, p2.y, c.style));
        EXPECT_EQ(arc_side_centre(0, 0, p2.x, p2.y, c.style), c.centre);

        const auto sweep = arc_side_sweep(0, 0, p2.x, p2.y, c.style);
        ASSERT_TRUE(sweep);
        EXPECT_DOUBLE_EQ(sweep->start, c.sweep_start);
        // A clockwise quarter lowers the angle by PI / 2. "NE cw" has its centre at (1000000, 0)
        // and goes from PI, which is (0, 0), to PI / 2, which is (1000000, 500000).
        const double turn = c.style == SideStyle::ARC_CW ? -PI / 2 : PI / 2;
        EXPECT_DOUBLE_EQ(sweep->end, c.sweep_start + turn);
        // Exact comparison: the first and last steps must give the corners themselves, so that
        // neighbouring sides join without a gap.
        EXPECT_EQ(ellipse_arc_step_point(*sweep, 0, 18), (PointD{0, 0}));
        EXPECT_EQ(ellipse_arc_step_point(*sweep, 18, 18), (PointD{double(p2.x), double(p2.y)}));

        // The middle of the arc lies in the side's box, on the ellipse, turned the right way.
        const PointD mid = ellipse_arc_step_point(*sweep, 1, 2);
        EXPECT_GT(std::abs(mid.x), 0);
        EXPECT_LT(std::abs(mid.x), 1000000);
        EXPECT_GT(std::abs(mid.y), 0);
        EXPECT_LT(std::abs(mid.y), 500000);
        // Dividing by the semi-axes maps the ellipse to the unit circle, where the squares must
        // add up to 1.
        const double ux = (mid.x - c.centre.x) / 1000000;
        const double uy = (mid.y - c.centre.y) / 500000;
        EXPECT_NEAR(ux * ux + uy * uy, 1.0, 1e-12);
        // Cross product of the radius to the start and the radius to the middle, negative for a
        // clockwise turn. For "NE cw" it is -1000000 * 353553.
        const double cross =
            (0.0 - c.centre.x) * (mid.y - c.centre.y) - (0.0 - c.centre.y) * (mid.x - c.centre.x);
        EXPECT_EQ(cross < 0, c.style == SideStyle::ARC_CW);

        // The clockwise description starts at the start corner of a clockwise side and at
        // the end corner of a counter-clockwise one.
        const auto cw = side_to_ellipse_arc(0, 0, p2.x, p2.y, c.style);
        ASSERT_TRUE(cw);
        EXPECT_DOUBLE_EQ(cw->end, cw->start - PI / 2);
        // Within this range each of the four quarter-turn angles has just one value: -PI / 2 is
        // used and 3 * PI / 2 is not.
        EXPECT_GE(cw->start, -PI / 2);
        EXPECT_LE(cw->start, PI);
        const PointD first = ellipse_arc_step_point(*cw, 0, 4);
        const PointD expected_first =
            c.style == SideStyle::ARC_CW ? PointD{0, 0} : PointD{double(p2.x), double(p2.y)};
        EXPECT_EQ(first, expected_first);
    }
}

TEST(ArcSide, UnitQuarterOfTheDefinition) {
    const auto arc = side_to_ellipse_arc(0, 0, 1, 1, SideStyle::ARC_CW);
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->xc, 1);
    EXPECT_EQ(arc->yc, 0);
    EXPECT_DOUBLE_EQ(arc->start, PI);
    EXPECT_DOUBLE_EQ(arc->end, PI / 2);
}

// A horizontal or vertical side has a box without height or width, so no ellipse fits it: it
// counts as straight and the optional results are empty. An unknown style number such as 7 also
// becomes straight.
TEST(ArcSide, AxisParallelAndStraightSidesAreNoArcs) {
    EXPECT_FALSE(is_arc_side(0, 0, 1000, 0, SideStyle::ARC_CW));
    EXPECT_FALSE(is_arc_side(0, 0, 0, 1000, SideStyle::ARC_CCW));
    EXPECT_FALSE(is_arc_side(0, 0, 1000, 1000, SideStyle::STRAIGHT));
    EXPECT_EQ(effective_side_style(0, 0, 1000, 0, SideStyle::ARC_CW), SideStyle::STRAIGHT);
    EXPECT_FALSE(arc_side_centre(0, 0, 0, 1000, SideStyle::ARC_CW));
    EXPECT_FALSE(side_to_ellipse_arc(0, 0, 1000, 0, SideStyle::ARC_CCW));
    EXPECT_EQ(side_style_from_int(2), SideStyle::ARC_CCW);
    EXPECT_EQ(side_style_from_int(7), SideStyle::STRAIGHT);
}

} // namespace
