/*
 * Builds footprints from descriptions such as "DIP_8_RT300" with CShape::MakeFromString() and
 * compares the resulting pins, pads, outlines and texts with expected values. Those are written in
 * mil and turned into nanometres just before the comparison, because the shape holds nanometres.
 * Single tests cover whole footprints, units, texts and limits; the parameterized suites run one
 * check over a table, and each row's description also becomes its test name. Build() stops at a
 * refusal but does not end the calling test, so tests check counts before they index. The refusal
 * suite starts from a built footprint, to show that a refused description clears it.
 */
#include "model/footprints/Shape.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

constexpr Length mil = NM_PER_MIL;

/// A length given in mil, which may have a fraction (12.5 mil is a whole number of nm).
Length Mil(double mils) {
    // Rounds, because a product of doubles can fall just below the whole number and a plain cast
    // would then lose a nanometre. For example 12.5 mil gives 12.5 * 25400 = 317500.
    return static_cast<Length>(std::lround(mils * mil));
}

// Doubles, since notches lie at places such as 12.5 or 87.5 mil. InNm() converts them for the
// comparison.
struct MilPoint {
    double x;
    double y;
};

std::vector<Point> InNm(const std::vector<MilPoint>& points) {
    std::vector<Point> out;
    for (const MilPoint& p : points)
        out.push_back({Mil(p.x), Mil(p.y)});
    return out;
}

// Keeps the polygon's own order. The comparison therefore also fixes the corner an outline starts
// from and the direction it runs in.
std::vector<Point> Corners(const CPolyLine& poly) {
    std::vector<Point> out;
    for (int i = 0; i < poly.CountCorners(); ++i)
        out.push_back({poly.GetCornerX(i), poly.GetCornerY(i)});
    return out;
}

/// One pin by its number (1 for the first).
struct PinSpot {
    int number;
    double x;
    double y;
    // In degrees, compared as it stands with the angle of the pin.
    int angle;
};

// Checks just the pins listed, so a table row can name the few that show its rule. The total is up
// to the caller.
void ExpectPins(const CShape& shape, const std::vector<PinSpot>& spots) {
    for (const PinSpot& s : spots) {
        SCOPED_TRACE(s.number);
        // Guards the index below. A failure leaves this function, and the caller carries on.
        ASSERT_LE(s.number, shape.GetNumPins());
        const padstack& ps = shape.pins[s.number - 1];
        // Pin names are their numbers as text, in step with their place in the list: pins[0] is
        // "1".
        EXPECT_EQ(ps.name, std::to_string(s.number));
        EXPECT_EQ((Point{ps.x, ps.y}), (Point{Mil(s.x), Mil(s.y)}));
        EXPECT_EQ(ps.angle, s.angle);
    }
}

/// Builds the footprint and fails the test when the description is refused.
void Build(CShape& shape, const std::string& description) {
    // Leaves just this helper when it fails. The caller then goes on with an empty footprint,
    // which is why tests assert a count or use at() before they reach into it.
    ASSERT_EQ(shape.MakeFromString("FP", description), DescriptionResult::Built) << description;
}

/// Cases print as their description.
template <typename Case>
requires requires(const Case& c) {
    // Limits the printer to types with a description. Without this it would be a candidate for
    // each type of this namespace that the test framework prints.
    c.description;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.description << '"';
}

/// A test name from a case's description, so that a failing row names itself.
std::string DescriptionName(std::size_t index, std::string_view description) {
    // The index keeps names distinct when the descriptions differ just in replaced characters. It
    // also gives the empty description a name: the first two refusals, "" and "_", become "0_" and
    // "1__".
    std::string name = std::to_string(index) + "_";
    // The framework takes letters, digits and underscores in a name, so "SIP_1000_PH0.1" would
    // turn into "SIP_1000_PH0_1". The cast is needed because isalnum() is undefined for negative
    // values.
    for (const char c : description)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // Must be decided at compile time: a plain string has no description member, so the other
    // branch would not compile for it.
    if constexpr (std::is_same_v<Case, const char*>)
        return DescriptionName(info.index, info.param);
    else
        return DescriptionName(info.index, info.param.description);
}

// Expected pad of a shape that is given by its width alone. The extents and the corner radius keep
// the defaults of pad.
pad Sized(PadShape shape, double width) {
    return pad{.shape = shape, .width = Mil(width)};
}

// Expected pad of a long shape. The outward reach, set by "PE", is the left extent, and the inward
// reach, set by "PI", is the right one.
pad Reaching(PadShape shape, double width, double outward, double inward) {
    return pad{.shape = shape,
               .left_extent = Mil(outward),
               .right_extent = Mil(inward),
               .width = Mil(width)};
}

TEST(ShapeGenerator, DipWithEveryValueItSets) {
    CShape shape;
    Build(shape, "DIP_8_RT300");
    EXPECT_EQ(shape.name, "FP");
    EXPECT_EQ(shape.units, MIL);
    ASSERT_EQ(shape.GetNumPins(), 8);
    // Eight pins make two rows of four at a pitch of 100 mil. The count runs right along y = 0 and
    // comes back along y = 300, so pin 5 sits above pin 4 and pin 8 above pin 1. The rows face
    // each other, at 270 and 90 degrees.
    ExpectPins(shape, {{1, 0, 0, 270},
                       {2, 100, 0, 270},
                       {3, 200, 0, 270},
                       {4, 300, 0, 270},
                       {5, 300, 300, 90},
                       {6, 200, 300, 90},
                       {7, 100, 300, 90},
                       {8, 0, 300, 90}});
    // Pin 1 is marked by square outer pads, while its inner pad stays round like those of the
    // other pins.
    const padstack& one = shape.pins[0];
    EXPECT_EQ(one.hole, 24 * mil);
    EXPECT_EQ(one.top, Sized(PadShape::SQUARE, 50));
    EXPECT_EQ(one.bottom, Sized(PadShape::SQUARE, 50));
    EXPECT_EQ(one.inner, Sized(PadShape::ROUND, 50));
    EXPECT_EQ(shape.pins[1].top, Sized(PadShape::ROUND, 50));
    for (const pad* opening : {&one.top_mask, &one.top_paste, &one.bottom_mask, &one.bottom_paste})
        EXPECT_EQ(opening->shape, PadShape::DEFAULT);

    ASSERT_EQ(shape.outlines.size(), 1u);
    const CPolyLine& body = shape.outlines[0];
    // The last four corners cut the notch into the left side: 25 mil deep, from y = 175 to y =
    // 125, around the middle of the rows at 150.
    EXPECT_EQ(
        Corners(body),
        InNm({{0, 75}, {300, 75}, {300, 225}, {0, 225}, {0, 175}, {25, 175}, {25, 125}, {0, 125}}));
    EXPECT_TRUE(body.IsClosed());
    EXPECT_EQ(body.GetLineWidth(), 7 * mil);
    EXPECT_EQ(body.GetHatch(), CPolyLine::NO_HATCH);
    for (int side = 0; side < body.CountSides(); ++side)
        EXPECT_EQ(body.GetSideStyle(side), SideStyle::STRAIGHT);

    EXPECT_EQ(shape.ref_text, (TextPlacement{50 * mil, 100 * mil, 100 * mil, 0, 5 * mil}));
    // The generator places the reference text but leaves the value text as a new shape has it.
    EXPECT_EQ(shape.value_text, CShape().value_text);
    // The pin centres span 0 to 300 mil. The box goes 35 mil further on each side: half of the 50
    // mil pad and 10 more.
    EXPECT_EQ(shape.sel_rect,
              (Rect{.left = -35 * mil, .top = 335 * mil, .right = 335 * mil, .bottom = -35 * mil}));
    // Halfway between the rows and halfway along them: 300 / 2 = 150 both ways.
    EXPECT_EQ(shape.centroid, (Centroid{CentroidType::Default, 150 * mil, 150 * mil, 0}));
}

// This package needs no pin count. Its single pin is a hole without copper, and there is no body
// to outline.
TEST(ShapeGenerator, HoleIsOneBarePin) {
    CShape shape;
    Build(shape, "HOLE");
    ASSERT_EQ(shape.GetNumPins(), 1);
    ExpectPins(shape, {{1, 0, 0, 0}});
    EXPECT_EQ(shape.pins[0].hole, 100 * mil);
    EXPECT_EQ(shape.pins[0].top.shape, PadShape::NONE);
    EXPECT_EQ(shape.pins[0].bottom.shape, PadShape::NONE);
    EXPECT_EQ(shape.pins[0].inner.shape, PadShape::NONE);
    EXPECT_TRUE(shape.outlines.empty());
    EXPECT_EQ(shape.ref_text.x, 100 * mil);
    EXPECT_EQ(shape.ref_text.y, 100 * mil);
    // Without pads the box is measured from the hole: half of 100 mil and 10 more make 60.
    EXPECT_EQ(shape.sel_rect,
              (Rect{.left = -60 * mil, .top = 60 * mil, .right = 60 * mil, .bottom = -60 * mil}));
}

struct LayoutCase {
    const char* description;
    // The total, compared in full even though the list below names just a few of the pins.
    int pin_count;
    std::vector<PinSpot> pins;
    /// Not checked when absent; an empty list means no outline.
    std::optional<std::vector<MilPoint>> outline;
};

class Layouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, PlacePinsAndOutline) {
    const LayoutCase& c = GetParam();
    CShape shape;
    Build(shape, c.description);
    ASSERT_EQ(shape.GetNumPins(), c.pin_count);
    ExpectPins(shape, c.pins);
    // A bare {} in a row leaves the optional without a value and skips this check. A row that
    // wants no outline has to pass an empty vector by name, as "HOLE_5" does.
    if (!c.outline)
        return;
    if (c.outline->empty()) {
        EXPECT_TRUE(shape.outlines.empty());
        return;
    }
    ASSERT_EQ(shape.outlines.size(), 1u);
    EXPECT_EQ(Corners(shape.outlines[0]), InNm(*c.outline));
}

// In "DIP_8_PH50" a row of four is 3 * 50 = 150 mil long, so pin 5 starts the second row at x =
// 150. In the 44 pin QFP with "H11" each side has 11 pins over 10 * 50 = 500 mil; "RL100" and
// "RB100" move the left and bottom rows out to -100, "RR600" and "RT600" put the other two at 600,
// and the sides start at pins 1, 12, 23 and 34, counter-clockwise. In "HDR_6_H2" each row holds
// two pins, so pin 5 opens the third row at y = -200.
INSTANTIATE_TEST_SUITE_P(
    ShapeGenerator, Layouts,
    testing::Values(
        // Without "RT" the second row lies one pitch below the first.
        LayoutCase{"DIP_8", 8, {{1, 0, 0, 270}, {5, 300, -100, 90}, {8, 0, -100, 90}}, {}},
        LayoutCase{"DIP_8_RT300_CW", 8, {{1, 0, 300, 90}, {2, 100, 300, 90}, {8, 0, 0, 270}}, {}},
        // "PH" also sets the unset column pitch, and so the default top row.
        LayoutCase{"DIP_8_PH50", 8, {{2, 50, 0, 270}, {5, 150, -50, 90}}, {}},
        LayoutCase{"SOIC_8_RT240",
                   8,
                   {{1, 0, 0, 270}, {4, 150, 0, 270}, {5, 150, 240, 90}, {8, 0, 240, 90}},
                   {{{0, 45},
                     {150, 45},
                     {150, 195},
                     {0, 195},
                     {0, 140},
                     {12.5, 140},
                     {12.5, 100},
                     {0, 100}}}},
        LayoutCase{"SIP_4",
                   4,
                   {{1, 0, 0, 270}, {4, 300, 0, 270}},
                   {{{-38, -38}, {338, -38}, {338, 38}, {-38, 38}}}},
        LayoutCase{"PLCC_20",
                   20,
                   {{1, 100, 200, 90}, {2, 50, 200, 90}, {4, 0, 200, 0}},
                   {{{0, 0},
                     {200, 0},
                     {200, 200},
                     {112.5, 200},
                     {112.5, 175},
                     {87.5, 175},
                     {87.5, 200},
                     {0, 200}}}},
        LayoutCase{"QFP_44_H11_RL100_RR600_RB100_RT600_PE40_PI20",
                   44,
                   {{1, -100, 500, 0}, {12, 0, -100, 270}, {23, 600, 0, 180}, {34, 500, 600, 90}},
                   {{{0, 0}, {500, 0}, {500, 500}, {50, 500}, {0, 450}}}},
        // Rows of 6 leave columns of (20 - 12) / 2.
        LayoutCase{"QFP_20_H6", 20, {{1, 0, 150, 0}, {5, 0, 0, 270}}, {}},
        LayoutCase{"HDR_4",
                   4,
                   {{1, 0, 0, 0}, {2, 100, 0, 0}, {3, 0, -100, 0}, {4, 100, -100, 0}},
                   {{{-38, -138}, {138, -138}, {138, 38}, {-38, 38}}}},
        // The wizard's order: left to right, bottom row first; corner 3 is the top left.
        LayoutCase{"HDR_6_LRBT",
                   6,
                   {{1, 0, 0, 0}, {2, 100, 0, 0}, {3, 200, 0, 0}, {4, 0, 100, 0}},
                   {{{-38, -38}, {238, -38}, {238, 138}, {-38, 138}}}},
        LayoutCase{
            "HDR_6_H2", 6, {{1, 0, 0, 0}, {2, 100, 0, 0}, {3, 0, -100, 0}, {5, 0, -200, 0}}, {}},
        LayoutCase{"HDR_4_PH200_PV150", 4, {{2, 200, 0, 0}, {3, 0, -150, 0}}, {}},
        // Rectangle pads of two rows face down and up.
        LayoutCase{"CHIP_2",
                   2,
                   {{1, 0, 0, 90}, {2, 0, -100, 270}},
                   {{{-38, -163}, {38, -163}, {38, 63}, {-38, 63}}}},
        LayoutCase{"CHIP_4_H2", 4, {{1, 0, 0, 0}, {2, 100, 0, 180}, {3, 0, -100, 0}}, {}},
        LayoutCase{"SIP_4_GRID", 4, {{1, 0, 0, 0}, {4, 300, 0, 0}}, {}},
        LayoutCase{"HOLE_5", 1, {{1, 0, 0, 0}}, std::vector<MilPoint>{}}),
    CaseName<LayoutCase>);

/// Every order on a grid of three columns and two rows, by where pins 2 and 4 lie from pin 1.
struct OrderCase {
    const char* description;
    // Shows the direction in which a run of pins goes.
    MilPoint pin2;
    // Shows where the next run lies. With runs along the rows, pin 4 opens the second row; with
    // runs along the columns, it ends the second column.
    MilPoint pin4;
};

class GridOrders : public testing::TestWithParam<OrderCase> {};

// Two pins are enough to tell the eight orders apart, since pin 1 stays at the origin and the grid
// grows away from it, to negative places if need be.
TEST_P(GridOrders, NumberFromPinOne) {
    const OrderCase& c = GetParam();
    CShape shape;
    Build(shape, c.description);
    ExpectPins(shape, {{1, 0, 0, 0}, {2, c.pin2.x, c.pin2.y, 0}, {4, c.pin4.x, c.pin4.y, 0}});
}

// The first two letters give the direction within a run, the last two the order of the runs. In
// "BTLR" pins 1 and 2 go up the first column and pins 3 and 4 up the one to its right, so pin 4 is
// at (100, 100). In "LRBT" pins 1 to 3 fill the bottom row and pin 4 starts above pin 1.
INSTANTIATE_TEST_SUITE_P(ShapeGenerator, GridOrders,
                         testing::Values(OrderCase{"HDR_6_LRBT", {100, 0}, {0, 100}},
                                         OrderCase{"HDR_6_LRTB", {100, 0}, {0, -100}},
                                         OrderCase{"HDR_6_RLBT", {-100, 0}, {0, 100}},
                                         OrderCase{"HDR_6_RLTB", {-100, 0}, {0, -100}},
                                         OrderCase{"HDR_6_BTLR", {0, 100}, {100, 100}},
                                         OrderCase{"HDR_6_TBLR", {0, -100}, {100, -100}},
                                         OrderCase{"HDR_6_BTRL", {0, 100}, {-100, 100}},
                                         OrderCase{"HDR_6_TBRL", {0, -100}, {-100, -100}},
                                         // The edge orders number as the header's own.
                                         OrderCase{"HDR_6_CW", {100, 0}, {0, -100}}),
                         CaseName<OrderCase>);

/// Every pin-1 corner on a QFP of four pins a side (W = T = 150 mil, pitch 50 mil).
struct MarkCase {
    const char* description;
    PinSpot pin1;
    std::vector<MilPoint> outline;
};

class PinOneMarks : public testing::TestWithParam<MarkCase> {};

// Moving pin 1 changes both the numbering and the mark in the outline, so the two are checked
// together.
TEST_P(PinOneMarks, PutPinOneAndCutTheBox) {
    const MarkCase& c = GetParam();
    CShape shape;
    Build(shape, c.description);
    ExpectPins(shape, {c.pin1});
    ASSERT_EQ(shape.outlines.size(), 1u);
    EXPECT_EQ(Corners(shape.outlines[0]), InNm(c.outline));
}

// Four pins a side span 3 * 50 = 150 mil. A corner mark cuts 50 mil off the box at that corner; a
// centre mark is a notch 25 mil wide and deep, from 62.5 to 87.5 around the middle at 75. No pin
// lies at 75, so pin 1 is the earlier of the two middle pins counter-clockwise: x = 50 on the
// bottom side, but x = 100 on the top. Without "P1" the mark is at the top left.
INSTANTIATE_TEST_SUITE_P(
    ShapeGenerator, PinOneMarks,
    testing::Values(
        MarkCase{"QFP_16_P1BL", {1, 0, 0, 270}, {{0, 50}, {50, 0}, {150, 0}, {150, 150}, {0, 150}}},
        MarkCase{
            "QFP_16_P1BR", {1, 150, 0, 180}, {{0, 0}, {100, 0}, {150, 50}, {150, 150}, {0, 150}}},
        MarkCase{
            "QFP_16_P1TR", {1, 150, 150, 90}, {{0, 0}, {150, 0}, {150, 100}, {100, 150}, {0, 150}}},
        MarkCase{"QFP_16", {1, 0, 150, 0}, {{0, 0}, {150, 0}, {150, 150}, {50, 150}, {0, 100}}},
        MarkCase{"QFP_16_P1TC",
                 {1, 100, 150, 90},
                 {{0, 0},
                  {150, 0},
                  {150, 150},
                  {87.5, 150},
                  {87.5, 125},
                  {62.5, 125},
                  {62.5, 150},
                  {0, 150}}},
        MarkCase{
            "QFP_16_P1BC",
            {1, 50, 0, 270},
            {{0, 0}, {62.5, 0}, {62.5, 25}, {87.5, 25}, {87.5, 0}, {150, 0}, {150, 150}, {0, 150}}},
        MarkCase{"QFP_16_P1RC",
                 {1, 150, 50, 180},
                 {{0, 0},
                  {150, 0},
                  {150, 62.5},
                  {125, 62.5},
                  {125, 87.5},
                  {150, 87.5},
                  {150, 150},
                  {0, 150}}},
        MarkCase{"PLCC_16_P1LC",
                 {1, 0, 100, 0},
                 {{0, 0},
                  {150, 0},
                  {150, 150},
                  {0, 150},
                  {0, 87.5},
                  {25, 87.5},
                  {25, 62.5},
                  {0, 62.5}}}),
    CaseName<MarkCase>);

struct PadCase {
    const char* description;
    // Counted from 1. Many rows look at pin 2 or later, because pin 1 can have a pad shape of its
    // own.
    int number;
    // In nanometres. With 0 the pin is a surface pad, and the rows then expect nothing on the
    // bottom and inner layers.
    Length hole;
    pad top;
    pad bottom;
    pad inner;
};

class Pads : public testing::TestWithParam<PadCase> {};

TEST_P(Pads, FollowShapeHoleAndLayout) {
    const PadCase& c = GetParam();
    CShape shape;
    Build(shape, c.description);
    // Throws if the footprint has fewer pins, instead of reading past the end.
    const padstack& ps = shape.pins.at(c.number - 1);
    EXPECT_EQ(ps.hole, c.hole);
    EXPECT_EQ(ps.top, c.top);
    EXPECT_EQ(ps.bottom, c.bottom);
    EXPECT_EQ(ps.inner, c.inner);
    // Compared on its own too, so that the check does not depend on whether comparing two pads
    // includes the radius.
    EXPECT_EQ(ps.top.corner_radius, c.top.corner_radius);
}

// What the generator has to leave on a layer without copper: a pad with its default values.
const pad NO_PAD{};

// The oval pad reaches 20 + 10 = 30 mil, less than its width of 50, so the inner pad is 30. The
// rectangle reaches 40 + 20 = 60, so its inner pad keeps the full 50. Naming a shape applies it to
// each pin, pin 1 included: "ROUND" takes away the square pin 1 and "SQUARE" makes pin 2 square,
// but the inner pad stays round. With "HW0" a DIP keeps its top pad alone.
INSTANTIATE_TEST_SUITE_P(
    ShapeGenerator, Pads,
    testing::Values(PadCase{"DIP_8", 2, 24 * mil, Sized(PadShape::ROUND, 50),
                            Sized(PadShape::ROUND, 50), Sized(PadShape::ROUND, 50)},
                    // "PH" leaves the pad width at half the package's own pitch.
                    PadCase{"DIP_8_PH70", 2, 24 * mil, Sized(PadShape::ROUND, 50),
                            Sized(PadShape::ROUND, 50), Sized(PadShape::ROUND, 50)},
                    PadCase{"DIP_8_SQUARE", 2, 24 * mil, Sized(PadShape::SQUARE, 50),
                            Sized(PadShape::SQUARE, 50), Sized(PadShape::ROUND, 50)},
                    PadCase{"DIP_8_ROUND", 1, 24 * mil, Sized(PadShape::ROUND, 50),
                            Sized(PadShape::ROUND, 50), Sized(PadShape::ROUND, 50)},
                    PadCase{"DIP_8_OCTAGON_PW60_HW30", 1, 30 * mil, Sized(PadShape::OCTAGON, 60),
                            Sized(PadShape::OCTAGON, 60), Sized(PadShape::ROUND, 60)},
                    // The inner pad of a long pad is no wider than the pad is long.
                    PadCase{"DIP_8_OVAL_PE20_PI10", 3, 24 * mil,
                            Reaching(PadShape::OVAL, 50, 20, 10),
                            Reaching(PadShape::OVAL, 50, 20, 10), Sized(PadShape::ROUND, 30)},
                    PadCase{"DIP_8_RECT_PE40_PI20", 3, 24 * mil,
                            Reaching(PadShape::RECT, 50, 40, 20),
                            Reaching(PadShape::RECT, 50, 40, 20), Sized(PadShape::ROUND, 50)},
                    PadCase{"DIP_8_RNDRECT_PR10", 1, 24 * mil,
                            pad{PadShape::RRECT, 50 * mil, 50 * mil, 50 * mil, 10 * mil},
                            pad{PadShape::RRECT, 50 * mil, 50 * mil, 50 * mil, 10 * mil},
                            Sized(PadShape::ROUND, 50)},
                    // Without "PR" the corner radius is 0.
                    PadCase{"SOIC_8_RNDRECT", 1, 0, Reaching(PadShape::RRECT, 25, 25, 25),
                            NO_PAD, NO_PAD},
                    PadCase{"SOIC_8", 1, 0, Reaching(PadShape::RECT, 25, 25, 25), NO_PAD, NO_PAD},
                    PadCase{"SOIC_8_PW30_PE40_PI10", 5, 0, Reaching(PadShape::RECT, 30, 40, 10),
                            NO_PAD, NO_PAD},
                    PadCase{"DIP_8_HW0", 1, 0, Sized(PadShape::SQUARE, 50), NO_PAD, NO_PAD},
                    PadCase{"SIP_4_NONE_PW0", 1, 24 * mil, NO_PAD, NO_PAD, NO_PAD},
                    // Grid pins have no inner pad.
                    PadCase{"HDR_4", 1, 24 * mil, Sized(PadShape::SQUARE, 50),
                            Sized(PadShape::SQUARE, 50), NO_PAD},
                    PadCase{"HDR_4_HW30_PW60", 2, 30 * mil, Sized(PadShape::ROUND, 60),
                            Sized(PadShape::ROUND, 60), NO_PAD},
                    PadCase{"CHIP_2", 2, 0, Reaching(PadShape::RECT, 50, 50, 50), NO_PAD, NO_PAD}),
    CaseName<PadCase>);

TEST(ShapeGenerator, UnitsMarkTheFootprintButLengthsStayInMil) {
    // "UMM" and "UNM" change the unit the footprint is marked with and nothing else; an unknown
    // unit leaves MIL. A length may carry its own unit, which does not change the mark: 1.27 mm
    // and 1270000 nm are both 50 mil, as 50 * 25400 = 1270000.
    const struct {
        const char* description;
        Units units;
        Length pin2_x;
    } cases[] = {
        {"SOIC_8_UMM", MM, 50 * mil},          {"SOIC_8_UNM", NM, 50 * mil},
        {"SOIC_8_UFOO", MIL, 50 * mil},        {"SOIC_8_PH1.27MM", MIL, 50 * mil},
        {"SOIC_8_PH1270000NM", MIL, 50 * mil},
    };
    for (const auto& c : cases) {
        CShape shape;
        Build(shape, c.description);
        EXPECT_EQ(shape.units, c.units) << c.description;
        EXPECT_EQ(shape.pins.at(1).x, c.pin2_x) << c.description;
    }
}

TEST(ShapeGenerator, ReferenceTextBySizeAndPackage) {
    CShape shape;
    Build(shape, "DIP_8_TS80");
    // The last value follows the size as a tenth of it: 80 gives 8, where the default size of 50
    // gives 5.
    EXPECT_EQ(shape.ref_text, (TextPlacement{80 * mil, 100 * mil, 100 * mil, 0, 8 * mil}));
    Build(shape, "SIP_4_RT60");
    // A quarter of the right column's x, half the top row's y.
    EXPECT_EQ(shape.ref_text, (TextPlacement{50 * mil, 75 * mil, 30 * mil, 0, 5 * mil}));
}

TEST(ShapeGenerator, NameIsCutAndUnknownOrEmptyOptionsAreIgnored) {
    CShape plain;
    Build(plain, "DIP_8_RT300");
    // An unknown option, an empty one in the middle, an empty one at the end, and a known one in
    // small letters. The last would move the row to 9 mil if case did not matter.
    for (const char* same :
         {"DIP_8_RT300_FOO", "DIP_8__RT300", "DIP_8_RT300_", "DIP_8_RT300_rt9"}) {
        CShape other;
        Build(other, same);
        EXPECT_TRUE(other.Compare(plain)) << same;
    }
    CShape named;
    // A name that is too long is cut to 59 characters and does not refuse the description.
    ASSERT_EQ(named.MakeFromString(std::string(70, 'N'), "DIP_8"), DescriptionResult::Built);
    EXPECT_EQ(named.name, std::string(59, 'N'));
}

TEST(ShapeGenerator, LimitsOfLengthTokensAndPins) {
    // Seven characters and 31 times eight more make 7 + 248 = 255. That is just 34 tokens, so the
    // length is the one limit it touches.
    std::string long_text = "DIP_8_X";
    for (int i = 0; i < 31; ++i)
        long_text += "_FOOBARX";
    // "DIP", "8" and 37 more make 39 tokens, in a text far below the length limit.
    std::string many_tokens = "DIP_8";
    for (int i = 0; i < 37; ++i)
        many_tokens += "_X";
    // 255 characters, 39 tokens, a token of 19 characters, 10000 pins; then one more.
    const std::string accepted[] = {long_text, many_tokens, "DIP_8_ABCDEFGHIJKLMNOPQRS",
                                    "SOIC_10000_PH0.1"};
    // Each text passes one limit by one. The tiny pitch of the pin case keeps the size limit out
    // of it: 5000 pins in a row take about 500 mil, where the usual 50 mil pitch would need over
    // six metres.
    const std::string refused[] = {long_text + "X", many_tokens + "_X",
                                   "DIP_8_ABCDEFGHIJKLMNOPQRST", "SOIC_10001_PH0.1"};
    CShape shape;
    for (const std::string& text : accepted)
        EXPECT_EQ(shape.MakeFromString("FP", text), DescriptionResult::Built) << text;
    // Looks at the last accepted text, so "SOIC_10000_PH0.1" has to stay last in its list, and
    // this line has to come before the refusals, which empty the shape.
    EXPECT_EQ(shape.GetNumPins(), 10000);
    // Guards the sum above: if the text were changed, the cases would no longer sit on the limit.
    EXPECT_EQ(long_text.size(), 255u);
    for (const std::string& text : refused)
        EXPECT_EQ(shape.MakeFromString("FP", text), DescriptionResult::Refused) << text;
}

class Refusals : public testing::TestWithParam<const char*> {};

TEST_P(Refusals, LeaveTheFootprintReset) {
    CShape shape;
    // A full footprint comes first. From a new shape, the test could not tell a reset from a
    // refusal that touched nothing.
    Build(shape, "DIP_8_RT300");
    EXPECT_EQ(shape.MakeFromString("FP", GetParam()), DescriptionResult::Refused);
    // The name goes back as well, so neither "FP" nor any earlier pins and outline survive a
    // refusal.
    EXPECT_EQ(shape.name, "EMPTY_SHAPE");
    EXPECT_EQ(shape.GetNumPins(), 0);
    EXPECT_TRUE(shape.outlines.empty());
}

// Options are judged in the order they stand: "SIP_4_PW0_NONE" fails at the zero width, while
// "SIP_4_NONE_PW0" is accepted in the pad table. "PLCC_20_H11" would leave columns of (20 - 22) /
// 2 = -1 pins. "SIP_2_P1BR_CW" and "SIP_1_P1BR" ask for a pin 1 that the row does not have.
// "DIP_8_NONE_HW0" has neither pad nor hole. "SIP_1000_PH20MM" would be 999 * 20 mm long, almost
// twenty metres.
INSTANTIATE_TEST_SUITE_P(ShapeGenerator, Refusals,
                         testing::Values(
                             // The package and the pin count.
                             "", "_", "dip_8", "DIPS_8", "DIP", "DIP_X8", "DIP__8", "DIP_0",
                             "HDR_0", "CHIP_0", "SOIC_99999999999", "HOLE_X",
                             // Zero values an option may not have, read where they stand.
                             "SOIC_8_PW0", "QFP_44_PH0", "HDR_4_PV0", "DIP_8_RR0", "DIP_8_RT0",
                             "DIP_8_RTabc", "DIP_8_TS0", "SIP_4_PW0_NONE",
                             // Pads that cannot be made.
                             "DIP_8_NONE_HW0", "SOIC_8_PE0",
                             // Rows: none, longer than any footprint, of negative length, or a grid
                             // with more places than pins.
                             "HDR_4_H0", "DIP_8_H0", "HDR_4_H10001", "HDR_4_H99999999999999",
                             "PLCC_20_H11", "PLCC_20_GRID",
                             // Pin 1 beyond the pins of a short row.
                             "SIP_1_P1BR", "SIP_2_P1BR_CW",
                             // Beyond half a metre.
                             "SIP_1000_PH20MM", "DIP_8_RT2000MM", "DIP_8_HW800MM"),
                         CaseName<const char*>);

} // namespace
