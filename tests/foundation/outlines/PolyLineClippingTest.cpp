// Outlines through polygon clipping: flattening, rebuilding, arc recovery after cleaning,
// union and difference, and clipping by the ring clipper in whole mils.

#include "foundation/outlines/GpcClip.h"
#include "foundation/outlines/PolyLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr Length ONE_MM = NM_PER_MM;
constexpr SideStyle S = SideStyle::STRAIGHT;
constexpr SideStyle CW = SideStyle::ARC_CW;
constexpr SideStyle CCW = SideStyle::ARC_CCW;

/// A corner and the style of the side that leaves it.
struct Side {
    // The side leaving the last entry of a contour runs back to its first corner, so a contour
    // never repeats its starting corner.
    Length x;
    Length y;
    SideStyle style;
    // Compares x, y and style exactly, with no tolerance, so a corner one nanometre off or an arc
    // that stayed straight makes two contours differ.
    friend bool operator==(const Side&, const Side&) = default;
};
using Contour = std::vector<Side>;

// Given to each outline built by add_contour, so tests can check that a rebuild keeps these
// attributes and hands them on to the outlines it splits off.
constexpr int LAYER = 12;
constexpr Length WIDTH = 254000;
constexpr int HATCH = CPolyLine::DIAGONAL_EDGE;
const id OWNER{3, 2, 7};

// Appends a closed contour. Only the first contour of an outline may call BeginPolyline, which
// starts the outline over; later contours begin with a plain AddCorner after the previous
// CloseContour.
void add_contour(CPolyLine& p, const Contour& c) {
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (i == 0 && p.CountCorners() == 0) {
            p.BeginPolyline(LAYER, WIDTH, 0, c[0].x, c[0].y, HATCH, OWNER);
        } else {
            // AddCorner takes the style of the side arriving at the new corner, while Side stores
            // the style of the side leaving, hence the index i - 1. The first corner of a later
            // contour has no arriving side and gets S.
            p.AddCorner(c[i].x, c[i].y, i == 0 ? S : c[i - 1].style, false);
        }
    }
    // The closing side leaves the last corner, so its style comes from c.back(); the contour must
    // therefore hold at least one corner.
    p.CloseContour(c.back().style, false);
}

// The first contour becomes the outer one and those after it become holes. Nothing is drawn, and
// no display list is attached.
std::unique_ptr<CPolyLine> outline(const std::vector<Contour>& contours) {
    auto p = std::make_unique<CPolyLine>();
    for (const Contour& c : contours) {
        add_contour(*p, c);
    }
    return p;
}

// Reads contour k back in the same form the tests write it in. The last corner index is inclusive,
// and the style at corner i is that of the side leaving it.
Contour contour_of(const CPolyLine& p, int k) {
    Contour c;
    for (int i = p.GetContourFirstCorner(k); i <= p.GetContourLastCorner(k); ++i) {
        c.push_back({p.GetCornerX(i), p.GetCornerY(i), p.GetSideStyle(i)});
    }
    return c;
}

// The contour run backwards: each side joins the same corners the other way, and an arc
// side turns the other way.
Contour reversed(const Contour& c) {
    // With n = 4, the first output corner is c[3], and the side leaving it backwards is the old
    // side from 2 to 3, stored at index (8 - 2 - 0) % 4 = 2. The last output corner is c[0], whose
    // side is the old closing side 3. Starting from 2 * n keeps the unsigned subtraction from
    // wrapping below zero.
    const std::size_t n = c.size();
    Contour out;
    for (std::size_t i = 0; i < n; ++i) {
        SideStyle style = c[(2 * n - 2 - i) % n].style;
        out.push_back({c[n - 1 - i].x, c[n - 1 - i].y, style == CW ? CCW : style == CCW ? CW : S});
    }
    return out;
}

// The same closed contour whatever its starting corner and direction.
bool same_contour(const Contour& a, const Contour& b) {
    // Equal sizes are needed before the shifts below, since the index wraps modulo n and would
    // otherwise compare only part of a longer contour.
    if (a.size() != b.size()) {
        return false;
    }
    const std::size_t n = a.size();
    const Contour backwards = reversed(b);
    for (const Contour* candidate : {&b, &backwards}) {
        // Tries each starting corner in both directions, at most 2 * n * n comparisons, because
        // clipping may begin a contour at another corner or run it the other way round.
        for (std::size_t shift = 0; shift < n; ++shift) {
            bool all = true;
            for (std::size_t i = 0; i < n && all; ++i) {
                all = a[i] == (*candidate)[(i + shift) % n];
            }
            if (all) {
                return true;
            }
        }
    }
    return false;
}

// Every expected contour, in any order of holes.
void expect_contours(const CPolyLine& p, const std::vector<Contour>& expected) {
    // A failed ASSERT returns from this helper only; the calling test goes on. The count check
    // also keeps contour_of(p, 0) and the hole search within the contours that exist.
    ASSERT_EQ(p.CountContours(), static_cast<int>(expected.size()));
    ASSERT_TRUE(p.IsClosed());
    EXPECT_TRUE(same_contour(contour_of(p, 0), expected[0])) << "outer contour";
    for (std::size_t e = 1; e < expected.size(); ++e) {
        bool found = false;
        for (int k = 1; k < p.CountContours() && !found; ++k) {
            found = same_contour(contour_of(p, k), expected[e]);
        }
        EXPECT_TRUE(found) << "hole " << e;
    }
}

// Moves the corners and keeps the styles. An arc is fixed by its two corners and its style, so the
// moved contour has the same shape.
Contour offset(const Contour& c, Length dx, Length dy) {
    Contour out;
    for (const Side& s : c) {
        out.push_back({s.x + dx, s.y + dy, s.style});
    }
    return out;
}

// An outline of 40 x 40 mm with an arc in each quarter of the ellipse: convex corners at the
// bottom right (2) and top left (3, a large one), concave notches at the top right (4) and
// bottom left (1).
const Contour FOUR_QUARTERS = {
    {2 * ONE_MM, 0, S},
    {37 * ONE_MM, 0, CCW},
    {40 * ONE_MM, 4 * ONE_MM, S},
    {40 * ONE_MM, 36 * ONE_MM, CW},
    {38 * ONE_MM, 40 * ONE_MM, S},
    {20 * ONE_MM, 40 * ONE_MM, CCW},
    {0, 20 * ONE_MM, S},
    {0, 1 * ONE_MM, CW},
};

// An elliptical hole of four quarter arcs about (20, 20) mm.
const Contour ELLIPSE_HOLE = {
    {26 * ONE_MM, 20 * ONE_MM, CCW},
    {20 * ONE_MM, 24 * ONE_MM, CCW},
    {14 * ONE_MM, 20 * ONE_MM, CCW},
    {20 * ONE_MM, 16 * ONE_MM, CCW},
};

// The outline built from a one-outer-contour polygon, as copper-area code does it.
std::unique_ptr<CPolyLine> from_polygon(const GpcPolygon& polygon) {
    // Each flattened vertex becomes a corner with straight sides, so arcs exist again only after
    // RecoverArcSides. The hole flag is not read: the order of the polygon's contours decides
    // which is the outer one.
    auto p = std::make_unique<CPolyLine>();
    for (const GpcContour& c : polygon.contours) {
        Contour contour;
        for (PointD v : c.vertices) {
            contour.push_back({static_cast<Length>(v.x), static_cast<Length>(v.y), S});
        }
        add_contour(*p, contour);
    }
    return p;
}

// Each comparison adds 0 or 1, so both arc directions count alike.
int count_arc_sides(const CPolyLine& p) {
    int arcs = 0;
    for (int i = 0; i < p.CountSides(); ++i) {
        arcs += p.GetSideStyle(i) != S;
    }
    return arcs;
}

} // namespace

// Runs the whole cycle on closed outlines: arcs are flattened to points, the polygon is clipped,
// and the arcs are then found again among the resulting corners.
TEST(PolyLineClipping, ArcsInAllFourQuartersComeBackAfterCleaning) {
    struct Case {
        const char* name;
        std::vector<Contour> contours;
    } cases[] = {
        {"outer only", {FOUR_QUARTERS}},
        {"with a hole of arcs", {FOUR_QUARTERS, ELLIPSE_HOLE}},
        {"run clockwise", {reversed(FOUR_QUARTERS)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = outline(c.contours);
        // Holds for the clockwise case too, because same_contour accepts either direction. It
        // shows that the input is as intended before the rebuild changes it.
        ASSERT_TRUE(same_contour(contour_of(*p, 0), FOUR_QUARTERS));
        std::vector<std::unique_ptr<CPolyLine>> extra;
        // The result is the number of separate outlines, not contours: an outer contour with its
        // hole counts as 1, so nothing is put into extra.
        EXPECT_EQ(p->RebuildWithGpc(&extra), 1);
        EXPECT_TRUE(extra.empty());
        expect_contours(*p, c.contours);
        EXPECT_TRUE(p->GetGpcPolygon().IsEmpty()) << "released";
        EXPECT_EQ(p->GetLayerNumber(), LAYER);
        EXPECT_EQ(p->GetHatch(), HATCH);
    }
}

// The number of points grows slowly with the size of the arc: |dx| + |dy| = 2540000 gives 18
// points and a tenfold arc gives only 20.
TEST(PolyLineClipping, FlattensArcsIntoCountedPoints) {
    // A square-ish outline whose one arc side has |dx| + |dy| as given.
    struct Case {
        // The arc runs from (a, 0) to (2a, a), so |dx| and |dy| are both equal to this value.
        Length half;
        int points;
    } cases[] = {{1270000, 18}, {12700000, 20}};
    for (const Case& c : cases) {
        Length a = c.half;
        auto p = outline({{{0, 0, S}, {a, 0, CCW}, {2 * a, a, S}, {0, a, S}}});
        auto arcs = p->BuildGpcPolygon(-1);
        ASSERT_TRUE(arcs.has_value());
        ASSERT_EQ(arcs->size(), 1u);
        const CArc& arc = arcs->front();
        // n counts the points after the start corner, with the end corner as the last of them.
        // Eighteen points thus mean 17 intermediate corners plus the end.
        EXPECT_EQ(arc.n, c.points);
        EXPECT_EQ(arc.style, CCW);
        EXPECT_EQ(arc.start, (Point{a, 0}));
        EXPECT_EQ(arc.end, (Point{2 * a, a}));
        EXPECT_FALSE(arc.found);
        const GpcPolygon& g = p->GetGpcPolygon();
        ASSERT_EQ(g.CountContours(), 1);
        EXPECT_FALSE(g.contours[0].hole);
        // Three corners outside the arc's points, (0, 0), (a, 0) and (0, a), plus n points that
        // finish on (2a, a): 3 + 18 = 21 in the first case.
        EXPECT_EQ(g.contours[0].vertices.size(), static_cast<std::size_t>(3 + c.points));
        p->ReleaseGpcPolygon();
        EXPECT_TRUE(p->GetGpcPolygon().IsEmpty());
    }
}

// The argument picks one contour by index, or the whole outline with -1. A refusal is an empty
// optional, which differs from a valid outline without arcs.
TEST(PolyLineClipping, BuildsOneContourOrRefuses) {
    auto p = outline({FOUR_QUARTERS, ELLIPSE_HOLE});
    auto hole = p->BuildGpcPolygon(1);
    ASSERT_TRUE(hole.has_value());
    EXPECT_EQ(hole->size(), 4u) << "the hole's own arcs";
    ASSERT_EQ(p->GetGpcPolygon().CountContours(), 1);
    EXPECT_FALSE(p->GetGpcPolygon().contours[0].hole) << "a single contour is united";

    // Building again replaces the single-contour polygon from the call above. The eight arcs are
    // four of the outer contour and four of the hole.
    auto all = p->BuildGpcPolygon(-1);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 8u);
    ASSERT_EQ(p->GetGpcPolygon().CountContours(), 2);
    EXPECT_TRUE(p->GetGpcPolygon().contours[1].hole);

    // Contours 0 and 1 exist, so 2 is the first index out of range. The polygon built just before
    // must be dropped as well, which the emptiness check below confirms.
    EXPECT_FALSE(p->BuildGpcPolygon(2).has_value()) << "no such contour";
    EXPECT_FALSE(p->BuildGpcPolygon(-2).has_value());
    EXPECT_TRUE(p->GetGpcPolygon().IsEmpty()) << "a refusal leaves nothing behind";

    CPolyLine open;
    open.BeginPolyline(LAYER, WIDTH, 0, 0, 0, 0);
    open.AddCorner(ONE_MM, 0, S, false);
    open.AddCorner(ONE_MM, ONE_MM, S, false);
    EXPECT_FALSE(open.BuildGpcPolygon(-1).has_value());
    EXPECT_FALSE(open.BuildGpcPolygon(0).has_value());
    EXPECT_TRUE(open.GetGpcPolygon().IsEmpty());
    // A return of 0 means that no outline was produced and the corners were not touched.
    EXPECT_EQ(open.RebuildWithGpc(), 0);
    EXPECT_EQ(open.CountCorners(), 3) << "an open outline is left as it is";

    CPolyLine empty;
    EXPECT_FALSE(empty.BuildGpcPolygon(-1).has_value());
    EXPECT_EQ(empty.RebuildWithGpc(), 0);
}

// Without arcs, a rebuild must give back the same corners, including one that lies in the middle
// of a straight side.
TEST(PolyLineClipping, SquareAndSquareWithHoleRebuildStraight) {
    Contour square = {
        {0, 0, S}, {10 * ONE_MM, 0, S}, {10 * ONE_MM, 10 * ONE_MM, S}, {0, 10 * ONE_MM, S}};
    Contour hole = {{4 * ONE_MM, 4 * ONE_MM, S},
                    {6 * ONE_MM, 4 * ONE_MM, S},
                    {6 * ONE_MM, 6 * ONE_MM, S},
                    {4 * ONE_MM, 6 * ONE_MM, S}};
    // A corner in the middle of a side stays: arcs are found by their corners.
    Contour with_midpoint = {{0, 0, S},
                             {5 * ONE_MM, 0, S},
                             {10 * ONE_MM, 0, S},
                             {10 * ONE_MM, 10 * ONE_MM, S},
                             {0, 10 * ONE_MM, S}};
    // Each case is compared with its own input, so a corner lost, added or moved by the rebuild
    // fails here.
    for (const auto& contours : std::vector<std::vector<Contour>>{
             {square}, {square, hole}, {with_midpoint}, {with_midpoint, hole}}) {
        auto p = outline(contours);
        EXPECT_EQ(p->RebuildWithGpc(), 1);
        expect_contours(*p, contours);
    }
}

// The sides from (0, 0) to (20, 20) mm and from (20, 0) to (0, 20) mm cross at (10, 10) mm. That
// point is no corner of the input but becomes a corner of both loops.
TEST(PolyLineClipping, SelfCrossingOutlineSplitsInTwoWithItsArcs) {
    // A bow tie crossing itself at (10, 10) mm, each loop with two arcs bulging outward.
    auto p = outline({{{0, 0, S},
                       {20 * ONE_MM, 20 * ONE_MM, CW},
                       {24 * ONE_MM, 10 * ONE_MM, CW},
                       {20 * ONE_MM, 0, S},
                       {0, 20 * ONE_MM, CCW},
                       {-4 * ONE_MM, 10 * ONE_MM, CCW}}});
    std::vector<std::unique_ptr<CPolyLine>> extra;
    // The result counts the outline itself as well as those in the list, so 2 means one loop kept
    // in p and one put into extra.
    ASSERT_EQ(p->RebuildWithGpc(&extra), 2);
    ASSERT_EQ(extra.size(), 1u);
    Contour right = {{10 * ONE_MM, 10 * ONE_MM, S},
                     {20 * ONE_MM, 20 * ONE_MM, CW},
                     {24 * ONE_MM, 10 * ONE_MM, CW},
                     {20 * ONE_MM, 0, S}};
    Contour left = {{10 * ONE_MM, 10 * ONE_MM, S},
                    {0, 20 * ONE_MM, CCW},
                    {-4 * ONE_MM, 10 * ONE_MM, CCW},
                    {0, 0, S}};
    // Which loop stays in p is left open, so both assignments are accepted.
    Contour first = contour_of(*p, 0), second = contour_of(*extra[0], 0);
    EXPECT_TRUE((same_contour(first, right) && same_contour(second, left)) ||
                (same_contour(first, left) && same_contour(second, right)));
    // The split-off outline takes over the attributes of the one it came from but is not attached
    // to a display list, so the caller has to attach it before it can be shown.
    const CPolyLine& split = *extra[0];
    EXPECT_EQ(split.GetLayerNumber(), LAYER);
    EXPECT_EQ(split.GetLineWidth(), WIDTH);
    EXPECT_EQ(split.GetHatch(), HATCH);
    EXPECT_EQ(split.GetOwnerId(), OWNER);
    EXPECT_EQ(split.GetDisplayList(), nullptr);

    // Without a list the second loop is dropped.
    auto bow = outline(
        {{{0, 0, S}, {20 * ONE_MM, 20 * ONE_MM, S}, {20 * ONE_MM, 0, S}, {0, 20 * ONE_MM, S}}});
    // The result still reports both loops although only one is kept. The remaining triangle has
    // the crossing point and two of the original corners.
    EXPECT_EQ(bow->RebuildWithGpc(), 2);
    EXPECT_EQ(bow->CountContours(), 1);
    EXPECT_EQ(bow->CountCorners(), 3);
}

// B is A moved 35 mm to the right, so the two overlap between x = 35 mm and x = 40 mm. Only arcs
// that survive unbroken on the common boundary can be recovered.
TEST(PolyLineClipping, UnionKeepsTheArcsOnItsBoundary) {
    auto a = outline({FOUR_QUARTERS});
    auto b = outline({offset(FOUR_QUARTERS, 35 * ONE_MM, 0)});
    auto arcs_a = a->BuildGpcPolygon(-1);
    auto arcs_b = b->BuildGpcPolygon(-1);
    // Both polygons must exist before the clip below reads them from a and b, and the optionals
    // must hold a list before they are dereferenced.
    ASSERT_TRUE(arcs_a && arcs_b);
    GpcPolygon united = gpc_polygon_clip(GpcOp::UNION, a->GetGpcPolygon(), b->GetGpcPolygon());
    ASSERT_EQ(united.CountContours(), 1);
    auto merged = from_polygon(united);
    // Each call marks the arcs it finds in the list it was given. The second call searches the
    // corners left by the first, so the two lists can be recovered one after the other.
    merged->RecoverArcSides(*arcs_a);
    merged->RecoverArcSides(*arcs_b);
    // A's bottom-right corner lies inside B, B's notch at the bottom left inside A, and A's
    // right side cuts B's large arc: those three cannot come back; the other five do.
    auto found = [](const std::vector<CArc>& arcs) {
        std::vector<bool> f;
        for (const CArc& arc : arcs) {
            f.push_back(arc.found);
        }
        return f;
    };
    // Entries follow the arcs along FOUR_QUARTERS: bottom right, notch at the top right, large arc
    // at the top left, notch at the bottom left.
    EXPECT_EQ(found(*arcs_a), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(found(*arcs_b), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(count_arc_sides(*merged), 5);
    // Points at the vectors inside the optionals, so the found flags set by the recovery are read
    // without copying the lists.
    for (const auto* arcs : {&*arcs_a, &*arcs_b}) {
        for (const CArc& arc : *arcs) {
            if (!arc.found) {
                continue;
            }
            bool side = false;
            for (int i = 0; i < merged->CountCorners() && !side; ++i) {
                int j = merged->GetSideEndCorner(i);
                Point from{merged->GetCornerX(i), merged->GetCornerY(i)};
                Point to{merged->GetCornerX(j), merged->GetCornerY(j)};
                SideStyle st = merged->GetSideStyle(i);
                // An arc may come back in either direction. Run from end to start it must carry
                // the opposite turn; excluding S and the arc's own style leaves just that one.
                side = (from == arc.start && to == arc.end && st == arc.style) ||
                       (from == arc.end && to == arc.start && st != S && st != arc.style);
            }
            EXPECT_TRUE(side) << arc.start.x << "," << arc.start.y;
        }
    }
}

// The ellipse lies wholly inside the outline, so no arc is cut and all eight must return, four
// from each list.
TEST(PolyLineClipping, DifferenceCutsAHoleWhoseArcsComeBack) {
    auto outer = outline({FOUR_QUARTERS});
    auto cutter = outline({ELLIPSE_HOLE});
    auto arcs_outer = outer->BuildGpcPolygon(-1);
    auto arcs_cutter = cutter->BuildGpcPolygon(-1);
    GpcPolygon cut =
        gpc_polygon_clip(GpcOp::DIFFERENCE, outer->GetGpcPolygon(), cutter->GetGpcPolygon());
    ASSERT_EQ(cut.CountContours(), 2);
    EXPECT_FALSE(cut.contours[0].hole);
    EXPECT_TRUE(cut.contours[1].hole);
    // from_polygon ignores the hole flags, so the outline is right only because the outer contour
    // comes first, as checked above.
    auto p = from_polygon(cut);
    p->RecoverArcSides(*arcs_outer);
    p->RecoverArcSides(*arcs_cutter);
    for (const auto* arcs : {&*arcs_outer, &*arcs_cutter}) {
        for (const CArc& arc : *arcs) {
            EXPECT_TRUE(arc.found);
        }
    }
    expect_contours(*p, {FOUR_QUARTERS, ELLIPSE_HOLE});

    // Cutting with the hole's polygon a second time removes nothing more.
    GpcPolygon again = gpc_polygon_clip(GpcOp::DIFFERENCE, cut, cutter->GetGpcPolygon());
    EXPECT_EQ(again.CountContours(), 2);
    GpcPolygon inside =
        gpc_polygon_clip(GpcOp::INTERSECTION, outer->GetGpcPolygon(), cutter->GetGpcPolygon());
    ASSERT_EQ(inside.CountContours(), 1);
    // The cutter lies inside the outline, so their intersection is the cutter itself, with no
    // vertex added or merged.
    EXPECT_EQ(inside.contours[0].vertices.size(),
              cutter->GetGpcPolygon().contours[0].vertices.size());
}

// Covers shapes where flattening or recovery has little to work with: contours made only of arcs,
// points that coincide after rounding, and outlines without area.
TEST(PolyLineClipping, OddOutlinesRebuildSafely) {
    // Two-corner lenses: each contour is nothing but two arcs. Deleting the approximation
    // corners must not remove the contour.
    Contour lens = {{5 * ONE_MM, 5 * ONE_MM, CW}, {10 * ONE_MM, 10 * ONE_MM, CW}};
    Contour square = {
        {0, 0, S}, {20 * ONE_MM, 0, S}, {20 * ONE_MM, 20 * ONE_MM, S}, {0, 20 * ONE_MM, S}};
    // An arc a few nanometres across: its approximation points fall onto each other.
    Contour tiny = {{0, 0, S},
                    {10 * ONE_MM, 0, S},
                    {10 * ONE_MM, 10 * ONE_MM, S},
                    {3, 10 * ONE_MM, CCW},
                    {0, 10 * ONE_MM - 3, S}};
    // A flat arc: its rounded points run in line for long stretches.
    Contour flat = {{0, 0, S},
                    {20 * ONE_MM, 0, S},
                    {20 * ONE_MM, 5 * ONE_MM, S},
                    {10 * ONE_MM, 5 * ONE_MM, CCW},
                    {0, 5 * ONE_MM + 20, S}};
    // The lens is tried both alone and as a hole, so recovery must keep a two-corner contour in
    // either role.
    for (const auto& contours :
         std::vector<std::vector<Contour>>{{lens}, {square, lens}, {tiny}, {flat}}) {
        auto p = outline(contours);
        EXPECT_EQ(p->RebuildWithGpc(), 1);
        expect_contours(*p, contours);
    }

    // No area at all: the outline is left as it was.
    struct Case {
        const char* name;
        Contour contour;
    } degenerate[] = {
        {"two corners", {{0, 0, S}, {ONE_MM, ONE_MM, S}}},
        {"one corner", {{ONE_MM, ONE_MM, S}}},
        {"three in a line", {{0, 0, S}, {ONE_MM, ONE_MM, S}, {2 * ONE_MM, 2 * ONE_MM, S}}},
        {"arc style on an axis-parallel pair", {{0, 0, CW}, {0, ONE_MM, CW}}},
    };
    // The corner count shows that a rebuild returning 0 has not emptied the outline.
    for (const Case& c : degenerate) {
        auto p = outline({c.contour});
        EXPECT_EQ(p->RebuildWithGpc(), 0) << c.name;
        EXPECT_EQ(p->CountCorners(), static_cast<int>(c.contour.size())) << c.name;
    }
}

// An arc is recovered only when its whole run of points is still there; a run with a gap stays as
// straight sides.
TEST(PolyLineClipping, RecoveryLeavesCutArcsAndOpenContoursAlone) {
    auto p = outline({FOUR_QUARTERS});
    auto arcs = p->BuildGpcPolygon(-1);
    ASSERT_TRUE(arcs);
    // Holds the flattened points as ordinary corners, with no clipping in between, so the gap made
    // below is the only difference from what the arcs describe.
    auto flat = from_polygon(p->GetGpcPolygon());
    const int flat_corners = flat->CountCorners();
    // Drop one point inside the big arc (the only corners strictly inside its box), as a
    // clipper that cut the arc would: that arc no longer matches, the other three do.
    const CArc big = (*arcs)[2];
    // The strict comparisons leave out the arc's own ends, (20, 40) and (0, 20) mm, which lie on
    // the edges of the box. Stopping after the first match removes exactly one point.
    for (int i = 0; i < flat->CountCorners(); ++i) {
        if (flat->GetCornerX(i) > 0 && flat->GetCornerX(i) < 20 * ONE_MM &&
            flat->GetCornerY(i) > 20 * ONE_MM && flat->GetCornerY(i) < 40 * ONE_MM) {
            flat->DeleteCorner(i, false);
            break;
        }
    }
    flat->RecoverArcSides(*arcs);
    EXPECT_EQ(count_arc_sides(*flat), 3);
    EXPECT_FALSE((*arcs)[2].found);
    int removed = 0;
    for (const CArc& arc : *arcs) {
        removed += arc.found ? arc.n - 1 : 0;
    }
    // One corner was deleted by hand, and each recovered arc loses its n - 1 intermediate points;
    // an arc of 18 points loses 17 corners.
    EXPECT_EQ(flat->CountCorners(), flat_corners - 1 - removed);

    // An open polyline with the arc's corners in place is not searched.
    CPolyLine open;
    // The line begins at the arc's start and has n further corners, one nanometre apart, so it is
    // long enough to hold a run of the arc's length.
    open.BeginPolyline(LAYER, WIDTH, 0, big.start.x, big.start.y, 0);
    for (int i = 1; i <= big.n; ++i) {
        open.AddCorner(big.start.x + i, big.start.y, S, false);
    }
    std::vector<CArc> one{big};
    one[0].found = false;
    open.RecoverArcSides(one);
    EXPECT_FALSE(one[0].found);
    EXPECT_EQ(open.CountCorners(), big.n + 1);
}

// Operation 1 is intersection. Squares from 0 to 1000 and from 500 to 1500 mils share the square
// from 500 to 1000.
TEST(PolyLineCombine, IntersectionInWholeMils) {
    // Arguments are in mils and the corners in nanometres, so they lie exactly on the mil grid and
    // rounding cannot move them.
    auto mil_square = [](Length left, Length bottom, Length side) {
        return outline({{{left * NM_PER_MIL, bottom * NM_PER_MIL, S},
                         {(left + side) * NM_PER_MIL, bottom * NM_PER_MIL, S},
                         {(left + side) * NM_PER_MIL, (bottom + side) * NM_PER_MIL, S},
                         {left * NM_PER_MIL, (bottom + side) * NM_PER_MIL, S}}});
    };
    auto a = mil_square(0, 0, 1000);
    auto b = mil_square(500, 500, 1000);
    a->CombineByClipper(1, *b);
    expect_contours(*a, {{{500 * NM_PER_MIL, 500 * NM_PER_MIL, S},
                          {1000 * NM_PER_MIL, 500 * NM_PER_MIL, S},
                          {1000 * NM_PER_MIL, 1000 * NM_PER_MIL, S},
                          {500 * NM_PER_MIL, 1000 * NM_PER_MIL, S}}});
    EXPECT_EQ(a->GetLayerNumber(), LAYER);
    EXPECT_EQ(b->CountCorners(), 4) << "the other outline is unchanged";

    // Corners off the mil grid, some negative, with a hole and an arc: all move to whole
    // mils toward zero, and hole and arc are gone.
    auto c =
        outline({{{-30000, -30000, S}, {60000, -30000, CCW}, {90000, 10000, S}, {-30000, 10000, S}},
                 {{-20000, -20000, S}, {0, -20000, S}, {0, 0, S}}});
    auto big = mil_square(-100, -100, 200);
    // The big square reaches 100 mils each way and covers the whole outline, so only rounding
    // changes the corners: 90000 / 25400 cuts to 3 mils, or 76200, and -30000 to -1 mil, or
    // -25400.
    c->CombineByClipper(1, *big);
    expect_contours(*c, {{{-25400, -25400, S}, {50800, -25400, S}, {76200, 0, S}, {-25400, 0, S}}});
}

// Operation 0 is union and 2 is difference. Numbers outside the known range throw instead of being
// ignored.
TEST(PolyLineCombine, OperationsAndEmptyResults) {
    auto mm_square = [](Length left, Length side) {
        return outline({{{left * ONE_MM, 0, S},
                         {(left + side) * ONE_MM, 0, S},
                         {(left + side) * ONE_MM, side * ONE_MM, S},
                         {left * ONE_MM, side * ONE_MM, S}}});
    };
    auto a = mm_square(0, 10);
    auto b = mm_square(5, 10);
    a->CombineByClipper(0, *b);
    // Evaluated from left to right in integers, the expression rounds down to a whole mil: 10 mm
    // gives 393 mils, or 9982200, and 15 mm gives 590 mils, or 14986000.
    EXPECT_EQ(a->GetCornerExtent(), (Rect{0, 10 * ONE_MM / NM_PER_MIL * NM_PER_MIL,
                                          15 * ONE_MM / NM_PER_MIL * NM_PER_MIL, 0}));

    // Nothing is left of a small square minus a big one: the outline stays as it was.
    auto small = mm_square(2, 1);
    auto cover = mm_square(0, 10);
    small->CombineByClipper(2, *cover);
    EXPECT_EQ(small->CountCorners(), 4);
    // 2 mm is not a whole number of mils, so an unchanged value shows that even the rounding was
    // not applied to the outline.
    EXPECT_EQ(small->GetCornerX(0), 2 * ONE_MM);

    EXPECT_THROW(small->CombineByClipper(4, *cover), std::out_of_range);
    EXPECT_THROW(small->CombineByClipper(-1, *cover), std::out_of_range);

    CPolyLine none;
    auto d = mm_square(0, 10);
    // Intersecting with nothing would leave nothing, and as with the difference above the outline
    // keeps its corners.
    d->CombineByClipper(1, none);
    EXPECT_EQ(d->CountCorners(), 4) << "clipping by an empty outline changes nothing";
}

// The two operations differ in who draws: after RebuildWithGpc the caller must call
// ShowOnDisplayList, while CombineByClipper leaves a drawn outline drawn.
TEST(PolyLineClipping, DrawnOutlinesAreRedrawnWhole) {
    // Declared before the outline and so destroyed after it, because an outline takes its elements
    // out of its list when it goes away.
    CDisplayList dl(2540);
    auto p = outline({FOUR_QUARTERS, ELLIPSE_HOLE});
    p->SetSelectorSize(50000);
    p->AttachDisplayList(&dl);
    ASSERT_TRUE(p->IsDrawn());
    EXPECT_EQ(p->RebuildWithGpc(), 1);
    EXPECT_FALSE(p->IsDrawn()) << "with arcs restored, the caller draws";
    p->ShowOnDisplayList();
    // Eight sides of the outer contour and four of the hole. Had an arc stayed flattened, its
    // points would raise this count.
    EXPECT_EQ(p->GetSideElements().size(), 12u);
    EXPECT_EQ(p->GetCornerSelectorElements().size(), 12u);
    EXPECT_GT(p->CountHatchLines(), 0);

    auto cover = outline({{{-ONE_MM, -ONE_MM, S},
                           {50 * ONE_MM, -ONE_MM, S},
                           {50 * ONE_MM, 50 * ONE_MM, S},
                           {-ONE_MM, 50 * ONE_MM, S}}});
    p->CombineByClipper(1, *cover);
    EXPECT_TRUE(p->IsDrawn());
    EXPECT_EQ(p->CountContours(), 1);
    // In a closed contour each corner starts one side, so a full redraw has as many side elements
    // as corners, with none left from the earlier drawing.
    EXPECT_EQ(p->GetSideElements().size(), static_cast<std::size_t>(p->CountCorners()));
}
