/*
 * Places parts of one small footprint and compares the exact board coordinates of pins, pads,
 * texts and adhesive spots with values worked out by hand. A footprint point is mirrored in x on
 * the bottom side, then turned clockwise by quarter turns, then shifted to the part's position,
 * and nearly all expected numbers follow from that order. Further tests cover the edge of the
 * coordinate range, the limit on parts, lookup by name and the replacement of footprints.
 * Coordinates are whole nanometres at display scale 1, so equality can be tested without
 * tolerance.
 */
#include "model/parts/PartList.h"

#include "PartFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// The part stands away from (0, 0), and x differs from y, so a missing shift or exchanged axes
// cannot pass unnoticed.
constexpr Point kOrigin{10000000, 20000000};

/// A footprint offset of k tenths of a millimetre, placed at kOrigin.
Point at(int kx, int ky) {
    // One tenth of a millimetre is 100000 units, so at(-10, 0) is (9000000, 20000000).
    return {kOrigin.x + kx * 100000, kOrigin.y + ky * 100000};
}

// A null result is a valid answer, and one test uses it to show that a pad's element is gone.
const dl_element* find_element(const CDisplayList& dl, int layer, id element_id) {
    for (const dl_element* el : dl.GetLayerElements(layer))
        if (el->m_id == element_id)
            return el;
    return nullptr;
}

// Footprint pin 1 at (-10, 0), pin 2 at (10, 5) with rectangle corners (7, 3) and (17, 7), the
// centroid at (1, 2), in tenths of a millimetre: clockwise quarter turns after mirroring x on
// the bottom side.
struct PlacementCase {
    int side;
    int angle;
    // The angle given to MovePart may lie outside 0 to 359, but the stored one may not: 450
    // becomes 90 and -90 becomes 270.
    int stored_angle;
    // A clockwise quarter turn takes (x, y) to (y, -x), so pin 2 at (10, 5) goes to (5, -10) at 90
    // degrees. On the bottom it is first mirrored to (-10, 5) and then lands at (5, 10). The
    // corners are those of the footprint in their original order, so corner1 may lie right of or
    // above corner2.
    Point pin1, pin2, corner1, corner2, centroid;
    int pad_layer; ///< where the surface pad of pin 2 lies
};

const PlacementCase kPlacements[] = {
    {0, 0, 0, at(-10, 0), at(10, 5), at(7, 3), at(17, 7), at(1, 2), LAY_TOP_COPPER},
    {0, 90, 90, at(0, 10), at(5, -10), at(3, -7), at(7, -17), at(2, -1), LAY_TOP_COPPER},
    {0, 180, 180, at(10, 0), at(-10, -5), at(-7, -3), at(-17, -7), at(-1, -2), LAY_TOP_COPPER},
    {0, 270, 270, at(0, -10), at(-5, 10), at(-3, 7), at(-7, 17), at(-2, 1), LAY_TOP_COPPER},
    {1, 0, 0, at(10, 0), at(-10, 5), at(-7, 3), at(-17, 7), at(-1, 2), LAY_BOTTOM_COPPER},
    {1, 90, 90, at(0, -10), at(5, 10), at(3, 7), at(7, 17), at(2, 1), LAY_BOTTOM_COPPER},
    {1, 180, 180, at(-10, 0), at(10, -5), at(7, -3), at(17, -7), at(1, -2), LAY_BOTTOM_COPPER},
    {1, 270, 270, at(0, 10), at(-5, -10), at(-3, -7), at(-7, -17), at(-2, -1), LAY_BOTTOM_COPPER},
    // A negative angle counts back from 360; one above 359 wraps.
    {0, -90, 270, at(0, -10), at(-5, 10), at(-3, 7), at(-7, 17), at(-2, 1), LAY_TOP_COPPER},
    {1, 450, 90, at(0, -10), at(5, 10), at(3, 7), at(7, 17), at(2, 1), LAY_BOTTOM_COPPER},
};

TEST(PartListTest, PinsPadsAndCentroidLandWhereTheFootprintSaysOnBothSidesAtEveryTurn) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " angle " << c.angle);
        PartBoard board;
        cpart& part = board.Add("U1", {0, 0});
        // The part is first placed at the origin and then moved, so pins and elements have to be
        // worked out again; values left from the first placement would fail.
        board.plist.MovePart(part, kOrigin.x, kOrigin.y, c.angle, c.side);
        EXPECT_EQ(board.plist.GetAngle(part), c.stored_angle);

        EXPECT_EQ(board.plist.GetPinPoint(part, 0), c.pin1);
        EXPECT_EQ(board.plist.GetPinPointByName(part, "2"), c.pin2);
        EXPECT_EQ(board.plist.GetCentroidPoint(part), c.centroid);
        // Each pin also stores its board position, which must agree with the one GetPinPoint
        // returns.
        EXPECT_EQ((Point{part.m_arrPartPins[1].x, part.m_arrPartPins[1].y}), c.pin2);
        // The drilled pin reports the same layer on either side, while the surface pin changes
        // copper layer with the part.
        EXPECT_EQ(board.plist.GetPinLayer(part, 0), LAY_PAD_THRU);
        EXPECT_EQ(board.plist.GetPinLayer(part, 1), c.pad_layer);

        const dl_element* rect = find_element(board.dlist, c.pad_layer, id(ID_PART, PART_PAD, 1));
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->gtype, DL_RECT);
        EXPECT_EQ((Point{rect->x, rect->y}), c.corner1);
        EXPECT_EQ((Point{rect->x2, rect->y2}), c.corner2);
        // The element's centre is the pin, not the middle of the rectangle: the pad reaches 3 to
        // one side and 7 to the other, so its middle would be at 12 instead of 10.
        EXPECT_EQ((Point{rect->xc, rect->yc}), c.pin2);
        const dl_element* hole = find_element(board.dlist, LAY_PAD_THRU, id(ID_PART, PART_PAD, 0));
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ((Point{hole->x, hole->y}), c.pin1);
    }
}

TEST(PartListTest, APartThatWouldLeaveTheRangeOfCoordinatesIsToldBeforeItIsDrawn) {
    constexpr Length EDGE = std::numeric_limits<Length>::max();
    PartBoard b;
    const PartText ref{true, 0, 1500000, 0, 22000, 2000};
    // How far the footprint reaches toward +x from its origin.
    const Length reach = std::max(b.fp->GetBounds().right, b.fp->sel_rect.right);
    const struct {
        const char* what;
        PartPlacement where;
        Length ref_size;
        // The tight rows differ by one unit: at EDGE - reach the footprint just fits, one more and
        // it does not. On the bottom at 90 degrees (x, y) becomes (y, x), so there the reach
        // toward +x has to be taken off the y coordinate.
        PartReach expected;
    } cases[] = {
        {"well inside", {{0, 0}, 0, 0}, 22000, PartReach::Fits},
        {"just inside", {{EDGE - reach, 0}, 0, 0}, 22000, PartReach::Fits},
        {"over the edge", {{EDGE - reach + 1, 0}, 0, 0}, 22000, PartReach::Footprint},
        {"turned over the top", {{0, EDGE - reach + 1}, 1, 90}, 22000, PartReach::Footprint},
        {"over the far edge", {{-EDGE + 1000000, 0}, 1, 180}, 22000, PartReach::Footprint},
        {"huge reference", {{0, 0}, 0, 0}, 2000000000, PartReach::Reference},
    };
    // The value is left empty throughout, so only the footprint and the reference can cause a
    // refusal.
    for (const auto& c : cases) {
        PartText r = ref;
        r.size = c.ref_size;
        EXPECT_EQ(b.plist.CheckPartReach(b.fp.get(), c.where, r, "AB", {}, ""), c.expected)
            << c.what;
    }
    // Drawn anyway, every point stops at the edge rather than overflowing.
    const Point far = footprint_to_board({{EDGE - 10, -EDGE}, 1, 90}, {-1000, 1000});
    // The offset (-1000, 1000) becomes (1000, -1000) on the bottom at 90 degrees. Added to (EDGE -
    // 10, -EDGE), both coordinates pass the range and are held at its two ends.
    EXPECT_EQ(far, (Point{EDGE, std::numeric_limits<Length>::min()}));
}

TEST(PartListTest, AReferenceFitsUpToTheEdgeOfTheRangeAndNotAUnitBeyond) {
    // "AB" of the test font, 22000 high with strokes 2000 wide, reaches from 1000 before its
    // anchor to 1000 beyond its advance of 25000, and from 1000 below the baseline to 1000
    // above its height. Put 5 mm from the part's origin, it lies beyond the footprint.
    constexpr Length HI = std::numeric_limits<Length>::max();
    // The lowest value is used as it is, since for a two's complement integer it lies one further
    // from zero than the highest.
    constexpr Length LO = std::numeric_limits<Length>::min();
    // At 5 mm the text ends beyond the footprint on its own side, so PartReach::Reference can only
    // come from the text.
    constexpr Length AWAY = 5000000;
    PartBoard b;
    const struct {
        const char* what;
        // Unturned, the text ends 25000 + 1000 = 26000 past its anchor, which sets the right
        // limit. Turned by 90 degrees it runs downward, so only the 1000 before the anchor point
        // up. Mirrored, the 26000 point to the left.
        PartPlacement where;
        PartText ref;
        PartReach expected;
    } cases[] = {
        {"far inside", {{0, 0}, 0, 0}, {true, AWAY, 0, 0, 22000, 2000}, PartReach::Fits},
        {"at the right edge",
         {{HI - AWAY - 26000, 0}, 0, 0},
         {true, AWAY, 0, 0, 22000, 2000},
         PartReach::Fits},
        {"a unit beyond the right edge",
         {{HI - AWAY - 26000 + 1, 0}, 0, 0},
         {true, AWAY, 0, 0, 22000, 2000},
         PartReach::Reference},
        {"turned, at the top edge",
         {{0, HI - AWAY - 1000}, 0, 0},
         {true, 0, AWAY, 90, 22000, 2000},
         PartReach::Fits},
        {"turned, a unit beyond the top edge",
         {{0, HI - AWAY - 1000 + 1}, 0, 0},
         {true, 0, AWAY, 90, 22000, 2000},
         PartReach::Reference},
        {"mirrored, at the left edge",
         {{LO + AWAY + 26000, 0}, 1, 0},
         {true, AWAY, 0, 0, 22000, 2000},
         PartReach::Fits},
        {"mirrored, a unit beyond the left edge",
         {{LO + AWAY + 26000 - 1, 0}, 1, 0},
         {true, AWAY, 0, 0, 22000, 2000},
         PartReach::Reference},
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.plist.CheckPartReach(b.fp.get(), c.where, c.ref, "AB", {}, ""), c.expected)
            << c.what;
}

TEST(PartListTest, FootprintPointsLandAlikeOnePointOrManyAtATime) {
    // The point (3, 7) of a part at (100, 200): mirrored first on the bottom, then turned
    // clockwise by the quarter turns the angle holds.
    struct Case {
        // An angle counts by its whole quarter turns after wrapping: 135 is one turn, -45 wraps to
        // 315 and is three, and -719 wraps to 1 and is none. Side 2 gives the same point as side
        // 1.
        int side, angle;
        Point expected;
    };
    const Case cases[] = {
        {0, 0, {103, 207}},   {0, 90, {107, 197}},  {0, 180, {97, 193}},  {0, 270, {93, 203}},
        {0, 360, {103, 207}}, {0, 450, {107, 197}}, {0, -90, {93, 203}},  {0, -270, {107, 197}},
        {0, 45, {103, 207}},  {0, 135, {107, 197}}, {0, -45, {93, 203}},  {1, 0, {97, 207}},
        {1, 90, {107, 203}},  {1, 180, {103, 193}}, {1, 270, {93, 197}},  {1, -180, {103, 193}},
        {2, 90, {107, 203}},  {1, 719, {93, 197}},  {1, -719, {97, 207}},
    };
    for (const Case& c : cases) {
        const PartPlacement where{{100, 200}, c.side, c.angle};
        // At 90 degrees on top, (3, 7) turns to (7, -3), and adding (100, 200) gives (107, 197).
        EXPECT_EQ(footprint_to_board(where, {3, 7}), c.expected)
            << "side " << c.side << " angle " << c.angle;
        // This form is built once from the placement and then called with points. It must agree
        // with the single call, or parts of one footprint would drift apart.
        EXPECT_EQ(FootprintToBoard(where)({3, 7}), c.expected)
            << "side " << c.side << " angle " << c.angle;
    }
    // Both stop at the edge of the range alike.
    constexpr Length EDGE = std::numeric_limits<Length>::max();
    const PartPlacement far{{EDGE - 10, -EDGE}, 1, 90};
    // Comparing the two forms alone would pass if both were wrong in the same way, so the next
    // check names the expected point as well.
    EXPECT_EQ(FootprintToBoard(far)({-1000, 1000}), footprint_to_board(far, {-1000, 1000}));
    EXPECT_EQ(FootprintToBoard(far)({-1000, 1000}),
              (Point{EDGE, std::numeric_limits<Length>::min()}));
}

TEST(PartListTest, AdhesiveSpotsFollowThePartAndBadIndicesThrow) {
    PartBoard board;
    cpart& part = board.Add("U1", kOrigin, 1, 90);
    // (3, -4) mirrored to (-3, -4), then a quarter turn clockwise.
    EXPECT_EQ(board.plist.GetGluePoint(part, 0), at(-4, 3));
    EXPECT_THROW(board.plist.GetGluePoint(part, 1), std::out_of_range);
    // Valid indices end one below the count: the footprint has one spot and two pins, so 1 and 2
    // are the first bad ones.
    EXPECT_THROW(board.plist.GetPinPoint(part, 2), std::out_of_range);
    EXPECT_THROW(board.plist.GetPinPointByName(part, "3"), std::out_of_range);
    // Asking for the net of an unknown pin gives null, while asking for its position throws. A
    // caller cannot tell an unknown pin from one without a net by this answer.
    EXPECT_EQ(board.plist.GetPinNet(part, "3"), nullptr);
    // For the drilled pin the width is that of the 1500000 outer pads, not the 1200000 inner one.
    // For the rectangle it is the 400000 across, not the 1000000 along.
    EXPECT_EQ(board.plist.GetPinWidth(part, "1"), 1500000);
    EXPECT_EQ(board.plist.GetPinWidth(part, "2"), 400000);
}

TEST(PartListTest, TheFiveThousandAndFirstPartIsRefusedWithTheMessage) {
    ScriptedPrompter prompter;
    auto fp = make_test_footprint();
    // The list works without a display list and font, which allows thousands of parts here without
    // drawing any.
    CPartList plist(nullptr, nullptr, prompter);
    for (int i = 0; i < MAX_PARTS; ++i)
        ASSERT_NE(plist.AddPart(fp.get(), "R" + std::to_string(i), "", 0, 0, 0, 0, true, false),
                  nullptr);
    EXPECT_TRUE(prompter.messages.empty());

    // A refusal returns null and leaves the list as it was, so callers must test the result.
    // NewPart keeps to the same limit, and each refused call gives its own message.
    EXPECT_EQ(plist.AddPart(fp.get(), "R5000", "", 0, 0, 0, 0, true, false), nullptr);
    EXPECT_EQ(plist.NewPart(), nullptr);
    EXPECT_EQ(prompter.messages, (std::vector<std::string>{"Maximum number of parts exceeded",
                                                           "Maximum number of parts exceeded"}));
    EXPECT_EQ(plist.GetNumParts(), MAX_PARTS);
    EXPECT_EQ(plist.FindPart("R5000"), nullptr);

    // The limit applies to the parts present, not to those ever added, so removing one makes room
    // for R5000.
    plist.RemovePart(*plist.FindPart("R17"));
    EXPECT_NE(plist.AddPart(fp.get(), "R5000", "", 0, 0, 0, 0, true, false), nullptr);
}

TEST(PartListTest, PartsKeepTheirOrderAndAreFoundByExactReference) {
    PartBoard board;
    EXPECT_EQ(board.plist.GetFirstPart(), nullptr);
    EXPECT_EQ(board.plist.FindPart("R1"), nullptr);
    cpart& r1 = board.Add("R1", {0, 0});
    cpart& r2 = board.Add("R2", {0, 0});
    cpart& r3 = board.Add("R3", {0, 0});
    EXPECT_EQ(board.plist.GetFirstPart(), &r1);
    EXPECT_EQ(board.plist.GetNextPart(r1), &r2);
    EXPECT_EQ(board.plist.GetNextPart(r3), nullptr);
    EXPECT_EQ(board.plist.FindPart("R2"), &r2);
    // Upper and lower case count as different in references.
    EXPECT_EQ(board.plist.FindPart("r2"), nullptr);

    board.plist.RemovePart(r2);
    // Removing the middle part joins its neighbours, and references to the remaining parts stay
    // valid.
    EXPECT_EQ(board.plist.GetNextPart(r1), &r3);
    EXPECT_EQ(board.plist.GetNumParts(), 2);
    EXPECT_EQ(board.plist.CountPartsUsingFootprint(board.fp.get()), 2);
}

TEST(PartListTest, FindPartFollowsRenamesAndGivesTheFirstOfARepeatedName) {
    PartBoard board;
    cpart& r1 = board.Add("R1", {0, 0});
    cpart& r2 = board.Add("R2", {0, 0});
    cpart& r3 = board.Add("R3", {0, 0});
    board.plist.RenamePart(r1, "R9");
    EXPECT_EQ(board.plist.FindPart("R1"), nullptr);
    EXPECT_EQ(board.plist.FindPart("R9"), &r1);

    // A later part renamed to an earlier one's name, and an earlier part to a later one's.
    board.plist.RenamePart(r3, "R9");
    // When names repeat, the part that comes first in the list wins, not the one that was renamed
    // last.
    EXPECT_EQ(board.plist.FindPart("R9"), &r1);
    board.plist.RenamePart(r2, "R9");
    EXPECT_EQ(board.plist.FindPart("R9"), &r1);
    board.plist.RemovePart(r1);
    // With r1 gone, R9 passes to r2, which stands before r3 in the list although it got the name
    // later.
    EXPECT_EQ(board.plist.FindPart("R9"), &r2);
    // SetPartData can change the name too, so the lookup has to follow it just as it follows
    // RenamePart: R9 now falls to r3.
    board.plist.SetPartData(r2, board.fp.get(), "R2", "PKG", 0, 0, 0, 0, true, false);
    EXPECT_EQ(board.plist.FindPart("R9"), &r3);
    EXPECT_EQ(board.plist.FindPart("R2"), &r2);
    board.plist.RemoveAllParts();
    EXPECT_EQ(board.plist.FindPart("R9"), nullptr);
}

TEST(PartListTest, ANewPartTakesItsFootprintsTextsAndZeroedPins) {
    PartBoard board;
    cpart& part = board.Add("U1", kOrigin, 0, 90);
    EXPECT_EQ(part.m_id, id(ID_PART));
    EXPECT_EQ(part.package, "PKG");
    // Text positions are kept relative to the footprint: the part stands at kOrigin and is turned
    // by 90 degrees, yet the reference still reads (0, 1500000) at angle 0.
    EXPECT_EQ(part.m_ref, (PartText{true, 0, 1500000, 0, 22000, 2000}));
    EXPECT_EQ(part.m_value, (PartText{true, 0, -1500000, 0, 22000, 2000}));
    ASSERT_EQ(part.m_arrPartPins.size(), 2u);
    for (const part_pin& pin : part.m_arrPartPins) {
        EXPECT_EQ(pin.net, nullptr);
        EXPECT_EQ(pin.drc.hole_size, 0);
        EXPECT_EQ(pin.drc.min_x, 0);
        EXPECT_EQ(pin.drc.max_r, 0);
        EXPECT_EQ(pin.drc.layers, 0u);
    }

    // Without a footprint there is nothing to take pins or texts from, so the part stays without
    // pins, with default texts and undrawn.
    cpart& bare = *board.plist.AddPart(nullptr, "X1", "", 5, 6, 0, 0, true, false);
    EXPECT_TRUE(bare.m_arrPartPins.empty());
    EXPECT_EQ(bare.m_ref, PartText{});
    EXPECT_FALSE(bare.drawn);
}

TEST(PartListTest, TextMovesRoundTripForEverySideAndAngle) {
    for (int side : {0, 1}) {
        for (int angle : {0, 90, 180, 270, -90}) {
            SCOPED_TRACE(testing::Message() << "side " << side << " angle " << angle);
            PartBoard board;
            cpart& part = board.Add("U1", {3000000, -2000000}, side, angle);
            // The call takes board coordinates, while the part keeps its texts relative to itself.
            // Reading the point back therefore tests the conversion in both directions, and an
            // angle of -90 comes back as 270.
            board.plist.MoveRefText(part, 5000000, 7000000, -90, 30000, 3000);
            EXPECT_EQ(board.plist.GetRefTextPoint(part), (Point{5000000, 7000000}));
            EXPECT_EQ(board.plist.GetRefAngle(part), 270);
            EXPECT_EQ(part.m_ref.size, 30000);
            EXPECT_EQ(part.m_ref.w, 3000);

            board.plist.MoveValue(part, -4000000, 1000000, 450, 25000, 2500);
            EXPECT_EQ(board.plist.GetValuePoint(part), (Point{-4000000, 1000000}));
            EXPECT_EQ(board.plist.GetValueAngle(part), 90);
        }
    }
}

TEST(PartListTest, MovingTheOriginShiftsPartsWithFootprintsOnly) {
    PartBoard board;
    cpart& part = board.Add("U1", kOrigin, 1, 90);
    cpart& bare = *board.plist.AddPart(nullptr, "X1", "", 5, 6, 0, 0, true, false);
    const Point pin = board.plist.GetPinPoint(part, 1);
    board.plist.MoveOrigin(-1000, 2000);
    EXPECT_EQ((Point{part.x, part.y}), (Point{kOrigin.x - 1000, kOrigin.y + 2000}));
    // The stored pin positions must shift by the same amount as the part, or they would no longer
    // match it.
    EXPECT_EQ((Point{part.m_arrPartPins[1].x, part.m_arrPartPins[1].y}),
              (Point{pin.x - 1000, pin.y + 2000}));
    EXPECT_EQ((Point{bare.x, bare.y}), (Point{5, 6}));
}

TEST(PartListTest, FootprintChangesReachThePartsOfThatName) {
    PartBoard board;
    cpart& part = board.Add("U1", kOrigin);
    auto other = make_test_footprint();
    other->name = "OTHER";
    // Footprints are matched by name, so a shape called OTHER leaves the part on its own
    // footprint, however alike the two are.
    board.plist.FootprintChanged(*other);
    EXPECT_EQ(part.shape, board.fp.get());

    auto replaced = make_test_footprint();
    // The replacement keeps the name FP but lacks pin 2, so the part must drop a pin as well as
    // change its shape.
    replaced->pins.pop_back();
    board.plist.FootprintChanged(*replaced);
    EXPECT_EQ(part.shape, replaced.get());
    EXPECT_EQ(part.m_arrPartPins.size(), 1u);
    // The pad of the dropped pin must leave the display, while pin 1's pad is drawn again.
    EXPECT_EQ(find_element(board.dlist, LAY_TOP_COPPER, id(ID_PART, PART_PAD, 1)), nullptr);
    EXPECT_NE(find_element(board.dlist, LAY_TOP_COPPER, id(ID_PART, PART_PAD, 0)), nullptr);
}

TEST(PartListTest, QuarterTurnsOfPointsAndRectangles) {
    const Point c{100, 200};
    // Less than a full quarter turn leaves the point where it is.
    EXPECT_EQ(CPartList::RotatePoint({300, 200}, 45, c), (Point{300, 200}));
    // The offset from the centre is (200, 0). Turned clockwise it is (0, -200), which gives (100,
    // 0).
    EXPECT_EQ(CPartList::RotatePoint({300, 200}, 90, c), (Point{100, 0}));
    EXPECT_EQ(CPartList::RotatePoint({300, 200}, 270, c), (Point{100, 400}));
    // The corners (0, 10) and (20, 0) turn to (10, 0) and (0, -20). The result is put in order
    // again, so left stays below right and bottom below top.
    EXPECT_EQ(CPartList::RotateRect({0, 10, 20, 0}, 90, {0, 0}), (Rect{0, 0, 10, -20}));
}

} // namespace
