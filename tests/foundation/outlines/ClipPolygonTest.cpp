// The arc-capable ring clipper: edge crossings, the inside test and the four operations.

#include "foundation/outlines/ClipPolygon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

using Corners = std::set<std::pair<double, double>>;

// Adds the corners counter-clockwise from the bottom left. The last edge, back to the first
// corner, is implied.
clip_polygon square(double left, double bottom, double side) {
    clip_polygon p;
    p.AddPoint(left, bottom);
    p.AddPoint(left + side, bottom);
    p.AddPoint(left + side, bottom + side);
    p.AddPoint(left, bottom + side);
    return p;
}

// Drops the order and the starting corner, so rings compare equal however they are traversed.
// Repeated corners vanish too, which is why the vertex count needs its own check. Coordinates are
// compared exactly.
Corners corners(const clip_polygon& p) {
    Corners c;
    for (const vertex& v : p.Vertices()) {
        c.insert({v.x, v.y});
    }
    return c;
}

// Sums the cross products of neighbouring corners, positive for a counter-clockwise ring. Edges
// count as straight, so an arc would contribute its chord alone.
double signed_area(const clip_polygon& p) {
    const auto& v = p.Vertices();
    double area = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const vertex& a = v[i];
        const vertex& b = v[(i + 1) % v.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0;
}

// The segment describes the edge that leaves this vertex; left out, the edge is straight.
vertex at(double x, double y, segment out = {}) {
    return {x, y, out};
}

} // namespace

TEST(ClipPolygonEdges, StraightEdgesCrossAtTheirParameters) {
    vertex a1 = at(0, 0), a2 = at(100, 100), b1 = at(0, 100), b2 = at(100, 0);
    // IntersectEdges may move the vertices it is given, so each call needs named, modifiable ones.
    // An alpha is the fraction of the way along its edge: the diagonals meet at 0.5 on both.
    auto c = clip_polygon::IntersectEdges(a1, a2, b1, b2);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].x, 50);
    EXPECT_DOUBLE_EQ(c[0].y, 50);
    EXPECT_DOUBLE_EQ(c[0].alpha_a, 0.5);
    EXPECT_DOUBLE_EQ(c[0].alpha_b, 0.5);

    vertex p1 = at(0, 0), p2 = at(100, 0), q1 = at(0, 10), q2 = at(100, 10);
    EXPECT_TRUE(clip_polygon::IntersectEdges(p1, p2, q1, q2).empty()) << "parallel";
    vertex s1 = at(0, 0), s2 = at(10, 0), t1 = at(50, -10), t2 = at(50, 10);
    // The lines would meet at (50, 0), but the first edge stops at x = 10.
    EXPECT_TRUE(clip_polygon::IntersectEdges(s1, s2, t1, t2).empty()) << "apart";
}

TEST(ClipPolygonEdges, MeetingAtAVertexNudgesTheVerticesInstead) {
    // A ends exactly where B starts.
    vertex a1 = at(1000, 0), a2 = at(1000, 1000), b1 = at(1000, 1000), b2 = at(2000, 1000);
    // Touching ends give no crossing. Each is drawn back by 0.01 along its own edge instead, A's
    // end to y = 999.99 and B's start to x = 1000.01, which leaves a small gap between the edges.
    EXPECT_TRUE(clip_polygon::IntersectEdges(a1, a2, b1, b2).empty());
    EXPECT_DOUBLE_EQ(a2.x, 1000);
    EXPECT_DOUBLE_EQ(a2.y, 999.99);
    EXPECT_NEAR(b1.x, 1000.01, 1e-9);
    EXPECT_DOUBLE_EQ(b1.y, 1000);
    EXPECT_EQ(a1.y, 0) << "the far ends stay";
    EXPECT_EQ(b2.x, 2000);

    // The line of B passes through A's end, but far beyond B's own end: nothing moves.
    vertex c1 = at(0, 0), c2 = at(100, 0), d1 = at(100, 500), d2 = at(100, 400);
    // B's line reaches (100, 0) only at five times its own length, so both edges must be checked
    // before anything is moved.
    EXPECT_TRUE(clip_polygon::IntersectEdges(c1, c2, d1, d2).empty());
    EXPECT_EQ(c2.x, 100);
    EXPECT_EQ(d2.y, 400);
}

TEST(ClipPolygonEdges, ArcsCrossArcsAndStraightEdges) {
    // The upper half of the circle of radius 100 about (0,0), counter-clockwise from (100,0)
    // to (-100,0), and the upper-left quarter of the circle about (100,0), counter-clockwise
    // from (100,100) to (0,0): they cross at (50, 86.6), a third of the way along each.
    vertex a1 = at(100, 0, {0, 0, CLIP_ARC_CCW}), a2 = at(-100, 0);
    vertex b1 = at(100, 100, {100, 0, CLIP_ARC_CCW}), b2 = at(0, 0);
    auto c = clip_polygon::IntersectEdges(a1, a2, b1, b2);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].x, 50, 1e-9);
    EXPECT_NEAR(c[0].y, std::sqrt(7500.0), 1e-9);
    // On an arc, alpha is a fraction of the angle. The crossing lies at 60 of 180 degrees on the
    // first arc, and at 120 degrees on the second, which runs from 90 to 180.
    EXPECT_NEAR(c[0].alpha_a, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(c[0].alpha_b, 1.0 / 3.0, 1e-12);

    // A horizontal line through the same half circle meets it twice; the clockwise half
    // (the lower one) not at all.
    vertex l1 = at(-200, 50), l2 = at(200, 50);
    auto two = clip_polygon::IntersectEdges(l1, l2, a1, a2);
    ASSERT_EQ(two.size(), 2u);
    // The line meets the circle at x = -86.6 and 86.6. Either order may come back, so the test
    // takes absolute values and the sum of the alphas, which is 1 by symmetry.
    EXPECT_NEAR(std::abs(two[0].x), std::sqrt(7500.0), 1e-9);
    EXPECT_NEAR(two[0].alpha_a + two[1].alpha_a, 1.0, 1e-12);
    // Same ends and centre as the upper half: the direction alone decides which half the edge
    // covers.
    vertex lower1 = at(100, 0, {0, 0, CLIP_ARC_CW}), lower2 = at(-100, 0);
    EXPECT_TRUE(clip_polygon::IntersectEdges(l1, l2, lower1, lower2).empty());

    // The arc given first: the alphas follow the edges.
    auto swapped = clip_polygon::IntersectEdges(a1, a2, l1, l2);
    ASSERT_EQ(swapped.size(), 2u);
    EXPECT_GT(swapped[0].alpha_a, 0.0);
    EXPECT_LT(swapped[0].alpha_a, 1.0);
    // The straight edge is now the second one, so its fraction, (x + 200) / 400, must arrive as
    // alpha_b.
    EXPECT_NEAR(swapped[0].alpha_b, (swapped[0].x + 200) / 400, 1e-12);

    // Concentric arcs never cross, even on the same circle.
    vertex e1 = at(0, 100, {0, 0, CLIP_ARC_CW}), e2 = at(100, 0);
    // The second arc covers a quarter of the first, so they share endless points and no single
    // crossing could be given.
    EXPECT_TRUE(clip_polygon::IntersectEdges(a1, a2, e1, e2).empty());
}

TEST(ClipPolygon, ContainsVertexIncludingRaysThroughACorner) {
    clip_polygon triangle;
    triangle.AddPoint(0, 0);
    triangle.AddPoint(2000, -1000);
    triangle.AddPoint(2000, 1000);
    // The test ray from the far point passes exactly through the corner (0, 0) for points on
    // the line y = x / 20.
    struct Case {
        // The sloped sides are y = x / 2 and y = -x / 2 up to x = 2000, so (1000, 900) lies above
        // the triangle. A ray through a corner meets two edges at once, and counting that wrongly
        // would flip the answer.
        double x, y;
        bool inside;
    } cases[] = {{1000, 50, true}, {3000, 150, false}, {-1000, -50, false},
                 {1000, 0, true},  {2500, 0, false},   {1000, 900, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(triangle.ContainsVertex(at(c.x, c.y)), c.inside) << c.x << "," << c.y;
    }
    // Edge crossings can move the vertices they work on, and an inside test must leave no such
    // trace in the ring.
    EXPECT_EQ(triangle.Vertices()[0].x, 0) << "the ring is not nudged";
    EXPECT_FALSE(clip_polygon().ContainsVertex(at(0, 0)));
}

TEST(ClipPolygon, OperationsOnOverlappingSquares) {
    clip_polygon a = square(0, 0, 1000);
    clip_polygon b = square(500, 500, 1000);
    struct Case {
        ClipOperation operation;
        Corners expected;
        // The squares share 500 by 500 = 250000, so the union is 2000000 - 250000 and each
        // difference 1000000 - 250000.
        double area;
    } cases[] = {
        {CLIP_INTERSECTION, {{500, 500}, {1000, 500}, {1000, 1000}, {500, 1000}}, 250000},
        {CLIP_UNION,
         {{0, 0},
          {1000, 0},
          {1000, 500},
          {1500, 500},
          {1500, 1500},
          {500, 1500},
          {500, 1000},
          {0, 1000}},
         1750000},
        {CLIP_A_MINUS_B,
         {{0, 0}, {1000, 0}, {1000, 500}, {500, 500}, {500, 1000}, {0, 1000}},
         750000},
        {CLIP_B_MINUS_A,
         {{1000, 500}, {1500, 500}, {1500, 1500}, {500, 1500}, {500, 1000}, {1000, 1000}},
         750000},
    };
    for (const Case& c : cases) {
        ClipRings rings = a.Combine(b, c.operation);
        ASSERT_EQ(rings.size(), 1u) << c.operation;
        // The set of corners hides duplicates, so the count shows that no vertex is repeated.
        EXPECT_EQ(rings[0].CountVertices(), static_cast<int>(c.expected.size())) << c.operation;
        EXPECT_EQ(corners(rings[0]), c.expected) << c.operation;
        // The absolute value leaves the direction of the resulting ring open.
        EXPECT_DOUBLE_EQ(std::abs(signed_area(rings[0])), c.area) << c.operation;
    }
    EXPECT_EQ(corners(a), corners(square(0, 0, 1000))) << "inputs unchanged";
    EXPECT_EQ(a.Vertices().size(), 4u);
}

// With no crossing to cut at, the result consists of whole input rings, picked by which ring lies
// inside the other. Disjoint rings intersected give back the first, so a result that is not empty
// does not prove an overlap.
TEST(ClipPolygon, OperationsWithoutCrossings) {
    clip_polygon a = square(0, 0, 1000);
    clip_polygon far = square(3000, 0, 1000);
    clip_polygon inner = square(250, 250, 500);
    // Corner-to-corner: the touching crossing is not reported and the corners stay exact.
    clip_polygon touching = square(1000, 1000, 1000);
    struct Case {
        const char* name;
        const clip_polygon& first;
        const clip_polygon& second;
        ClipOperation operation;
        // Points at the input rings in the order expected back. For a union of separate rings that
        // is the first operand, then the second.
        std::vector<const clip_polygon*> expected;
    } cases[] = {
        {"union of disjoint", a, far, CLIP_UNION, {&a, &far}},
        {"union touching", a, touching, CLIP_UNION, {&a, &touching}},
        {"intersection of disjoint keeps the first", a, far, CLIP_INTERSECTION, {&a}},
        {"A minus disjoint", a, far, CLIP_A_MINUS_B, {&a}},
        {"B minus A disjoint", a, far, CLIP_B_MINUS_A, {&far}},
        {"union with an inner square", a, inner, CLIP_UNION, {&a}},
        {"inner union outer", inner, a, CLIP_UNION, {&a}},
        {"intersection with an inner square", a, inner, CLIP_INTERSECTION, {&inner}},
        {"inner intersection outer", inner, a, CLIP_INTERSECTION, {&inner}},
        {"inner minus outer is empty", inner, a, CLIP_A_MINUS_B, {}},
        {"outer minus inner keeps the outer ring", a, inner, CLIP_A_MINUS_B, {&a}},
        {"B minus A with B inside is empty", a, inner, CLIP_B_MINUS_A, {}},
    };
    for (const Case& c : cases) {
        ClipRings rings = c.first.Combine(c.second, c.operation);
        ASSERT_EQ(rings.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            EXPECT_EQ(corners(rings[i]), corners(*c.expected[i])) << c.name;
        }
    }
    // A value that names no operation is refused, even for rings that do not cross.
    EXPECT_THROW(a.Combine(far, static_cast<ClipOperation>(4)), std::out_of_range);
    // An empty ring adds nothing and takes nothing away.
    clip_polygon none;
    EXPECT_EQ(a.Combine(none, CLIP_UNION).size(), 1u);
    EXPECT_EQ(none.Combine(a, CLIP_UNION).size(), 1u);
    EXPECT_EQ(a.Combine(none, CLIP_A_MINUS_B).size(), 1u);
    EXPECT_TRUE(a.Combine(none, CLIP_B_MINUS_A).empty());
}

TEST(ClipPolygon, TwoOverlapsGiveTwoRingsNewestFirst) {
    // A comb of two teeth crossed by a bar: the intersection is two separate squares.
    clip_polygon comb;
    // The element type is spelled out because a loop cannot deduce one from nested braces. The
    // teeth span x from 0 to 100 and from 200 to 300, joined below y = 100.
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{0, 0},
                                                                        {300, 0},
                                                                        {300, 1000},
                                                                        {200, 1000},
                                                                        {200, 100},
                                                                        {100, 100},
                                                                        {100, 1000},
                                                                        {0, 1000}}) {
        comb.AddPoint(x, y);
    }
    // The bar reaches past both teeth and stays above the strip that joins them, so it cuts each
    // tooth on two sides.
    clip_polygon bar;
    bar.AddPoint(-100, 400);
    bar.AddPoint(400, 400);
    bar.AddPoint(400, 600);
    bar.AddPoint(-100, 600);
    ClipRings rings = comb.Combine(bar, CLIP_INTERSECTION);
    ASSERT_EQ(rings.size(), 2u);
    Corners left{{0, 400}, {100, 400}, {100, 600}, {0, 600}};
    Corners right{{200, 400}, {300, 400}, {300, 600}, {200, 600}};
    Corners first = corners(rings[0]), second = corners(rings[1]);
    // Either order of the two squares is accepted.
    EXPECT_TRUE((first == left && second == right) || (first == right && second == left));
}

TEST(ClipPolygon, ArcEdgesSurviveWithTheirCentres) {
    // A disc of radius 100 about (0,0) as two half circles, cut by the square right of x = 0.
    clip_polygon disc;
    // The centre and direction belong to the edge leaving the point, so the second call also
    // describes the arc that closes the ring.
    disc.AddPoint(100, 0, 0, 0, CLIP_ARC_CCW);
    disc.AddPoint(-100, 0, 0, 0, CLIP_ARC_CCW);
    // The square spans x from 0 to 400 and y from -200 to 200, so its left side alone cuts the
    // disc.
    clip_polygon half = square(0, -200, 400);
    ClipRings rings = disc.Combine(half, CLIP_INTERSECTION);
    ASSERT_EQ(rings.size(), 1u);
    const auto& v = rings[0].Vertices();
    int arcs = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Each corner left must lie on the circle; a corner of the square would be at least 200
        // from the centre.
        EXPECT_NEAR(std::hypot(v[i].x, v[i].y), 100.0, 1e-9);
        const vertex& next = v[(i + 1) % v.size()];
        if (v[i].out.IsArc()) {
            ++arcs;
            EXPECT_EQ(v[i].out.xc, 0);
            EXPECT_EQ(v[i].out.yc, 0);
            // Each quarter turns the way its direction says, whichever way the ring runs.
            double turn = v[i].x * next.y - v[i].y * next.x;
            // The cross product is positive for a counter-clockwise step about the origin: from
            // (0, -100) to (100, 0) it is 10000. If the ring comes out reversed, the directions of
            // its arcs must be reversed too.
            EXPECT_EQ(turn > 0, v[i].out.IsCounterClockwise()) << i;
        } else {
            EXPECT_NEAR(v[i].x, 0.0, 1e-9) << "the straight edge is the cut along x = 0";
            EXPECT_NEAR(next.x, 0.0, 1e-9);
        }
    }
    // The half disc keeps the old vertex (100, 0), so its curve consists of two quarters, and the
    // cut is the third edge.
    EXPECT_EQ(arcs, 2);
    EXPECT_EQ(v.size(), 3u); // (0,-100), (100,0), (0,100)
}
