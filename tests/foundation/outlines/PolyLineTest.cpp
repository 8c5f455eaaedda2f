// Corners, contours, editing rules, extents and the inside test of outlines, without drawing.

#include "foundation/geometry/ArcQuarters.h"
#include "foundation/outlines/OutlineBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Square(x, y, size) lists the lower left corner first, then goes counter-clockwise, so OUTER is
// (0, 0), (1000, 0), (1000, 1000), (0, 1000).
const TestContour OUTER = Square(0, 0, 1000);
// HOLE runs the same way round as OUTER, so the tests below expect a hole to be recognised without
// reversed corner order.
const TestContour HOLE = Square(400, 400, 200);
const TestContour OPEN3 = {{{0, 0}, {1000, 500}, {2000, 0}}};

// One outline and the answers expected from it. Only the last contour may stay open, through
// close_last. An open contour has one side fewer than it has corners.
struct ContourCase {
    std::string name;
    std::vector<TestContour> contours;
    bool close_last;
    int corners, sides, contour_count;
    bool closed;
    // Both ends are inclusive, and corner indices run on across contours: a square followed by a
    // hole gives {0, 3} and {4, 7}.
    std::vector<std::pair<int, int>> ranges; ///< first and last corner of each contour
    friend void PrintTo(const ContourCase& c, std::ostream* os) { *os << c.name; }
};

class ContourQueries : public testing::TestWithParam<ContourCase> {};

TEST_P(ContourQueries, CornersSidesAndContours) {
    const ContourCase& c = GetParam();
    CPolyLine poly;
    BuildOutline(poly, c.contours, c.close_last);
    EXPECT_EQ(poly.CountCorners(), c.corners);
    EXPECT_EQ(poly.CountSides(), c.sides);
    EXPECT_EQ(poly.CountContours(), c.contour_count);
    EXPECT_EQ(poly.IsClosed(), c.closed);
    for (int k = 0; k < static_cast<int>(c.ranges.size()); ++k) {
        const auto [first, last] = c.ranges[k];
        EXPECT_EQ(poly.GetContourFirstCorner(k), first) << "contour " << k;
        EXPECT_EQ(poly.GetContourLastCorner(k), last) << "contour " << k;
        EXPECT_EQ(poly.CountContourCorners(k), last - first + 1);
        // This also holds for an open contour: its last corner still answers with the first one,
        // although CountSides does not count a side there.
        for (int i = first; i <= last; ++i) {
            EXPECT_EQ(poly.FindContourOfCorner(i), k) << "corner " << i;
            // The last corner of a contour leads back to its first corner.
            EXPECT_EQ(poly.GetSideEndCorner(i), i == last ? first : i + 1) << "corner " << i;
        }
    }
    // Contours that do not exist answer 0.
    const int beyond = c.contour_count + 1;
    // 0 is also the index of a real corner, so a caller cannot tell a missing contour from the
    // result and has to check the contour index first.
    EXPECT_EQ(poly.GetContourFirstCorner(beyond), 0);
    EXPECT_EQ(poly.GetContourLastCorner(beyond), 0);
    EXPECT_EQ(poly.GetContourLastCorner(-1), 0);
}

// In closed_then_open the square gives 4 corners and 4 sides and the open contour 3 corners and 2
// sides, hence 7 and 6. The outline counts as not closed because its last contour is open.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ContourQueries,
    testing::Values(
        ContourCase{"square", {OUTER}, true, 4, 4, 1, true, {{0, 3}}},
        ContourCase{"square_with_hole", {OUTER, HOLE}, true, 8, 8, 2, true, {{0, 3}, {4, 7}}},
        ContourCase{"open", {OPEN3}, false, 3, 2, 1, false, {{0, 2}}},
        ContourCase{"closed_then_open", {OUTER, OPEN3}, false, 7, 6, 2, false, {{0, 3}, {4, 6}}}),
    [](const auto& info) { return info.param.name; });

TEST(PolyLine, EmptyOutline) {
    CPolyLine poly;
    EXPECT_EQ(poly.CountCorners(), 0);
    EXPECT_EQ(poly.CountContours(), 0);
    EXPECT_EQ(poly.CountSides(), 0);
    EXPECT_FALSE(poly.IsClosed());
    EXPECT_FALSE(poly.ContainsPoint(0, 0));
    // Rect lists left, top, right, bottom. The empty extent is inside out, with left and bottom at
    // the maximum and top and right at the minimum, so the first corner merged by minimum and
    // maximum replaces all four values.
    const Rect empty{std::numeric_limits<Length>::max(), std::numeric_limits<Length>::min(),
                     std::numeric_limits<Length>::min(), std::numeric_limits<Length>::max()};
    EXPECT_EQ(poly.GetCornerExtent(), empty);
    EXPECT_EQ(poly.GetExtent(), empty);
}

TEST(PolyLine, IndicesOutOfRangeThrow) {
    CPolyLine poly;
    // An outline without corners has no last corner to mark as the contour's end, so closing it
    // throws.
    EXPECT_THROW(poly.CloseContour(), std::out_of_range);
    BuildOutline(poly, {OUTER, HOLE});
    const int n = poly.CountCorners();
    EXPECT_THROW(poly.GetCornerX(-1), std::out_of_range);
    EXPECT_THROW(poly.GetCornerY(n), std::out_of_range);
    EXPECT_THROW(poly.IsContourEnd(n), std::out_of_range);
    EXPECT_THROW(poly.GetSideStyle(n), std::out_of_range);
    EXPECT_THROW(poly.SetCornerX(n, 0), std::out_of_range);
    EXPECT_THROW(poly.SetCornerY(-1, 0), std::out_of_range);
    EXPECT_THROW(poly.SetCornerUtility(n, 1), std::out_of_range);
    EXPECT_THROW(poly.MoveCorner(n, 0, 0), std::out_of_range);
    EXPECT_THROW(poly.DeleteCorner(n), std::out_of_range);
    // n is the place just after the last corner, so the index tested here is n + 1, while the
    // calls that need an existing corner are tested with n.
    EXPECT_THROW(poly.InsertCorner(n + 1, 0, 0), std::out_of_range);
    EXPECT_THROW(poly.SetSideStyle(n, SideStyle::ARC_CW), std::out_of_range);
    EXPECT_THROW(poly.FindContourOfCorner(n), std::out_of_range);
    // Contours 0 and 1 exist, so 2 is the first bad index. These two calls throw, whereas
    // GetContourFirstCorner and GetContourLastCorner answer 0 for a missing contour.
    EXPECT_THROW(poly.DeleteContour(2), std::out_of_range);
    EXPECT_THROW(poly.GetContourExtent(2), std::out_of_range);
    // The rejected edits must leave all 8 corners in place.
    EXPECT_EQ(poly.CountCorners(), n);
}

// A quarter disc: the arc side from (1000, 0) to (0, 1000) turns about (0, 0) when
// counter-clockwise and about (1000, 1000) when clockwise.
const TestContour SECTOR_CCW = {{{0, 0}, {1000, 0}, {0, 1000}},
                                {SideStyle::STRAIGHT, SideStyle::ARC_CCW}};
// Style k belongs to the side that starts at corner k, so the arc is side 1. Its middle lies near
// (293, 293), at 1000 from the centre (1000, 1000).
const TestContour SECTOR_CW = {{{0, 0}, {1000, 0}, {0, 1000}},
                               {SideStyle::STRAIGHT, SideStyle::ARC_CW}};
// The sectors' corners with straight sides only, so that a point between the chord and an arc
// shows whether the arc is taken into account.
const TestContour TRIANGLE = {{{0, 0}, {1000, 0}, {0, 1000}}};

struct InsideCase {
    std::string name;
    std::vector<TestContour> contours;
    Point p;
    bool inside;
    friend void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }
};

class Inside : public testing::TestWithParam<InsideCase> {};

TEST_P(Inside, ContainsPoint) {
    const InsideCase& c = GetParam();
    CPolyLine poly;
    BuildOutline(poly, c.contours);
    EXPECT_EQ(poly.ContainsPoint(c.p.x, c.p.y), c.inside);
}

// The point (600, 600) is beyond the chord x + y = 1000 but about 849 from (0, 0), so only the
// counter-clockwise arc of radius 1000 takes it in; (750, 750) is about 1061 away and stays out.
// For the clockwise arc, (300, 300) is about 990 from (1000, 1000), inside the bite, while (100,
// 100) is about 1273 away and remains in the outline. The square's corner (0, 0) counts as
// outside.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Inside,
    testing::Values(InsideCase{"square_centre", {OUTER}, {500, 500}, true},
                    InsideCase{"square_right_of", {OUTER}, {1500, 500}, false},
                    InsideCase{"square_corner", {OUTER}, {0, 0}, false},
                    InsideCase{"in_hole", {OUTER, HOLE}, {500, 500}, false},
                    InsideCase{"beside_hole", {OUTER, HOLE}, {200, 200}, true},
                    InsideCase{"straight_side_cuts_off", {TRIANGLE}, {600, 600}, false},
                    InsideCase{"ccw_arc_bulges_out", {SECTOR_CCW}, {600, 600}, true},
                    InsideCase{"ccw_arc_ends", {SECTOR_CCW}, {750, 750}, false},
                    InsideCase{"cw_arc_bites_in", {SECTOR_CW}, {300, 300}, false},
                    InsideCase{"cw_arc_keeps_corner", {SECTOR_CW}, {100, 100}, true},
                    InsideCase{"open_outline_closes_for_test", {OPEN3}, {1000, 200}, true}),
    [](const auto& info) { return info.param.name; });

// The sector between an arc side and its centre, in every quarter and sense: just inside
// the middle of the arc is inside, just outside is not.
TEST(PolyLine, ArcSectorsInEveryQuarter) {
    for (const ArcQuarter& q : ARC_QUARTERS) {
        SCOPED_TRACE(q.name);
        CPolyLine poly;
        // The corners are the centre, the arc's start at (0, 0) and its end p2. Side 1 is
        // therefore the arc, and the two straight sides are radii that close the sector.
        BuildOutline(poly, {TestContour{{q.centre, {0, 0}, q.p2},
                                        {SideStyle::STRAIGHT, q.style, SideStyle::STRAIGHT}}});
        const PointD mid = ArcMiddle(q);
        const double dx = mid.x - q.centre.x, dy = mid.y - q.centre.y;
        const double n = std::hypot(dx, dy);
        // Walks from the arc's middle along the line from the centre: a negative distance goes
        // towards the centre, a positive one away from it. The result is rounded to whole units.
        const auto at = [&](double along) {
            return Point{static_cast<Length>(std::lround(mid.x + along * dx / n)),
                         static_cast<Length>(std::lround(mid.y + along * dy / n))};
        };
        // A distance of 1000 dwarfs the rounding to whole units. The radius has to be larger than
        // that, or the inner point would reach or pass the centre.
        const Point in = at(-1000), out = at(1000);
        EXPECT_TRUE(poly.ContainsPoint(in.x, in.y));
        EXPECT_FALSE(poly.ContainsPoint(out.x, out.y));
    }
}

TEST(PolyLine, ContourContainsPointLooksAtOneContour) {
    CPolyLine poly;
    BuildOutline(poly, {OUTER, HOLE});
    // The point (500, 500) lies in both contours and each one reports it by itself. ContainsPoint,
    // which weighs all contours together, answers false for the same point because it is in the
    // hole.
    EXPECT_TRUE(poly.ContourContainsPoint(1, 500, 500));
    EXPECT_TRUE(poly.ContourContainsPoint(0, 500, 500));
    EXPECT_FALSE(poly.ContourContainsPoint(1, 200, 200));
    // A contour index out of range gives false here and does not throw.
    EXPECT_FALSE(poly.ContourContainsPoint(2, 500, 500));
    EXPECT_FALSE(poly.ContourContainsPoint(-1, 500, 500));
}

TEST(PolyLine, AddCornerStylesTheSideLeadingToIt) {
    CPolyLine poly;
    // BeginPolyline already lays corner 0 at (0, 0), so the next AddCorner makes corner 1 and
    // styles side 0.
    poly.BeginPolyline(12, 0, 0, 0, 0, 0);
    poly.AddCorner(1000, 1000, SideStyle::ARC_CW, false);
    poly.AddCorner(2000, 0, SideStyle::ARC_CCW, false);
    poly.CloseContour(SideStyle::STRAIGHT, false);
    // A hole starts after a closed contour: its first corner leads from nothing.
    poly.AddCorner(900, 300, SideStyle::ARC_CW, false);
    EXPECT_EQ(poly.GetSideStyle(0), SideStyle::ARC_CW);
    EXPECT_EQ(poly.GetSideStyle(1), SideStyle::ARC_CCW);
    // Side 2 takes its style from CloseContour. The ARC_CW passed with corner 3 must not overwrite
    // it, nor may it end up on side 3.
    EXPECT_EQ(poly.GetSideStyle(2), SideStyle::STRAIGHT);
    EXPECT_EQ(poly.GetSideStyle(3), SideStyle::STRAIGHT);
    EXPECT_TRUE(poly.IsContourEnd(2));
    EXPECT_FALSE(poly.IsContourEnd(3));
}

TEST(PolyLine, InsertIntoClosingSideTakesOverTheEndFlag) {
    CPolyLine poly;
    BuildOutline(
        poly, {{{{0, 0}, {1000, 0}, {2000, 1000}, {0, 1000}},
                {SideStyle::STRAIGHT, SideStyle::ARC_CW, SideStyle::STRAIGHT, SideStyle::ARC_CCW}},
               HOLE});
    // Index 4 is also the hole's first corner. The new corner still joins contour 0, because an
    // insertion just after a contour's end splits its closing side. The end flag has to move from
    // corner 3 to 4, and the hole then starts at 5.
    poly.InsertCorner(4, -100, 500); // on the closing side of contour 0
    EXPECT_EQ(poly.CountCorners(), 9);
    EXPECT_FALSE(poly.IsContourEnd(3));
    EXPECT_TRUE(poly.IsContourEnd(4));
    EXPECT_EQ(poly.GetContourFirstCorner(1), 5);
    EXPECT_EQ(poly.GetSideStyle(3), SideStyle::ARC_CCW); // into the new corner: the old style
    EXPECT_EQ(poly.GetSideStyle(4), SideStyle::STRAIGHT);
    // Splits side 1, the arc from (1000, 0) to (2000, 1000). The part leading into the new corner
    // keeps ARC_CW and the part leaving it becomes straight. With both insertions contour 0 has 4
    // + 2 = 6 corners.
    poly.InsertCorner(2, 1500, 0); // inside a side
    EXPECT_EQ(poly.GetCornerX(2), 1500);
    EXPECT_EQ(poly.GetSideStyle(1), SideStyle::ARC_CW);
    EXPECT_EQ(poly.GetSideStyle(2), SideStyle::STRAIGHT);
    EXPECT_EQ(poly.CountContourCorners(0), 6);
}

// One deletion and the whole outline expected after it, with the corners of all remaining contours
// in one list.
struct DeleteCase {
    std::string name;
    std::vector<TestContour> contours;
    bool close_last;
    int corner;
    std::vector<Point> corners_left;
    // May be shorter than the list of corners, or empty: only the styles given here are compared.
    std::vector<SideStyle> styles_left;
    int contours_left;
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};

class DeleteCorner : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCorner, FollowsTheContourRules) {
    const DeleteCase& c = GetParam();
    CPolyLine poly;
    BuildOutline(poly, c.contours, c.close_last);
    poly.DeleteCorner(c.corner, false);
    // Has to stop the test on a mismatch, since the loop reads corners_left at every corner index
    // of the outline.
    ASSERT_EQ(poly.CountCorners(), static_cast<int>(c.corners_left.size()));
    for (int i = 0; i < poly.CountCorners(); ++i) {
        EXPECT_EQ(poly.GetCornerX(i), c.corners_left[i].x) << i;
        EXPECT_EQ(poly.GetCornerY(i), c.corners_left[i].y) << i;
        if (i < static_cast<int>(c.styles_left.size())) {
            EXPECT_EQ(poly.GetSideStyle(i), c.styles_left[i]) << i;
        }
    }
    EXPECT_EQ(poly.CountContours(), c.contours_left);
    // An outline that was left open stays open unless a contour was dropped. In
    // open_contour_never_goes both contours remain, so it must still be open.
    EXPECT_EQ(poly.IsClosed(), c.close_last || c.contours_left < int(c.contours.size()));
}

const TestContour OPEN_STYLED = {{{0, 0}, {1000, 500}, {2000, 0}},
                                 {SideStyle::ARC_CW, SideStyle::ARC_CCW}};
const TestContour TRIANGLE_HOLE = {{{300, 300}, {600, 300}, {300, 600}}};

// Deleting a middle corner joins its neighbours with the style of the side that left it, so
// ARC_CW, ARC_CCW becomes ARC_CCW. A closed contour that would fall below three corners is removed
// whole: deleting corner 5 takes corners 4 to 6. The exceptions are the only contour, which keeps
// its two corners, and an open one, which may shrink to a single corner.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DeleteCorner,
    testing::Values(
        DeleteCase{"open_first_keeps_second_side",
                   {OPEN_STYLED},
                   false,
                   0,
                   {{1000, 500}, {2000, 0}},
                   {SideStyle::ARC_CCW},
                   1},
        DeleteCase{"open_middle_keeps_outgoing_side",
                   {OPEN_STYLED},
                   false,
                   1,
                   {{0, 0}, {2000, 0}},
                   {SideStyle::ARC_CCW},
                   1},
        DeleteCase{"open_last_keeps_first_side",
                   {OPEN_STYLED},
                   false,
                   2,
                   {{0, 0}, {1000, 500}},
                   {SideStyle::ARC_CW},
                   1},
        DeleteCase{
            "closed_last_moves_flag", {OUTER}, true, 3, {{0, 0}, {1000, 0}, {1000, 1000}}, {}, 1},
        DeleteCase{"only_triangle_keeps_two", {TRIANGLE}, true, 1, {{0, 0}, {0, 1000}}, {}, 1},
        DeleteCase{"triangle_hole_goes", {OUTER, TRIANGLE_HOLE}, true, 5, OUTER.corners, {}, 1},
        DeleteCase{"middle_triangle_goes",
                   {OUTER, TRIANGLE_HOLE, HOLE},
                   true,
                   4,
                   {{0, 0},
                    {1000, 0},
                    {1000, 1000},
                    {0, 1000},
                    {400, 400},
                    {600, 400},
                    {600, 600},
                    {400, 600}},
                   {},
                   2},
        DeleteCase{"open_contour_never_goes",
                   {OUTER, {{{0, 0}, {5, 5}}}},
                   false,
                   5,
                   {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}},
                   {},
                   2}),
    [](const auto& info) { return info.param.name; });

TEST(PolyLine, DeleteCornerOfClosedContourMovesFlagToPreviousCorner) {
    CPolyLine poly;
    BuildOutline(poly, {OUTER, HOLE});
    poly.DeleteCorner(3, false);
    // The end flag is what separates contours. If it vanished with corner 3, the hole's corners
    // would run on from the square's as one contour.
    EXPECT_TRUE(poly.IsContourEnd(2));
    EXPECT_EQ(poly.GetContourFirstCorner(1), 3);
    EXPECT_EQ(poly.CountContours(), 2);
}

TEST(PolyLine, DeleteContour) {
    CPolyLine poly;
    BuildOutline(poly, {OUTER, HOLE, Square(100, 100, 100)});
    poly.DeleteContour(1);
    EXPECT_EQ(poly.CountContours(), 2);
    // The third square's corners moved down from 8 to 4, so its first x, 100, is now found at
    // index 4.
    EXPECT_EQ(poly.GetCornerX(4), 100);
    // Contour indices close up after a deletion, so 1 now names what was contour 2.
    poly.DeleteContour(1);
    poly.DeleteContour(0); // refused: the only contour stays
    EXPECT_EQ(poly.CountCorners(), 4);
    EXPECT_TRUE(poly.IsClosed());
}

TEST(PolyLine, SetSideStyleStoresStraightForAxisParallelSides) {
    CPolyLine poly;
    BuildOutline(poly, {TRIANGLE});
    // An arc side is a quarter turn whose centre shares x with one end and y with the other, so
    // its ends must differ in both. For a horizontal or vertical side the request is not an error:
    // the side is simply stored as straight.
    poly.SetSideStyle(0, SideStyle::ARC_CW); // (0,0)-(1000,0)
    EXPECT_EQ(poly.GetSideStyle(0), SideStyle::STRAIGHT);
    poly.SetSideStyle(1, SideStyle::ARC_CW); // (1000,0)-(0,1000)
    EXPECT_EQ(poly.GetSideStyle(1), SideStyle::ARC_CW);
    poly.SetSideStyle(2, SideStyle::ARC_CCW); // the closing side, vertical
    EXPECT_EQ(poly.GetSideStyle(2), SideStyle::STRAIGHT);
}

TEST(PolyLine, Extents) {
    CPolyLine poly;
    // The second argument is the line width. GetExtent adds half of it, 127000, on each of the
    // four sides, while GetCornerExtent ignores it.
    poly.BeginPolyline(12, 254000, 0, 0, 0, 0);
    for (const Point p : {Point{3000000, -1000000}, Point{2000000, 5000000}}) {
        poly.AddCorner(p.x, p.y, SideStyle::STRAIGHT, false);
    }
    poly.CloseContour(SideStyle::STRAIGHT, false);
    for (const Point p : HOLE.corners) {
        poly.AddCorner(p.x, p.y, SideStyle::STRAIGHT, false);
    }
    poly.CloseContour(SideStyle::STRAIGHT, false);
    EXPECT_EQ(poly.GetCornerExtent(), (Rect{0, 5000000, 3000000, -1000000}));
    EXPECT_EQ(poly.GetExtent(), (Rect{-127000, 5127000, 3127000, -1127000}));
    // The extent of a single contour covers its corners only and is not widened by the line width.
    EXPECT_EQ(poly.GetContourExtent(1), (Rect{400, 600, 600, 400}));
    CPolyLine thin;
    // Half of a width of 1 truncates to 0 in whole units, so both extents agree.
    thin.BeginPolyline(12, 1, 0, 0, 0, 0);
    thin.AddCorner(10, 20, SideStyle::STRAIGHT, false);
    EXPECT_EQ(thin.GetExtent(), thin.GetCornerExtent());
}

TEST(PolyLine, OffsetAndMoveCorners) {
    CPolyLine poly;
    BuildOutline(poly, {OUTER});
    poly.OffsetCorners(10, -20);
    EXPECT_EQ(poly.GetCornerExtent(), (Rect{10, 980, 1010, -20}));
    // MoveCorner takes the new position and not an offset: the corner at (1010, 980) ends at
    // exactly (5000, 6000).
    poly.MoveCorner(2, 5000, 6000);
    EXPECT_EQ(poly.GetCornerX(2), 5000);
    EXPECT_EQ(poly.GetCornerY(2), 6000);
}

TEST(PolyLine, CopyFromTakesTheOutlineButNotItsDrawing) {
    CPolyLine source;
    // No line width is passed here, so the 25400 checked below is the one BuildOutline sets by
    // itself.
    BuildOutline(source, {OPEN_STYLED}, false, 7, CPolyLine::DIAGONAL_EDGE, 508000,
                 id(ID_PART, 2, 3));
    source.SetCornerUtility(1, 9);
    // The source has no display list, yet showing it marks it as drawn, which is the state the
    // copy must not inherit.
    source.ShowOnDisplayList();

    CPolyLine copy;
    copy.CopyFrom(source);
    ASSERT_EQ(copy.CountCorners(), 3);
    EXPECT_EQ(copy.GetLayerNumber(), 7);
    EXPECT_EQ(copy.GetHatch(), CPolyLine::DIAGONAL_EDGE);
    EXPECT_EQ(copy.GetSelectorSize(), 508000);
    EXPECT_EQ(copy.GetLineWidth(), 25400);
    EXPECT_EQ(copy.GetOwnerId(), id(ID_PART, 2, 3));
    EXPECT_EQ(copy.GetCornerUtility(1), 9);
    EXPECT_EQ(copy.GetCornerX(2), 2000);
    EXPECT_EQ(copy.GetSideStyle(0), SideStyle::ARC_CW);
    EXPECT_EQ(copy.GetSideStyle(1), SideStyle::ARC_CCW);
    // An open outline of three corners has only sides 0 and 1; the style slot of its last corner
    // still exists and reads as straight.
    EXPECT_EQ(copy.GetSideStyle(2), SideStyle::STRAIGHT);
    EXPECT_FALSE(copy.IsClosed());
    EXPECT_TRUE(source.IsDrawn());
    // Copying leaves the source drawn, and the copy has to be shown by a call of its own.
    EXPECT_FALSE(copy.IsDrawn());
}

} // namespace
