/*
 * Checks the distances from a point to a point, a line or a segment and between two segments, and
 * the test for a point close beside a segment. Tables of cases feed the coordinates in one number
 * at a time, and SCOPED_TRACE names the row that fails. Computed distances lose their fraction, so
 * the expected values are whole numbers compared exactly: the square root of 2 counts as 1.
 */
#include "foundation/geometry/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PointDistance, TruncatesToWholeNanometres) {
    EXPECT_EQ(point_distance(0, 0, 3, 4), 5);
    EXPECT_EQ(point_distance(0, 0, 1, 1), 1);
    // The ends lie 4000000000 apart, more than a signed 32-bit integer holds, so the difference
    // needs a wider type.
    EXPECT_EQ(point_distance(-2000000000, 0, 2000000000, 0), 4000000000.0);
}

struct PointSegmentCase {
    const char* name;
    Point p;
    Point a, b;
    double distance;
};

// The sloped segment lies on y = x + 10, so the origin is 10 / sqrt(2) = 7.07 away, cut to 7. From
// (30, 30) the foot falls past the end, and the distance to (10, 20) counts: sqrt(500) = 22.36,
// cut to 22.
const PointSegmentCase POINT_SEGMENT_CASES[] = {
    {"foot inside a sloped segment", {0, 0}, {-10, 0}, {10, 20}, 7},
    {"beyond a sloped segment's end", {30, 30}, {-10, 0}, {10, 20}, 22},
    {"above a horizontal segment", {5, -7}, {0, 0}, {10, 0}, 7},
    {"beside a vertical segment", {-3, 5}, {0, 10}, {0, 0}, 3},
    {"beyond a horizontal segment", {13, 4}, {0, 0}, {10, 0}, 5},
    {"zero-length segment", {3, 4}, {0, 0}, {0, 0}, 5},
};

TEST(PointSegmentDistance, FootOrNearestEnd) {
    for (const auto& c : POINT_SEGMENT_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(point_segment_distance(c.p.x, c.p.y, c.a.x, c.a.y, c.b.x, c.b.y), c.distance);
    }
}

TEST(PointLineDistance, SlopedAndVertical) {
    const LineDistance d = point_line_distance(0, 1, 0, 10);
    EXPECT_EQ(d.foot, (PointD{5, 5}));
    EXPECT_EQ(d.distance, 7);
    // With VERTICAL_SLOPE the first argument is the line's x instead of its intercept: 10 - 4 = 6.
    EXPECT_EQ(point_line_distance(4, VERTICAL_SLOPE, 10, 3).distance, 6);
}

struct SegmentCase {
    const char* name;
    Point a1, a2, b1, b2;
    bool meet;
    // The crossing if the segments meet, otherwise an end of either segment: (5, 3) itself, not
    // its foot (5, 0) on the other one.
    Point point;
    double distance;
};

const SegmentCase SEGMENT_CASES[] = {
    {"vertical through horizontal", {0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}, 0},
    {"parallel horizontals", {0, 0}, {10, 0}, {0, 10}, {10, 10}, false, {0, 0}, 10},
    {"sloped through horizontal", {0, -5}, {10, 5}, {0, 0}, {10, 0}, true, {5, 0}, 0},
    {"horizontal through sloped", {0, 0}, {10, 0}, {0, -5}, {10, 5}, true, {5, 0}, 0},
    {"two sloped crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}, 0},
    {"two sloped apart", {0, 0}, {10, 10}, {20, 0}, {30, -10}, false, {10, 10}, 14},
    {"the second's end is nearest", {0, 0}, {10, 0}, {20, 20}, {5, 3}, false, {5, 3}, 3},
    {"T at an end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, {10, 0}, 0},
};

TEST(SegmentSegmentDistance, MeetOrNearestEnd) {
    for (const auto& c : SEGMENT_CASES) {
        SCOPED_TRACE(c.name);
        const SegmentDistance d = segment_segment_distance(c.a1.x, c.a1.y, c.a2.x, c.a2.y, c.b1.x,
                                                           c.b1.y, c.b2.x, c.b2.y);
        EXPECT_EQ(d.meet, c.meet);
        EXPECT_EQ(d.point, c.point);
        EXPECT_EQ(d.distance, c.distance);
    }
}

struct NearCase {
    const char* name;
    Point a, b, p;
    double distance;
    bool near;
};

// Both limits are strict: a point exactly 2 away, or level with an end, is not near. (101, 10) is
// only about 0.1 from the extended line but lies past the end.
const NearCase NEAR_CASES[] = {
    {"beside a horizontal segment", {0, 0}, {10, 0}, {5, 1}, 2, true},
    {"at the end", {0, 0}, {10, 0}, {10, 0}, 2, false},
    {"too far", {0, 0}, {10, 0}, {5, 2}, 2, false},
    {"beside a vertical segment", {0, 0}, {0, 10}, {1, 5}, 2, true},
    {"zero length", {3, 3}, {3, 3}, {3, 3}, 2, false},
    {"beside a shallow segment", {0, 0}, {100, 10}, {50, 6}, 2, true},
    {"beyond a shallow segment", {0, 0}, {100, 10}, {101, 10}, 2, false},
    {"beside a steep segment", {0, 0}, {10, 100}, {4, 50}, 2, true},
};

TEST(PointNearSegment, StrictlyInsideAndCloser) {
    for (const auto& c : NEAR_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(point_near_segment(c.a.x, c.a.y, c.b.x, c.b.y, c.p.x, c.p.y, c.distance), c.near);
    }
}

} // namespace
