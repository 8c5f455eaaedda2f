/*
 * Checks where a route of two parts bends between two points, and how points and rectangles turn
 * by quarters. A clockwise quarter turn takes an offset (x, y) from the centre to (y, -x), and
 * angles such as 45 or 360 change nothing. Octant codes give an optional, empty outside -7 to 7.
 */
#include "foundation/geometry/Geometry.h"

#include <gtest/gtest.h>

namespace {

struct BendCase {
    Point from, to;
    BendMode mode;
    Point bend;
};

// For (100, 300) the diagonal part covers 100 on both axes, which leaves 200 along y: the bend is
// (0, 200) or (100, 100) by order. RIGHT_ANGLE takes the longer axis first. Where no bend is
// needed or the mode is unknown, the start comes back, as (5, 5) shows.
const BendCase BEND_CASES[] = {
    {{0, 0}, {100, 300}, BendMode::AXIS_FIRST, {0, 200}},
    {{0, 0}, {100, 300}, BendMode::DIAGONAL_FIRST, {100, 100}},
    {{0, 0}, {100, 300}, BendMode::RIGHT_ANGLE, {0, 300}},
    {{0, 0}, {100, 300}, BendMode::NONE, {0, 0}},
    {{0, 0}, {100, -300}, BendMode::AXIS_FIRST, {0, -200}},
    {{0, 0}, {300, -100}, BendMode::AXIS_FIRST, {200, 0}},
    {{0, 0}, {300, -100}, BendMode::DIAGONAL_FIRST, {100, -100}},
    {{0, 0}, {300, -100}, BendMode::RIGHT_ANGLE, {300, 0}},
    {{0, 0}, {-300, 100}, BendMode::AXIS_FIRST, {-200, 0}},
    {{0, 0}, {100, 100}, BendMode::AXIS_FIRST, {0, 0}},
    {{0, 0}, {100, 100}, BendMode::RIGHT_ANGLE, {0, 0}},
    {{5, 5}, {5, 300}, BendMode::AXIS_FIRST, {5, 5}},
    {{0, 0}, {100, 300}, static_cast<BendMode>(4), {0, 0}},
};

TEST(BendPoint45, EveryModeAndDirection) {
    for (const auto& c : BEND_CASES) {
        SCOPED_TRACE(testing::Message()
                     << c.to.x << "," << c.to.y << " mode " << static_cast<int>(c.mode));
        EXPECT_EQ(bend_point_45(c.from.x, c.from.y, c.to.x, c.to.y, c.mode), c.bend);
    }
}

TEST(RotatePoint90, QuarterTurnsClockwise) {
    const Point p{10, 0};
    EXPECT_EQ(rotate_point_90(p, 90, 0, 0), (Point{0, -10}));
    EXPECT_EQ(rotate_point_90(p, 180, 0, 0), (Point{-10, 0}));
    EXPECT_EQ(rotate_point_90(p, 270, 0, 0), (Point{0, 10}));
    EXPECT_EQ(rotate_point_90(p, 360, 0, 0), p);
    EXPECT_EQ(rotate_point_90(p, 45, 0, 0), p);
    EXPECT_EQ(rotate_point_90(p, 0, 0, 0), p);
    EXPECT_EQ(rotate_point_90({20, 10}, 90, 10, 10), (Point{10, 0}));
}

TEST(RotateRect90, StaysNormalised) {
    const Rect r{0, 10, 20, 0};
    // The turn sends (0, 10) to (10, 0) and (20, 0) to (0, -20), so left, top, right and bottom
    // must be picked anew from the turned corners.
    EXPECT_EQ(rotate_rect_90(r, 90, 0, 0), (Rect{0, 0, 10, -20}));
    EXPECT_EQ(rotate_rect_90(r, 180, 0, 0), (Rect{-20, 0, 0, -10}));
    EXPECT_EQ(rotate_rect_90(r, 270, 0, 0), (Rect{-10, 20, 0, 0}));
    EXPECT_EQ(rotate_rect_90(r, 0, 0, 0), r);
    EXPECT_EQ(rotate_rect_90(r, 90, 5, 5), (Rect{0, 10, 10, -10}));
}

TEST(RotateByOctant, TableAndInverse) {
    const Point p{3, 7};
    EXPECT_EQ(rotate_by_octant(0, p), p);
    EXPECT_EQ(rotate_by_octant(1, p), (Point{7, -3}));
    EXPECT_EQ(rotate_by_octant(4, p), (Point{-3, -7}));
    EXPECT_EQ(rotate_by_octant(6, p), (Point{-7, 3}));
    EXPECT_EQ(rotate_by_octant(-7, p), p);
    // A negative code undoes its positive one. The inner result may be dereferenced because k
    // stays in the accepted range.
    for (int k = -7; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rotate_by_octant(-k, *rotate_by_octant(k, p)), p);
    }
    EXPECT_FALSE(rotate_by_octant(8, p));
    EXPECT_FALSE(rotate_by_octant(-8, p));
}

} // namespace
