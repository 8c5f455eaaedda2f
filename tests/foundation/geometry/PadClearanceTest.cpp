/*
 * Checks the clearance from a trace to a pad and between two pads, the test for a point inside a
 * pad, and the split of an outline into primitives. One table of shapes centred on the origin,
 * each with its reach up and to the right, drives several tests. They put an obstacle at that
 * reach plus half the obstacle's width plus LIMIT, where the answer must be exact, and then one
 * unit nearer. Touching or overlapping copper gives 0, and a pad without copper gives
 * UNLIMITED_CLEARANCE.
 */
#include "foundation/geometry/Clearance.h"

#include <gtest/gtest.h>

namespace {

constexpr Length LIMIT = 254000;
constexpr Length TRACE = 200000; // trace width

// At angle 0 the width w runs vertically and the length l horizontally: 1000000 by 3000000 reaches
// 500000 up and 1500000 to the right. Round, square and octagonal pads need w alone.
PadGeometry pad_at_origin(PadShape shape, Length w, Length l = 0, Length r = 0, int angle = 0) {
    return {shape, 0, 0, w, l, r, angle};
}

struct ShapeCase {
    const char* name;
    PadGeometry pad;
    // Both extents are those of the pad after its turn, so the rows at 90 and 270 swap them.
    Length top;   // extent above the centre
    Length right; // extent right of the centre
};

// Every shape; rectangles also turned, an oval also standing.
const ShapeCase SHAPES[] = {
    {"round", pad_at_origin(PadShape::ROUND, 1000000), 500000, 500000},
    {"square", pad_at_origin(PadShape::SQUARE, 1000000), 500000, 500000},
    {"rectangle", pad_at_origin(PadShape::RECT, 1000000, 3000000), 500000, 1500000},
    {"rectangle at 90", pad_at_origin(PadShape::RECT, 1000000, 3000000, 0, 90), 1500000, 500000},
    {"rectangle at 270", pad_at_origin(PadShape::RECT, 1000000, 3000000, 0, 270), 1500000, 500000},
    {"rectangle at 45 as at 0", pad_at_origin(PadShape::RECT, 1000000, 3000000, 0, 45), 500000,
     1500000},
    {"rounded rectangle", pad_at_origin(PadShape::RRECT, 1000000, 3000000, 200000), 500000,
     1500000},
    {"oval", pad_at_origin(PadShape::OVAL, 1000000, 3000000), 500000, 1500000},
    {"standing oval", pad_at_origin(PadShape::OVAL, 3000000, 1000000), 1500000, 500000},
    {"octagon", pad_at_origin(PadShape::OCTAGON, 1000000), 500000, 500000},
};

TEST(SegmentPadClearance, EveryShapeAtTheLimitAndOneNanometreUnder) {
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        // For the round pad this is 500000 + 100000 + 254000 = 854000. The trace runs far past the
        // pad on both sides, so its ends play no part.
        const Length y = c.top + TRACE / 2 + LIMIT; // a horizontal trace above the pad
        EXPECT_EQ(segment_pad_clearance(-5000000, y, 5000000, y, TRACE, c.pad), LIMIT);
        EXPECT_EQ(segment_pad_clearance(-5000000, y - 1, 5000000, y - 1, TRACE, c.pad), LIMIT - 1);
        const Length x = c.right + TRACE / 2 + LIMIT; // a vertical trace right of it
        EXPECT_EQ(segment_pad_clearance(x, -5000000, x, 5000000, TRACE, c.pad), LIMIT);
        EXPECT_EQ(segment_pad_clearance(x - 1, -5000000, x - 1, 5000000, TRACE, c.pad), LIMIT - 1);
    }
}

// The distance to the outline is not enough here: in the square the short trace is 499000 from the
// nearest edge, yet the answer must be 0. The other two traces reach the pad by an end and by
// crossing its outline.
TEST(SegmentPadClearance, TraceInsideOrAcrossThePadTouchesIt) {
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        // A short trace wholly inside, far from every edge.
        EXPECT_EQ(segment_pad_clearance(-1000, 0, 1000, 0, 0, c.pad), 0);
        // A trace ending inside.
        EXPECT_EQ(segment_pad_clearance(0, 0, 0, 9000000, TRACE, c.pad), 0);
        // A trace crossing the pad with both ends outside.
        EXPECT_EQ(segment_pad_clearance(-9000000, 0, 9000000, 0, TRACE, c.pad), 0);
    }
}

TEST(SegmentPadClearance, OctagonCornerIsInside) {
    // Inside the octagon beyond its inscribed circle, away from the lines to its vertices.
    const PadGeometry octagon = pad_at_origin(PadShape::OCTAGON, 1000000);
    // The point is about 518900 from the centre, beyond the inscribed radius of 500000, but still
    // 3000 short of the right-hand side.
    EXPECT_EQ(segment_pad_clearance(497000, 149000, 497010, 149000, 0, octagon), 0);
    EXPECT_TRUE(pad_contains_point(octagon, 497000, 149000));
    // The slanted side lies on x + y = 707107, so a sum of 720000 is outside although the point is
    // within the bounding square.
    EXPECT_FALSE(pad_contains_point(octagon, 360000, 360000));
}

TEST(SegmentPadClearance, NoCopperHasUnlimitedClearance) {
    EXPECT_EQ(segment_pad_clearance(0, 0, 10, 0, TRACE, pad_at_origin(PadShape::NONE, 1000000)),
              UNLIMITED_CLEARANCE);
}

TEST(PadPadClearance, EveryShapeAgainstAHoleAtTheLimitAndOneNanometreUnder) {
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        const Length radius = 100000;
        const Length y = c.top + radius + LIMIT;
        const PadGeometry hole{PadShape::ROUND, 0, y, 2 * radius};
        EXPECT_EQ(pad_pad_clearance(c.pad, hole), LIMIT);
        // The order of the two pads must not change the result.
        EXPECT_EQ(pad_pad_clearance(hole, c.pad), LIMIT);
        const PadGeometry nearer{PadShape::ROUND, 0, y - 1, 2 * radius};
        EXPECT_EQ(pad_pad_clearance(c.pad, nearer), LIMIT - 1);
    }
}

TEST(PadPadClearance, PadWhollyInsideAnotherTouchesIt) {
    // Both small pads span 0 to 200000 across and -50000 to 150000 up, well within every shape in
    // the table. They sit off the centre so that the pads do not share one.
    const PadGeometry small_round{PadShape::ROUND, 100000, 50000, 200000};
    const PadGeometry small_square{PadShape::SQUARE, 100000, 50000, 200000};
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pad_pad_clearance(c.pad, small_round), 0);
        EXPECT_EQ(pad_pad_clearance(small_square, c.pad), 0);
    }
    // Overlapping, neither inside the other.
    const PadGeometry a{PadShape::SQUARE, 0, 0, 1000000};
    // This square starts at 400000 on both axes, so the two share a corner area 100000 wide while
    // neither centre lies in the other square.
    const PadGeometry b{PadShape::SQUARE, 900000, 900000, 1000000};
    EXPECT_EQ(pad_pad_clearance(a, b), 0);
}

TEST(PadPadClearance, RoundPadsAndNoCopper) {
    const PadGeometry a{PadShape::ROUND, 0, 0, 1000000};
    const PadGeometry b{PadShape::ROUND, 2000000, 0, 1000000};
    // The centres are 2000000 apart, less a radius of 500000 for each pad.
    EXPECT_EQ(pad_pad_clearance(a, b), 1000000);
    EXPECT_EQ(pad_pad_clearance(a, pad_at_origin(PadShape::NONE, 1000000)), UNLIMITED_CLEARANCE);
    EXPECT_EQ(pad_pad_clearance(pad_at_origin(PadShape::NONE, 1000000), a), UNLIMITED_CLEARANCE);
}

TEST(PadOutlinePrimitives, RoundedRectangle) {
    // Half the length is 1500000 and half the width 500000. Less the radius of 200000, the
    // straight edges end at 1300000 and 300000, which are also the coordinates of the corner
    // circles' centres.
    const PadPrimitives p =
        pad_outline_primitives({PadShape::RRECT, 0, 0, 1000000, 3000000, 200000});
    ASSERT_EQ(p.edges.size(), 4u);
    // Top, bottom, left, right, each shortened by the corner radius.
    EXPECT_EQ(p.edges[0].start, (Point{-1300000, 500000}));
    EXPECT_EQ(p.edges[1].start, (Point{-1300000, -500000}));
    EXPECT_EQ(p.edges[1].end, (Point{1300000, -500000}));
    EXPECT_EQ(p.edges[2].start, (Point{-1500000, -300000}));
    ASSERT_EQ(p.circles.size(), 4u);
    EXPECT_EQ(p.circles[0].centre, (Point{-1300000, -300000}));
    EXPECT_EQ(p.circles[0].radius, 200000);
    ASSERT_EQ(p.rectangles.size(), 2u);
    // A Rect lists left, top, right, bottom. The two bands overlap in the middle and leave out
    // just the four corners, which the circles fill.
    EXPECT_EQ(p.rectangles[0], (Rect{-1500000, 300000, 1500000, -300000}));
    EXPECT_EQ(p.rectangles[1], (Rect{-1300000, 500000, 1300000, -500000}));
}

} // namespace
