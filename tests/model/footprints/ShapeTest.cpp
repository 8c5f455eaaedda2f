/*
 * Checks the footprint class on its reset values, bounds, comparison, copying, pin look-up, pin
 * renaming and origin moves. Small builders make pins and pads, and one filler gives a footprint
 * the sample content that the clear, comparison, copy and origin tests share. Tables of cases
 * carry a label that is printed when a row fails. Several tests use the comparison as their
 * yardstick, so they depend on the test that pins down what it sees and ignores. Rectangles are
 * written left, top, right, bottom with y growing upwards, so top is the larger number.
 */
#include "model/footprints/Shape.h"

#include "model/texts/TextList.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Lengths are whole nanometres, 25400 to the mil, so the literal 2540000 below is 100 mil and
// 12700000 is 500 mil. Small bare numbers such as 61 are nanometres too, which keeps the rounding
// of halves visible.
constexpr Length mil = NM_PER_MIL;

// Sets no pad and no hole, so a pin straight from here covers only its own point until a test adds
// copper.
padstack Pin(std::string name, Length x, Length y, int angle = 0) {
    padstack ps;
    ps.name = std::move(name);
    ps.x = x;
    ps.y = y;
    ps.angle = angle;
    return ps;
}

// The width comes first because round, square and octagonal pads need nothing else; the extents
// matter only for elongated shapes. Members not named in the initializer keep their defaults.
pad Pad(PadShape shape, Length width, Length left = 0, Length right = 0) {
    return pad{.shape = shape, .left_extent = left, .right_extent = right, .width = width};
}

/// A footprint with something in every field that Compare looks at.
void Fill(CShape& shape) {
    shape.name = "FULL";
    shape.author = "me";
    shape.source = "sheet";
    shape.description = "all";
    padstack p1 = Pin("1", 0, 0);
    p1.top = Pad(PadShape::ROUND, 60 * mil);
    padstack p2 = Pin("2", 100 * mil, 0, 90);
    p2.top = Pad(PadShape::RECT, 20 * mil, 40 * mil, 10 * mil);
    shape.pins = {p1, p2};
    // The contour is left open with one arc side. The comparison test depends on both: it closes
    // the contour and flips the arc, and each must count as a difference.
    CPolyLine& poly = shape.outlines.emplace_back();
    poly.BeginPolyline(0, 7 * mil, 0, 0, 0, CPolyLine::NO_HATCH);
    poly.AddCorner(100 * mil, 50 * mil, SideStyle::ARC_CW, false);
    // The text is put on the layer that Copy gives to texts. On another layer a copy of this
    // footprint would not compare equal to it.
    shape.texts->AddText(1, 2, 0, false, false, FOOTPRINT_TEXT_LAYER, 30 * mil, 3 * mil, "T",
                         false);
    shape.centroid = Centroid{CentroidType::Set, 5, 6, 90};
    shape.adhesive_spots.push_back(glue{GluePosition::Set, 0, 7, 8});
}

TEST(Shape, FreshFootprintHoldsTheResetValues) {
    CShape shape;
    EXPECT_EQ(shape.name, "EMPTY_SHAPE");
    EXPECT_EQ(shape.units, MIL);
    EXPECT_EQ(shape.sel_rect, (Rect{.left = 0, .top = 12700000, .right = 12700000, .bottom = 0}));
    EXPECT_EQ(shape.ref_text, (TextPlacement{2540000, 2540000, 5080000, 0, 254000}));
    EXPECT_EQ(shape.value_text, (TextPlacement{2540000, 2540000, 0, 0, 254000}));
    EXPECT_EQ(shape.centroid, Centroid{});
    EXPECT_EQ(shape.GetNumPins(), 0);
    // Nothing to bound: the 100 mil square, and the selection rectangle stays.
    EXPECT_EQ(shape.GetBounds(), (Rect{.left = 0, .top = 2540000, .right = 2540000, .bottom = 0}));
    // With no geometry the call reports false and leaves the old rectangle in place, although
    // GetBounds still answers with its fallback square.
    EXPECT_FALSE(shape.GenerateSelectionRectangle());
    EXPECT_EQ(shape.sel_rect.top, 12700000);
    EXPECT_EQ(shape.GetDefaultCentroid(), (Point{0, 0}));

    // Filling first makes Clear prove that it removes content, as clearing a fresh footprint would
    // pass even if it did nothing.
    Fill(shape);
    shape.Clear();
    CShape fresh;
    EXPECT_TRUE(shape.Compare(fresh));
    EXPECT_EQ(shape.texts->GetNumTexts(), 0u);
}

// Copper starts as NONE but mask and paste as DEFAULT, which is a different value: the one means
// no pad, the other no setting of its own.
TEST(Shape, NewPinFollowsTheCopperPadInMaskAndPaste) {
    const padstack ps;
    EXPECT_EQ(ps.top.shape, PadShape::NONE);
    EXPECT_EQ(ps.inner.shape, PadShape::NONE);
    for (const pad* p : {&ps.top_mask, &ps.top_paste, &ps.bottom_mask, &ps.bottom_paste})
        EXPECT_EQ(p->shape, PadShape::DEFAULT);
}

// A radius left over on a plain rectangle must not make two pads differ, while on an RRECT the
// same 5 does.
TEST(Shape, PadEqualityCountsTheRadiusOfRoundedRectanglesOnly) {
    pad a = Pad(PadShape::RECT, 10, 20, 30);
    pad b = a;
    b.corner_radius = 5;
    EXPECT_EQ(a, b);
    a.shape = b.shape = PadShape::RRECT;
    EXPECT_NE(a, b);
    // Levels the radius again, so that the area connection is the only difference left to find.
    b = a;
    b.area_connection = AreaConnection::Never;
    EXPECT_NE(a, b);
}

// One pin and the box its pad must give; the label is printed when the row fails.
struct PadBoundsCase {
    const char* what;
    padstack pin;
    Rect expected;
};

// Takes the pin by value, so a row can build its pin in one expression.
padstack WithTop(padstack ps, pad top) {
    ps.top = top;
    return ps;
}

// Halves are truncated: a width of 61 reaches 30 to either side. Rotation is clockwise: at 90
// degrees the left extent of 40 points up and the right extent of 10 down, giving top 40 and
// bottom -10. At 45 degrees the box shrinks to the pin's point. At the corner of the range, edges
// that would pass the limits stop at them.
TEST(Shape, PadBoundsFollowTheShapeBothExtentsAndThePinAngle) {
    constexpr Length MAX = std::numeric_limits<Length>::max();
    constexpr Length MIN = std::numeric_limits<Length>::min();
    const pad rect = Pad(PadShape::RECT, 20, 40, 10); // width 20, left 40, right 10
    // This pin and the next leave the top pad at NONE, so the box has to come from the bottom pad
    // or, without pads, from the hole: 31 / 2 gives 15.
    padstack bottom_only = Pin("b", 0, 0);
    bottom_only.bottom = Pad(PadShape::SQUARE, 30);
    padstack hole_only = Pin("h", 0, 0);
    hole_only.hole = 31;
    const PadBoundsCase cases[] = {
        {"round", WithTop(Pin("r", 100, 200), Pad(PadShape::ROUND, 61)), {70, 230, 130, 170}},
        {"octagon", WithTop(Pin("o", 0, 0), Pad(PadShape::OCTAGON, 40)), {-20, 20, 20, -20}},
        {"rect at 0", WithTop(Pin("0", 0, 0, 0), rect), {-40, 10, 10, -10}},
        {"rect at 90", WithTop(Pin("90", 0, 0, 90), rect), {-10, 40, 10, -10}},
        {"rect at 180", WithTop(Pin("180", 0, 0, 180), rect), {-10, 10, 40, -10}},
        {"oval at 270",
         WithTop(Pin("270", 0, 0, 270), Pad(PadShape::OVAL, 20, 40, 10)),
         {-10, 10, 10, -40}},
        {"rect at 45", WithTop(Pin("45", 5, 5, 45), rect), {5, 5, 5, 5}},
        {"bottom pad only", bottom_only, {-15, 15, 15, -15}},
        {"hole only", hole_only, {-15, 15, 15, -15}},
        {"nothing", Pin("n", 7, 8), {7, 8, 7, 8}},
        {"at the range's corner",
         WithTop(Pin("e", MAX, MIN), Pad(PadShape::ROUND, 61)),
         {MAX - 30, MIN + 30, MAX, MIN}},
    };
    for (const auto& c : cases) {
        CShape shape;
        shape.pins = {c.pin};
        EXPECT_EQ(shape.GetPadBounds(0), c.expected) << c.what;
    }
    // With no pins even index 0 is out of range and must throw rather than read past the end.
    CShape shape;
    EXPECT_THROW(shape.GetPadBounds(0), std::out_of_range);
}

TEST(Shape, BoundsCentroidAndSelectionRectangleCoverPadsAndOutlines) {
    CShape shape;
    padstack ps = Pin("1", 100 * mil, 0);
    ps.top = Pad(PadShape::ROUND, 60 * mil);
    shape.pins = {ps};
    // Taken before the outline exists; the round pad is symmetric, so its centre is the pin's
    // position.
    EXPECT_EQ(shape.GetDefaultCentroid(), (Point{100 * mil, 0}));

    CPolyLine& poly = shape.outlines.emplace_back();
    poly.BeginPolyline(0, 10 * mil, 0, -200 * mil, 0, CPolyLine::NO_HATCH);
    poly.AddCorner(-200 * mil, 100 * mil, SideStyle::STRAIGHT, false);
    // Corner bounds ignore the line width: the outline gives the left edge at -200 and the top at
    // 100 mil, and the pad, 100 + 30, gives the right edge at 130.
    EXPECT_EQ(
        shape.GetCornerBounds(),
        (Rect{.left = -200 * mil, .top = 100 * mil, .right = 130 * mil, .bottom = -30 * mil}));
    // Here half of the 10 mil line width is added round the outline, moving left to -205 and top
    // to 105. The pad's edges stay, as they already include its size.
    EXPECT_EQ(
        shape.GetBounds(),
        (Rect{.left = -205 * mil, .top = 105 * mil, .right = 130 * mil, .bottom = -30 * mil}));
    // The selection rectangle is the full bounds grown by 10 mil on every side, for instance 130
    // to 140 on the right.
    EXPECT_TRUE(shape.GenerateSelectionRectangle());
    EXPECT_EQ(
        shape.sel_rect,
        (Rect{.left = -215 * mil, .top = 115 * mil, .right = 140 * mil, .bottom = -40 * mil}));
    // The centroid is the centre of the pads alone, halves truncated toward zero.
    shape.pins.push_back(Pin("2", -3, -3));
    // The padless pin counts as the point (-3, -3), so x runs from -3 to 3302000 and the centre is
    // 3301997 / 2 = 1650998. In y the pad's -30 to 30 mil already covers it, and the outline at
    // -200 mil has no say.
    EXPECT_EQ(shape.GetDefaultCentroid(), (Point{(130 * mil - 3) / 2, 0}));
}

TEST(Shape, TheSelectionRectangleOfPinsAtTheEdgesStopsAtTheEdgesOfTheRange) {
    constexpr Length MAX = std::numeric_limits<Length>::max();
    constexpr Length MIN = std::numeric_limits<Length>::min();
    CShape shape;
    // Half of the 2 wide pad puts its edge exactly on MAX, and the other pin's on MIN. The 10 mil
    // margin therefore has no room and must be cut off; plain signed addition would overflow.
    padstack right = Pin("1", MAX - 1, MAX - 1);
    right.top = Pad(PadShape::SQUARE, 2);
    padstack left = Pin("2", MIN + 1, MIN + 1);
    left.top = Pad(PadShape::SQUARE, 2);
    shape.pins = {right, left};
    EXPECT_TRUE(shape.GenerateSelectionRectangle());
    EXPECT_EQ(shape.sel_rect, (Rect{.left = MIN, .top = MAX, .right = MAX, .bottom = MIN}));
}

// Every row changes one thing in a copy. The values set by the filler matter here, for example a
// centroid angle of 90 that a row sets to 0.
TEST(Shape, CompareSeesEveryFieldButTheUnits) {
    CShape base;
    Fill(base);
    const std::pair<const char*, std::function<void(CShape&)>> changes[] = {
        {"name", [](CShape& s) { s.name = "full"; }},
        {"author", [](CShape& s) { s.author.clear(); }},
        {"description", [](CShape& s) { s.description += "."; }},
        {"sel_rect", [](CShape& s) { s.sel_rect.top += 10; }},
        {"ref_text", [](CShape& s) { s.ref_text.stroke_width += 10; }},
        {"value_text", [](CShape& s) { s.value_text.angle = 90; }},
        {"centroid", [](CShape& s) { s.centroid.angle = 0; }},
        {"adhesive", [](CShape& s) { s.adhesive_spots[0].width = 10; }},
        {"pin name", [](CShape& s) { s.pins[1].name += "x"; }},
        {"pin pad", [](CShape& s) { s.pins[1].top.right_extent += 10; }},
        {"pin count", [](CShape& s) { s.pins.pop_back(); }},
        {"outline corner", [](CShape& s) { s.outlines[0].SetCornerY(1, 0); }},
        {"outline side", [](CShape& s) { s.outlines[0].SetSideStyle(0, SideStyle::ARC_CCW); }},
        {"outline closed",
         [](CShape& s) { s.outlines[0].CloseContour(SideStyle::STRAIGHT, false); }},
        {"text string", [](CShape& s) { s.texts->GetText(0).m_str += "x"; }},
        {"text layer", [](CShape& s) { s.texts->GetText(0).m_layer = 7; }},
    };
    // Each row starts from a new copy that is first shown to be equal, so a later mismatch can
    // only come from the change. Both directions are asked, since a one-sided walk over pins or
    // texts could miss extra entries.
    for (const auto& [what, change] : changes) {
        CShape other;
        other.Copy(base);
        ASSERT_TRUE(other.Compare(base)) << what;
        change(other);
        EXPECT_FALSE(other.Compare(base)) << what;
        EXPECT_FALSE(base.Compare(other)) << what;
    }
    // The units and a text's negative flag lie outside the comparison, so footprints that differ
    // in them still count as equal.
    CShape other;
    other.Copy(base);
    other.units = NM;
    other.texts->GetText(0).m_negative = true;
    EXPECT_TRUE(other.Compare(base));
}

TEST(Shape, CopyPutsTextsOnTheFootprintSilkLayer) {
    CShape base;
    Fill(base);
    // Layer 7 is lost on the way: the copy differs from its source until the layer is set back by
    // hand, which shows that nothing else changed.
    base.texts->GetText(0).m_layer = 7;
    CShape copy;
    copy.Copy(base);
    EXPECT_EQ(copy.texts->GetText(0).m_layer, FOOTPRINT_TEXT_LAYER);
    EXPECT_FALSE(copy.Compare(base));
    copy.texts->GetText(0).m_layer = 7;
    EXPECT_TRUE(copy.Compare(base));
}

TEST(Shape, PinLookUpsAreExact) {
    CShape shape;
    shape.pins = {Pin("A1", 0, 0), Pin("a1", 0, 0), Pin("A1", 0, 0)};
    // Case counts, a prefix is no match, and of two pins with one name the lower index wins. An
    // unknown name gives an empty result, whereas a bad index throws.
    EXPECT_EQ(shape.GetPinIndexByName("a1"), 1);
    EXPECT_EQ(shape.GetPinIndexByName("A1"), 0);
    EXPECT_EQ(shape.GetPinIndexByName("A"), std::nullopt);
    EXPECT_EQ(shape.GetPinNameByIndex(2), "A1");
    EXPECT_THROW(shape.GetPinNameByIndex(3), std::out_of_range);
    EXPECT_THROW(shape.GetPinNameByIndex(-1), std::out_of_range);
}

/// The first pin of the name by a walk over the pins, as the look-up must answer.
std::optional<int> FirstPinNamed(const CShape& shape, std::string_view name) {
    // Walking upwards makes the lowest index win among duplicates.
    for (int i = 0; i < shape.GetNumPins(); ++i)
        if (shape.pins[static_cast<std::size_t>(i)].name == name)
            return i;
    return std::nullopt;
}

TEST(Shape, PinLookUpsFollowEveryChangeOfThePins) {
    // Each edit follows a look-up of every name, so that a table kept from before it would
    // answer wrongly.
    const std::vector<std::pair<const char*, std::function<void(CShape&)>>> edits = {
        {"rename", [](CShape& s) { s.pins[1].name = "X"; }},
        {"rename to an earlier pin's name", [](CShape& s) { s.pins[2].name = "1"; }},
        {"rename the first of a twice-given name", [](CShape& s) { s.pins[0].name = "Y"; }},
        {"add", [](CShape& s) { s.pins.push_back(Pin("N", 0, 0)); }},
        {"insert before", [](CShape& s) { s.pins.insert(s.pins.begin(), Pin("2", 0, 0)); }},
        {"remove", [](CShape& s) { s.pins.erase(s.pins.begin()); }},
        {"remove the last", [](CShape& s) { s.pins.pop_back(); }},
        {"through an iterator", [](CShape& s) { s.pins.begin()->name = "Z"; }},
        {"assign", [](CShape& s) { s.pins = {Pin("Q", 0, 0), Pin("Q", 0, 0)}; }},
        {"shift names", [](CShape& s) { s.ShiftPinNames("", 1); }},
        {"copy", [](CShape& s) {
             CShape other;
             other.pins = {Pin("C", 0, 0), Pin("1", 0, 0)};
             s.Copy(other);
         }},
        {"clear", [](CShape& s) { s.Clear(); }},
    };
    // Names from before and after the edits are both asked for, because a stale table can fail
    // either by finding a name that is gone or by missing a new one.
    const std::vector<std::string> names = {"1", "2", "3", "X", "Y", "Z", "N", "Q", "C", ""};
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        CShape shape;
        // The name "2" stands at 1 and 3 on purpose: once pin 1 is renamed, the look-up has to
        // move on to index 3 instead of reporting nothing.
        shape.pins = {Pin("1", 0, 0), Pin("2", 0, 0), Pin("3", 0, 0), Pin("2", 0, 0)};
        // These look-ups must come before the edit, since they are what would fill a table that
        // could go stale.
        for (const std::string& name : names)
            ASSERT_EQ(shape.GetPinIndexByName(name), FirstPinNamed(shape, name)) << name;
        edit(shape);
        for (const std::string& name : names)
            EXPECT_EQ(shape.GetPinIndexByName(name), FirstPinNamed(shape, name)) << name;
    }
}

TEST(Shape, ShiftPinNamesMovesTheRunUpToTheFirstGap) {
    CShape shape;
    shape.pins = {Pin("A1", 0, 0), Pin("A2", 0, 0), Pin("A3", 0, 0), Pin("A5", 0, 0)};
    // From A2 on, names go up by one while the next number is taken: A2 becomes A3 and A3 becomes
    // A4. A4 was free, so the run ends there and A5 keeps its name.
    shape.ShiftPinNames("A", 2);
    std::vector<std::string> names;
    for (const padstack& ps : shape.pins)
        names.push_back(ps.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A3", "A4", "A5"}));
    shape.ShiftPinNames("A", 2); // a free name: nothing moves
    EXPECT_EQ(shape.pins[1].name, "A3");
}

TEST(Shape, MoveOriginShiftsEveryCoordinateAndBack) {
    CShape base;
    Fill(base);
    CShape shape;
    shape.Copy(base);
    // The arguments are the new origin in old coordinates, so they are subtracted: x falls by 100
    // and y rises by 50.
    shape.MoveOrigin(100, -50);
    EXPECT_EQ(shape.pins[1].x, 100 * mil - 100);
    EXPECT_EQ(shape.outlines[0].GetCornerY(1), 50 * mil + 50);
    EXPECT_EQ(shape.texts->GetText(0).m_x, 1 - 100);
    EXPECT_EQ(shape.adhesive_spots[0].y, 8 + 50);
    EXPECT_EQ(shape.centroid.x, 5 - 100);
    EXPECT_EQ(shape.sel_rect.top, base.sel_rect.top + 50);
    EXPECT_FALSE(shape.Compare(base));
    // Integer shifts lose nothing, so the opposite move must restore the footprint exactly.
    shape.MoveOrigin(-100, 50);
    EXPECT_TRUE(shape.Compare(base));
}

} // namespace
