/*
 * Checks what happens to a net's copper areas when outlines cross themselves or each other:
 * clipping into pieces, refusing crossing arcs, uniting overlaps, and dropping outlines that
 * enclose nothing. Areas are addressed by index, and clipping or combining can append, remove and
 * renumber them, so the tests look outlines up again after such calls. A scripted prompter records
 * the messages and can tick their check box. Messages number areas from 1, the code from 0. The
 * utility field marks areas as modified, and merging can be limited to marked ones.
 */
#include "AreaFixture.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

/// Net GND joins both pins of U1, at (0, 0) and (1, 0) mm.
struct ClipFixture : AreaFixture {
    // The base fixture is constructed before the members, so its Net can already be called to bind
    // the reference.
    ClipFixture() : net(Net("GND", {{"U1", "1"}, {"U1", "2"}})) {}

    /// A closed area through the corners, side i with styles[i] (straight when none given).
    int Polygon(int layer, std::vector<Point> corners, std::vector<SideStyle> styles = {},
                int hatch = CPolyLine::NO_HATCH) {
        // Missing styles are filled with straight ones: a single ARC_CW for a bow tie bends side 0
        // and leaves the other three straight. There must be at least one corner, as corners[0]
        // and the last style are read unchecked.
        styles.resize(corners.size(), SideStyle::STRAIGHT);
        // The first corner opens the area. Every further corner takes the style of the side that
        // leads to it, hence styles[i - 1], and the last style is left for the closing side.
        const int ia = nets.NewArea(net, layer, corners[0].x, corners[0].y, hatch);
        for (std::size_t i = 1; i < corners.size(); ++i)
            nets.AddAreaCorner(net, ia, corners[i].x, corners[i].y, static_cast<int>(styles[i - 1]),
                               false);
        net.area[ia].poly->CloseContour(styles.back(), true);
        return ia;
    }

    // Fetches the outline by index at the time of the call, as an index may belong to another area
    // after a clip or a merge.
    const CPolyLine& Outline(int ia) const { return *net.area.at(ia).poly; }

    /// Whether any side of the area is an arc from `from` to `to` (either direction).
    bool HasArc(int ia, Point from, Point to) const {
        // The end corner is asked for rather than taken as i + 1, because the closing side runs
        // back to the start of its contour.
        const CPolyLine& poly = Outline(ia);
        for (int i = 0; i < poly.CountCorners(); ++i) {
            const CPolyPt& a = poly.GetCorner(i);
            const CPolyPt& b = poly.GetCorner(poly.GetSideEndCorner(i));
            // Both directions count, so the check does not depend on which way round a result
            // runs. Coordinates must match exactly: an arc whose ends moved by a nanometre is not
            // found.
            const bool ends = (a.x == from.x && a.y == from.y && b.x == to.x && b.y == to.y) ||
                              (a.x == to.x && a.y == to.y && b.x == from.x && b.y == from.y);
            // Either arc sense is accepted, since reversing a side also turns clockwise into
            // counterclockwise.
            if (ends && poly.GetSideStyle(i) != SideStyle::STRAIGHT)
                return true;
        }
        return false;
    }

    cnet& net;
    ScriptedPrompter prompter;
};

// The helpers are kept apart from the test base class so that table tests can create a fresh
// ClipFixture for every row.
struct AreaClippingTest : ::testing::Test, ClipFixture {};

// A bow tie: the sides (0,0)-(10,10) and (10,0)-(0,10) cross at (5,5).
const std::vector<Point> BOW_TIE = {{0, 0}, {10 * mm, 10 * mm}, {10 * mm, 0}, {0, 10 * mm}};

TEST_F(AreaClippingTest, FigureEightIsSplitIntoTwoMarkedAreas) {
    // This area takes index 0, so the bow tie gets index 1 and the message has to call it area 2.
    Rectangle(net, TOP, 20 * mm, 0, 30 * mm, 10 * mm); // area 0, far away
    const int ia = Polygon(TOP, BOW_TIE, {}, CPolyLine::DIAGONAL_EDGE);
    // A mark set beforehand shows that clipping clears the marks of areas it did not touch: it
    // must be back at 0 afterwards, while both pieces carry 1.
    net.area[0].utility = 1;

    EXPECT_EQ(nets.CheckAreaSelfIntersection(net, ia), SelfIntersection::Straight);
    EXPECT_EQ(nets.ClipArea(net, ia, true, true, &prompter), ClipResult::Clipped);

    ASSERT_EQ(net.NumAreas(), 3);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Area 2 of net \"GND\" is self-intersecting and will be "
                                    "clipped.\nThis may result in splitting the area.\nIf the area "
                                    "is complex, this may take a few seconds.");
    EXPECT_EQ(net.area[0].utility, 0);
    // One loop stays at the area's index, the other is appended; together they are the tie.
    const CPolyLine& kept = Outline(1);
    const CPolyLine& added = Outline(2);
    EXPECT_EQ(kept.CountCorners(), 3);
    EXPECT_EQ(added.CountCorners(), 3);
    // Which loop keeps the index is left open. The point (1, 5) lies in the left triangle and (9,
    // 5) in the right, so the three checks together demand that each outline holds exactly one of
    // them.
    EXPECT_NE(kept.ContainsPoint(1 * mm, 5 * mm), added.ContainsPoint(1 * mm, 5 * mm));
    EXPECT_NE(kept.ContainsPoint(9 * mm, 5 * mm), added.ContainsPoint(9 * mm, 5 * mm));
    EXPECT_EQ(kept.ContainsPoint(1 * mm, 5 * mm), added.ContainsPoint(9 * mm, 5 * mm));
    // The appended piece must take over layer and hatch from the original and get an owner id with
    // its own index, just like the piece that stayed.
    for (int i : {1, 2}) {
        EXPECT_EQ(net.area[i].utility, 1) << i;
        EXPECT_EQ(Outline(i).GetLayerNumber(), TOP) << i;
        EXPECT_EQ(Outline(i).GetHatch(), CPolyLine::DIAGONAL_EDGE) << i;
        EXPECT_EQ(Outline(i).GetOwnerId(), id(ID_NET, ID_AREA, i)) << i;
        EXPECT_TRUE(Outline(i).IsDrawn()) << i;
        EXPECT_EQ(Outline(i).GetOwnerPtr(), &net) << i;
        EXPECT_EQ(nets.CheckAreaSelfIntersection(net, i), SelfIntersection::None) << i;
    }
    // The new loop's sides are drawn on its layer under its own id.
    for (dl_element* side : added.GetSideElements())
        EXPECT_EQ(dlist.GetElementId(side).i, 2);
}

TEST_F(AreaClippingTest, CrossingArcIsRefusedAndItsMessageCanBeSwitchedOff) {
    // The one given style bends side 0, from (0,0) to (10,10), so the crossing now involves an
    // arc.
    const int ia = Polygon(TOP, BOW_TIE, {SideStyle::ARC_CW});
    EXPECT_EQ(nets.CheckAreaSelfIntersection(net, ia), SelfIntersection::Arc);
    // The check also stores its result in the area besides returning it.
    EXPECT_EQ(net.area[ia].self_intersection, SelfIntersection::Arc);

    // A refused outline stays as it was, with its four corners and the arc, and no area is added.
    EXPECT_EQ(nets.ClipArea(net, ia, true, true, &prompter), ClipResult::ArcsCross);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "Area 1 of net \"GND\" has arcs intersecting other sides.\nThis may cause problems "
              "with other editing operations,\nsuch as adding cutouts. It can't be fixed "
              "automatically.\nManual correction is recommended.\n");
    EXPECT_EQ(Outline(ia).CountCorners(), 4);
    EXPECT_EQ(Outline(ia).GetSideStyle(0), SideStyle::ARC_CW);
    EXPECT_EQ(net.NumAreas(), 1);

    // The box offers "don't show again"; ticking it silences the message for the run.
    EXPECT_EQ(prompter.check_box_messages, 1);
    // The tick takes effect after the message it belongs to: this call still shows one, making two
    // in all, and then the flag is off.
    prompter.tick_check_box = true;
    EXPECT_EQ(nets.AreaOutlineChanged(net, ia, true, true, &prompter), ClipResult::ArcsCross);
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_FALSE(nets.AreaMessages().clip_arcs);
    // Silence affects only the message; the caller still learns that arcs cross.
    EXPECT_EQ(nets.AreaOutlineChanged(net, ia, true, true, &prompter), ClipResult::ArcsCross);
    EXPECT_EQ(nets.ClipArea(net, ia, false, true, &prompter), ClipResult::ArcsCross);
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(Outline(ia).CountCorners(), 4);
}

TEST_F(AreaClippingTest, CleanOutlineGoesThroughTheClipperWithItsArcs) {
    // A rectangle whose top right corner is rounded by an arc from (8,10) to (10,8).
    const int ia =
        Polygon(TOP, {{0, 0}, {10 * mm, 0}, {10 * mm, 8 * mm}, {8 * mm, 10 * mm}, {0, 10 * mm}},
                {SideStyle::STRAIGHT, SideStyle::STRAIGHT, SideStyle::ARC_CCW});
    EXPECT_EQ(nets.ClipArea(net, ia, true, true, &prompter), ClipResult::NoCrossing);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(net.NumAreas(), 1);
    // Five corners mean that the arc came back as one side and not as a chain of short straight
    // ones.
    EXPECT_EQ(Outline(ia).CountCorners(), 5);
    EXPECT_TRUE(HasArc(ia, {10 * mm, 8 * mm}, {8 * mm, 10 * mm}));
    // The area is marked as modified even though no crossing was found.
    EXPECT_EQ(net.area[ia].utility, 1);
    EXPECT_TRUE(Outline(ia).IsDrawn());
}

TEST_F(AreaClippingTest, OutlineThatEnclosesNothingVanishes) {
    struct Row {
        const char* name;
        std::vector<Point> corners;
    };
    const Row rows[] = {
        {"corners in line", {{0, 0}, {5 * mm, 0}, {10 * mm, 0}}},
        {"two straight corners", {{0, 0}, {5 * mm, 5 * mm}}},
        {"line folded back", {{0, 0}, {10 * mm, 0}, {5 * mm, 0}, {8 * mm, 0}}},
    };
    for (const Row& row : rows) {
        // Every row needs its own net, because the vanishing area renumbers what is left.
        ClipFixture f;
        f.Polygon(TOP, row.corners);
        // Added second, at index 1, this rectangle has to move down to index 0 and have its owner
        // id changed to match.
        f.Rectangle(f.net, TOP, -mm, -mm, 10 * mm, 10 * mm);
        EXPECT_EQ(f.nets.AreaOutlineChanged(f.net, 0, true, true, &f.prompter),
                  ClipResult::Vanished)
            << row.name;
        ASSERT_EQ(f.net.NumAreas(), 1) << row.name;
        EXPECT_EQ(f.Outline(0).GetOwnerId(), id(ID_NET, ID_AREA, 0)) << row.name;
        EXPECT_EQ(f.Outline(0).CountCorners(), 4) << row.name;
        // The remaining area's contacts were found again: both U1 pins lie inside it.
        EXPECT_EQ(f.net.area[0].pins.size(), 2u) << row.name;
    }
}

TEST_F(AreaClippingTest, OutlineStillBeingDrawnIsLeftAlone) {
    // Two corners and no closing call leave this contour open, as during drawing.
    const int open = nets.NewArea(net, TOP, 5 * mm, 5 * mm, 0);
    nets.AddAreaCorner(net, open, 20 * mm, 5 * mm, 0, false);
    // The open line from (5, 5) to (20, 5) crosses this square's right side at x = 10, so the
    // areas stay apart only because one of them is not closed.
    Rectangle(net, TOP, 0, 0, 10 * mm, 10 * mm);

    EXPECT_EQ(nets.CheckAreaSelfIntersection(net, open), SelfIntersection::None);
    EXPECT_EQ(nets.ClipArea(net, open, true, true, &prompter), ClipResult::NoCrossing);
    EXPECT_EQ(Outline(open).CountCorners(), 2);
    // Even a direct request to combine is declined with false, without an exception, when one
    // outline is open.
    EXPECT_FALSE(nets.CombineAreaPair(net, open, 1));
    nets.MergeIntersectingAreas(net, true, false, &prompter);
    EXPECT_EQ(net.NumAreas(), 2);
    EXPECT_EQ(Outline(open).CountCorners(), 2);
}

TEST_F(AreaClippingTest, PairTestsByLayerExtentAndKindOfCrossing) {
    // Each row against the square (0, 0)-(10, 10) mm on top copper.
    struct Row {
        const char* name;
        int layer;
        std::vector<Point> corners;
        std::vector<SideStyle> styles;
        AreaPairIntersection expected;
        bool unites; ///< what CombineAreaPair makes of the pair
    };
    const std::vector<Point> overlap = {
        {5 * mm, 5 * mm}, {15 * mm, 5 * mm}, {15 * mm, 15 * mm}, {5 * mm, 15 * mm}};
    // The last two columns differ on purpose. Merging acts only on straight crossings, while a
    // direct combine unites whatever overlaps on the same layer, including arc crossings and an
    // area lying wholly inside.
    const Row rows[] = {
        {"overlap", TOP, overlap, {}, AreaPairIntersection::Straight, true},
        {"other layer", BOT, overlap, {}, AreaPairIntersection::None, false},
        // Its extent overlaps the square's; its long side x + y = 25 mm passes the corner.
        {"extents only",
         TOP,
         {{20 * mm, 5 * mm}, {20 * mm, 20 * mm}, {5 * mm, 20 * mm}},
         {},
         AreaPairIntersection::None,
         false},
        {"arc crossing",
         TOP,
         {{5 * mm, 5 * mm}, {15 * mm, 15 * mm}, {5 * mm, 15 * mm}},
         {SideStyle::ARC_CW},
         AreaPairIntersection::Arc,
         true},
        // Inside without a crossing: merging leaves it, uniting swallows it.
        {"inside",
         TOP,
         {{2 * mm, 2 * mm}, {4 * mm, 2 * mm}, {4 * mm, 4 * mm}},
         {},
         AreaPairIntersection::None,
         true},
    };
    for (const Row& row : rows) {
        ClipFixture f;
        f.Rectangle(f.net, TOP, 0, 0, 10 * mm, 10 * mm);
        f.Polygon(row.layer, row.corners, row.styles);
        EXPECT_EQ(f.nets.CheckAreaPairIntersection(f.net, 0, 1), row.expected) << row.name;
        // Any crossing counts here, arcs included, although an arc crossing does not lead to a
        // merge.
        EXPECT_EQ(f.nets.AreaIntersectsOthers(f.net, 0), row.expected != AreaPairIntersection::None)
            << row.name;

        // The last flag is false, so areas are examined without needing the modified mark.
        f.nets.MergeIntersectingAreas(f.net, true, false, &f.prompter);
        const bool merged = row.expected == AreaPairIntersection::Straight;
        EXPECT_EQ(f.net.NumAreas(), merged ? 1 : 2) << row.name;
        // A crossing gives one message in either case: straight ones announce the merge, arcs
        // explain why there is none.
        EXPECT_EQ(f.prompter.messages.size(), row.expected == AreaPairIntersection::None ? 0u : 1u)
            << row.name;
        if (row.expected == AreaPairIntersection::Arc) {
            EXPECT_EQ(f.prompter.messages.at(0),
                      "Areas 1 and 2 of net \"GND\" intersect, but some of the intersecting "
                      "sides are arcs.\nTherefore, these areas can't be combined.");
        }
        // After a merge there is no second area left to combine.
        if (merged)
            continue;
        // Four corners show that the merge attempt left the square as it was, so the direct
        // combine below starts from the original pair.
        EXPECT_EQ(f.Outline(0).CountCorners(), 4) << row.name;
        EXPECT_EQ(f.nets.CombineAreaPair(f.net, 0, 1), row.unites) << row.name;
        EXPECT_EQ(f.net.NumAreas(), row.unites ? 1 : 2) << row.name;
        EXPECT_EQ(f.Outline(0).GetLayerNumber(), TOP) << row.name;
    }
}

TEST_F(AreaClippingTest, OverlappingAreasUniteWithTheirArcs) {
    // Area 0: a square with its bottom left corner rounded; area 1: a square overlapping it
    // with its top right corner rounded; area 2 lies apart and moves down to index 1.
    Polygon(TOP, {{2 * mm, 0}, {10 * mm, 0}, {10 * mm, 10 * mm}, {0, 10 * mm}, {0, 2 * mm}},
            {SideStyle::STRAIGHT, SideStyle::STRAIGHT, SideStyle::STRAIGHT, SideStyle::STRAIGHT,
             SideStyle::ARC_CCW},
            CPolyLine::DIAGONAL_FULL);
    Polygon(TOP,
            {{5 * mm, 5 * mm},
             {15 * mm, 5 * mm},
             {15 * mm, 13 * mm},
             {13 * mm, 15 * mm},
             {5 * mm, 15 * mm}},
            {SideStyle::STRAIGHT, SideStyle::STRAIGHT, SideStyle::ARC_CCW});
    // This third area has index 2 until the other two unite; its x of 30 mm identifies it
    // afterwards.
    Rectangle(net, TOP, 30 * mm, 0, 40 * mm, 10 * mm);

    EXPECT_EQ(nets.CheckAreaPairIntersection(net, 0, 1), AreaPairIntersection::Straight);
    ASSERT_TRUE(nets.CombineAreaPair(net, 0, 1));
    ASSERT_EQ(net.NumAreas(), 2);
    const CPolyLine& united = Outline(0);
    EXPECT_EQ(united.CountContours(), 1);
    // 5 corners of each square, one of each hidden by the other, two new crossings.
    EXPECT_EQ(united.CountCorners(), 10);
    // This arc was the closing side of area 0, the next one an inner side of area 1. Both must
    // survive with exact end points.
    EXPECT_TRUE(HasArc(0, {0, 2 * mm}, {2 * mm, 0}));
    EXPECT_TRUE(HasArc(0, {15 * mm, 13 * mm}, {13 * mm, 15 * mm}));
    // The united area keeps the hatch of the lower index; area 1 was made with NO_HATCH.
    EXPECT_EQ(united.GetHatch(), CPolyLine::DIAGONAL_FULL);
    EXPECT_EQ(net.area[0].utility, 1);
    // The point (12, 12) lay only in area 1, so finding it here shows that its copper was taken
    // over.
    EXPECT_TRUE(united.ContainsPoint(12 * mm, 12 * mm));
    EXPECT_TRUE(united.IsDrawn());
    EXPECT_EQ(Outline(1).GetOwnerId(), id(ID_NET, ID_AREA, 1));
    EXPECT_EQ(Outline(1).GetCornerX(0), 30 * mm);

    // The first index must be smaller than the second, and the second must exist. Equal, swapped
    // or too large indices throw, unlike areas that merely do not overlap, which give false.
    EXPECT_THROW(nets.CombineAreaPair(net, 1, 1), std::out_of_range);
    EXPECT_THROW(nets.CombineAreaPair(net, 1, 0), std::out_of_range);
    EXPECT_THROW(nets.CombineAreaPair(net, 0, 2), std::out_of_range);
}

TEST_F(AreaClippingTest, EachUnitedPieceKeepsItsOwnHoles) {
    // Area 0 is cut in two by a band; the left piece has a hole of its own. Area 1 overlaps
    // the right piece, so the union has two outer contours.
    const int ia = Rectangle(net, TOP, 0, 0, 30 * mm, 10 * mm);
    // Corners added after a closed contour start a new one. The band from x = 10 to 20 mm reaches
    // 5 mm beyond the rectangle above and below, leaving pieces from 0 to 10 and from 20 to 30 mm.
    CPolyLine& poly = *net.area[ia].poly;
    for (Point p : {Point{10 * mm, -5 * mm}, Point{20 * mm, -5 * mm}, Point{20 * mm, 15 * mm},
                    Point{10 * mm, 15 * mm}})
        poly.AddCorner(p.x, p.y, SideStyle::STRAIGHT, false);
    poly.CloseContour(SideStyle::STRAIGHT, false);
    for (Point p : {Point{2 * mm, 2 * mm}, Point{4 * mm, 2 * mm}, Point{4 * mm, 4 * mm},
                    Point{2 * mm, 4 * mm}})
        poly.AddCorner(p.x, p.y, SideStyle::STRAIGHT, false);
    poly.CloseContour(SideStyle::STRAIGHT, true);
    // Reaches from 25 to 35 mm, so it joins the right piece and does not touch the left one.
    Rectangle(net, TOP, 25 * mm, 2 * mm, 35 * mm, 8 * mm);

    ASSERT_TRUE(nets.CombineAreaPair(net, 0, 1));
    ASSERT_EQ(net.NumAreas(), 2);
    int holes = 0;
    for (int i = 0; i < 2; ++i) {
        const CPolyLine& piece = Outline(i);
        // Contour 0 is the outer one, so holes are counted from 1.
        for (int k = 1; k < piece.CountContours(); ++k) {
            ++holes;
            const int corner = piece.GetContourFirstCorner(k);
            // The probe sits one nanometre off the hole's corner, and the outer contour of the
            // same piece must contain it. A hole attached to the wrong piece would fail here.
            EXPECT_TRUE(piece.ContourContainsPoint(0, piece.GetCornerX(corner) + 1,
                                                   piece.GetCornerY(corner) + 1))
                << i;
        }
        // The point (3, 3) is inside the hole for the left piece and outside the right piece
        // altogether, so it must be absent from both.
        EXPECT_FALSE(piece.ContainsPoint(3 * mm, 3 * mm)) << i;
    }
    // One hole in total: the band has become the gap between the pieces and must not be left over
    // as a contour.
    EXPECT_EQ(holes, 1);
    // The order of the two pieces is left open, so either index may hold the point.
    EXPECT_TRUE(Outline(0).ContainsPoint(32 * mm, 5 * mm) ||
                Outline(1).ContainsPoint(32 * mm, 5 * mm));
    EXPECT_TRUE(Outline(0).ContainsPoint(1 * mm, 1 * mm) ||
                Outline(1).ContainsPoint(1 * mm, 1 * mm));
}

TEST_F(AreaClippingTest, MergeUnitesChainsAndHonoursTheModifiedMark) {
    // Three squares in a row, each overlapping the next, and one on the other layer.
    for (int k = 0; k < 3; ++k)
        Rectangle(net, TOP, k * 8 * mm, 0, k * 8 * mm + 10 * mm, 10 * mm);
    Rectangle(net, BOT, 0, 0, 30 * mm, 10 * mm);

    // Only marked areas are examined here, and new areas carry no mark, so the overlapping squares
    // stay apart and nothing is shown.
    nets.MergeIntersectingAreas(net, true, true, &prompter);
    EXPECT_EQ(net.NumAreas(), 4);
    EXPECT_TRUE(prompter.messages.empty());

    // Area 0 takes in area 1, is examined again and takes in the former area 2.
    net.area[0].utility = 1;
    // The squares span 0 to 10, 8 to 18 and 16 to 26 mm. The first does not reach the third by
    // itself; it does so only after uniting with the second, which is why it has to be examined
    // again.
    nets.MergeIntersectingAreas(net, true, true, &prompter);
    ASSERT_EQ(net.NumAreas(), 2);
    // The point x = 25 belonged only to the third square, so it proves that the whole chain was
    // taken in.
    EXPECT_TRUE(Outline(0).ContainsPoint(25 * mm, 5 * mm));
    EXPECT_TRUE(Outline(0).ContainsPoint(1 * mm, 5 * mm));
    EXPECT_EQ(Outline(1).GetLayerNumber(), BOT);
    // The same text is expected twice: once area 1 is gone, the third square has moved to its
    // index and is called area 2 as well.
    const std::string message = "Areas 1 and 2 of net \"GND\" intersect and will be combined.\n"
                                "If they are complex, this may take a few seconds.";
    EXPECT_EQ(prompter.messages, (std::vector<std::string>{message, message}));

    prompter.tick_check_box = true;
    // Two more squares give two merges in one call. The first still shows its message, the third
    // in all, and the tick on it silences the second.
    Rectangle(net, TOP, 5 * mm, 5 * mm, 12 * mm, 12 * mm);
    Rectangle(net, TOP, 9 * mm, 9 * mm, 14 * mm, 14 * mm);
    nets.MergeIntersectingAreas(net, true, false, &prompter);
    EXPECT_EQ(net.NumAreas(), 2);
    EXPECT_EQ(prompter.messages.size(), 3u);
    EXPECT_FALSE(nets.AreaMessages().combine);
    // With the message switched off, a later call still merges and only skips the announcement.
    Rectangle(net, TOP, 5 * mm, 5 * mm, 12 * mm, 12 * mm);
    nets.MergeIntersectingAreas(net, true, false, &prompter);
    EXPECT_EQ(net.NumAreas(), 2);
    EXPECT_EQ(prompter.messages.size(), 3u);
}

TEST_F(AreaClippingTest, EditedOutlineIsClippedMergedAndItsContactsFound) {
    Rectangle(net, TOP, 5 * mm, -1 * mm, 8 * mm, 1 * mm); // far from both pins
    // A bow tie whose right loop overlaps area 0 and whose left loop holds U1.1 at (0, 0).
    const int ia =
        Polygon(TOP, {{-2 * mm, -2 * mm}, {6 * mm, 2 * mm}, {6 * mm, -2 * mm}, {-2 * mm, 2 * mm}});
    // With the last flag false, neither the clipping nor the merge that follows shows a message.
    // Two loops and the old area make three; the merge leaves two.
    EXPECT_EQ(nets.AreaOutlineChanged(net, ia, true, false, &prompter), ClipResult::Clipped);
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(net.NumAreas(), 2);
    // Contacts identify the pieces, as their order is left open. With two areas, 1 - with_pin is
    // the index of the other.
    int with_pin = -1;
    for (int i = 0; i < 2; ++i)
        if (!net.area[i].pins.empty())
            with_pin = i;
    ASSERT_NE(with_pin, -1);
    // The left loop also holds the pin at (1, 0): there it reaches from -0.5 to 0.5 mm in y.
    EXPECT_EQ(net.area[with_pin].pins.size(), 2u);
    // The point (7, 0) came only from the old rectangle and (4, 0) only from the right loop, so
    // one outline holding both shows that they were united.
    EXPECT_TRUE(Outline(1 - with_pin).ContainsPoint(7 * mm, 0));
    EXPECT_TRUE(Outline(1 - with_pin).ContainsPoint(4 * mm, 0));
}

TEST_F(AreaClippingTest, ClearancesCutTheAreaToTheLastOtherNetWithAreas) {
    const int ia = Rectangle(net, TOP, 0, 0, 10 * mm, 10 * mm);
    // With no other net having areas, the outline stays exactly as it was.
    nets.ApplyClearancesToArea(net, ia);
    EXPECT_EQ(Outline(ia).GetCornerExtent(), (Rect{0, 10 * mm, 10 * mm, 0}));

    cnet& a = Net("A", {});
    Rectangle(a, TOP, 5 * mm, 5 * mm, 20 * mm, 20 * mm);
    cnet& z = Net("Z", {});
    // This area meets the square in 0 to 5 by 0 to 2 mm, while A's area and Z's second one meet it
    // in 5 to 10 both ways. The extent checked below therefore tells which of them was used.
    Rectangle(z, TOP, -5 * mm, -5 * mm, 5 * mm, 2 * mm);
    Rectangle(z, TOP, 5 * mm, 5 * mm, 20 * mm, 20 * mm);
    nets.ApplyClearancesToArea(net, ia);
    // The overlap with Z's first area, in whole mils.
    const Rect extent = Outline(ia).GetCornerExtent();
    EXPECT_EQ(extent.left, 0);
    EXPECT_EQ(extent.bottom, 0);
    // 5 mm is about 196.85 mil and 2 mm about 78.74, so whole mils cannot hit them exactly and a
    // difference of up to one mil is allowed. The edges at 0 are whole mils and must match
    // exactly.
    EXPECT_LE(std::abs(extent.right - 5 * mm), NM_PER_MIL);
    EXPECT_LE(std::abs(extent.top - 2 * mm), NM_PER_MIL);
    EXPECT_TRUE(Outline(ia).IsDrawn());
}

} // namespace
