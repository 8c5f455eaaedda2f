// Grid and direction snapping of a drag's pointer.

#include "ui/Snapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Length MAX = std::numeric_limits<Length>::max();
constexpr Length MIN = std::numeric_limits<Length>::min();

TEST(SnappingTest, GridRoundingTakesHalvesAwayFromZeroAndStaysInRange) {
    struct Case {
        Length x;
        double grid;
        Length expected;
    };
    const Case cases[] = {
        {5, 10, 10},
        {-5, 10, -10},
        {4, 10, 0},
        {-4, 10, 0},
        {15, 10, 20},
        {-15, 10, -20},
        {1270000, 1270000, 1270000},
        {84000, 84666.6666666582, 84667},
        // Past the coordinate range the grid point steps back inside it.
        {2147483000, 1270000, 2146300000},
        {MIN, 1270000, -2146300000},
        // A grid read from a damaged file: nothing is rounded.
        {7, 0, 7},
        {7, -10, 7},
        {7, std::nan(""), 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToGrid(c.x, c.grid), c.expected) << c.x << " on " << c.grid;
}

TEST(SnappingTest, DirectionsFromAReferenceOnTheGrid) {
    struct Case {
        Point p;
        Point ref;
        int snap_angle;
        Point expected;
    };
    const Case cases[] = {
        {{87, 50}, {0, 0}, 45, {70, 70}},       // 30 degrees: the diagonal, both offsets D
        {{94, 34}, {0, 0}, 45, {100, 0}},       // 20 degrees: horizontal, length L
        {{100, -17}, {0, 0}, 45, {100, 0}},     // just below the x axis
        {{-60, -65}, {10, 10}, 45, {-60, -60}}, // the third quadrant's diagonal
        {{30, 80}, {0, 0}, 90, {0, 90}},        {{-80, 30}, {0, 0}, 90, {-90, 0}},
        {{90, 52}, {3, 0}, 45, {90, 52}}, // a reference off the grid: left as it is
    };
    for (const Case& c : cases) {
        const Point got = SnapToAngleOnGrid(c.p, c.ref, 10, c.snap_angle);
        EXPECT_EQ(got, c.expected) << c.p.x << "," << c.p.y << " -> " << got.x << "," << got.y;
    }
}

TEST(SnappingTest, CtrlProjectsOntoTheNearestDirectionAndAGridLine) {
    struct Case {
        Point p;
        int snap_angle;
        Point expected;
    };
    // The reference lies off the grid, which the projection allows.
    const Point ref{3, 7};
    const Case cases[] = {
        {{52, 9}, 45, {50, 7}},   // along +x to the nearest multiple
        {{55, 7}, 45, {50, 7}},   // an exact half rounds down
        {{-40, 7}, 45, {-40, 7}}, // along -x
        {{3, -36}, 45, {3, -40}}, // along -y
        {{40, 45}, 45, {40, 44}}, // the diagonal crosses the x line 40 nearest
        {{52, 9}, 90, {50, 7}},
    };
    for (const Case& c : cases) {
        const Point got = ProjectOntoDirection(c.p, ref, 10, c.snap_angle);
        EXPECT_EQ(got, c.expected) << c.p.x << "," << c.p.y << " -> " << got.x << "," << got.y;
    }
}

TEST(SnappingTest, ProjectionNearTheEndOfTheRangeDoesNotOverflow) {
    // A shift of the whole plane by about 2^31 once made these wrap around.
    const Point got = ProjectOntoDirection({2147483000, 100}, {2147480000, 0}, 1270000, 90);
    EXPECT_EQ(got, (Point{2146300000, 0}));
    const Point low = ProjectOntoDirection({MIN, -100}, {-2147480000, 0}, 1270000, 90);
    EXPECT_EQ(low, (Point{-2146300000, 0}));
    const Point diagonal =
        ProjectOntoDirection({MAX, MAX}, {MAX - 5000000, MAX - 5000000}, 254000, 45);
    EXPECT_LE(diagonal.x, MAX);
    EXPECT_GT(diagonal.x, MAX - 5000000);
    EXPECT_EQ(diagonal.x, diagonal.y);
}

TEST(SnappingTest, ProjectionStepIsTheNearestDivisorOfNinety) {
    const std::pair<int, int> cases[] = {{45, 45}, {90, 90}, {40, 45}, {7, 6}, {4, 3}, {0, 1}};
    for (const auto& [angle, step] : cases)
        EXPECT_EQ(ProjectionAngleStep(angle), step) << angle;
}

TEST(SnappingTest, BendFollowsTheKeysHeldWhileRouting) {
    struct Case {
        bool ctrl;
        bool shift;
        int snap_angle;
        int current;
        int inflection;
        bool project;
    };
    const Case cases[] = {
        {true, false, 45, 1, 0, true},   {true, true, 90, 3, 0, true},
        {false, false, 45, 0, 1, false}, {false, true, 45, 1, 2, false},
        {false, true, 90, 1, 3, false},  {false, false, 0, 2, 2, false},
    };
    for (const Case& c : cases) {
        const BendChoice bend = RoutingBend(c.ctrl, c.shift, c.snap_angle, c.current);
        EXPECT_EQ(bend.inflection_mode, c.inflection);
        EXPECT_EQ(bend.ctrl_angle_snap, c.project);
    }
}

TEST(SnappingTest, SnapPointChoosesTheRuleOfTheRequest) {
    struct Case {
        SnapRequest request;
        Point expected;
    };
    const Case cases[] = {
        // Grid only: the mode snaps no directions, or no snap angle is set.
        {{{87, 52}, 10, false, {0, 0}, 45, false}, {90, 50}},
        {{{87, 52}, 10, true, {0, 0}, 0, false}, {90, 50}},
        // Directions, then the grid.
        {{{87, 50}, 10, true, {0, 0}, 45, false}, {70, 70}},
        // Off-grid reference: only the grid.
        {{{90, 52}, 10, true, {3, 0}, 45, false}, {90, 50}},
        // Ctrl: projected, and no grid rounding afterwards.
        {{{52, 9}, 10, true, {3, 7}, 45, true}, {50, 7}},
        // At the reference itself nothing but the grid applies.
        {{{3, 7}, 10, true, {3, 7}, 45, true}, {0, 10}},
        // A grid of 0 or less: not snapped at all.
        {{{87, 52}, 0, true, {0, 0}, 45, true}, {87, 52}},
        {{{87, 52}, -254000, false, {0, 0}, 45, false}, {87, 52}},
    };
    for (const Case& c : cases) {
        const Point got = SnapPoint(c.request);
        EXPECT_EQ(got, c.expected)
            << c.request.point.x << "," << c.request.point.y << " -> " << got.x << "," << got.y;
    }
    EXPECT_FALSE(AngleSnapApplies({{3, 7}, 10, true, {3, 7}, 45, true}));
    EXPECT_TRUE(AngleSnapApplies({{3, 8}, 10, true, {3, 7}, 45, true}));
}

} // namespace
