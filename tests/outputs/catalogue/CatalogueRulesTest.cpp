/*
 * Checks the catalogue's layout and wording rules as plain functions, with no PDF made. Most tests
 * hold a table of inputs with expected results and loop over it, so a new case is one more row.
 * Lengths of footprints go in as nanometres, while page measures are in inches, written as points
 * divided by 72. The edge cases, such as values exactly on a limit, are what pin each rule down.
 */
#include "outputs/catalogue/CatalogueRules.h"

#include "model/footprints/Shape.h"
#include "outputs/catalogue/PdfWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lets a case be written in mils while the functions get nanometres: 600 * kMil is 600 mil.
constexpr Length kMil = NM_PER_MIL;

/// One unit of width a character: wrapping cases read as character counts.
double CharCount(std::string_view text) {
    return static_cast<double>(text.size());
}

struct WrapCase {
    std::string text;
    double available;
    WrappedText expected;
};

TEST(CatalogueRulesTest, WrapsAtTheLastBlankThatFits) {
    // In "aaaa bbbb cccc" the text before the second blank is 9 wide, below 10, so the break goes
    // there. With "bbbbb" it is 10, no longer below, and the break falls back to the first blank.
    // A whole text may fill the room exactly, as "exactly 10" does.
    const WrapCase cases[] = {
        {"", 10, {"", ""}},
        {"fits", 10, {"fits", ""}},
        {"exactly 10", 10, {"exactly 10", ""}},
        // The text before the chosen blank must be strictly narrower than the room.
        {"aaaa bbbb cccc", 10, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbbb cccc", 10, {"aaaa", "bbbbb cccc"}},
        // The second line is never wrapped again, however long.
        {"aa bbbbbbbbbbbbbbbbbbbb cc dd", 5, {"aa", "bbbbbbbbbbbbbbbbbbbb cc dd"}},
        // A first word wider than the room stays whole, with nothing lost.
        {"Supercalifragilistic word", 10, {"Supercalifragilistic word", ""}},
        {"Unbreakable_long_name", 10, {"Unbreakable_long_name", ""}},
        // A blank at the very start is no break.
        {" leading_blank_word more", 10, {" leading_blank_word more", ""}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(WrapText(c.text, c.available, CharCount), c.expected) << c.text;
}

TEST(CatalogueRulesTest, BlockHeightCountsOnlyTheLinesShown) {
    // The height without any text lines: two lines of 14 points and a further 58 points, 86 / 72
    // inch in all.
    const double base = 2 * 14.0 / 72 + 58.0 / 72;
    EXPECT_DOUBLE_EQ(BlockHeight(0, {}), base);
    // The first argument adds one line of 14 points for each unit.
    EXPECT_DOUBLE_EQ(BlockHeight(3, {}), base + 3 * 14.0 / 72);
    // An author on one line counts one line; a description on two counts two.
    EXPECT_DOUBLE_EQ(BlockHeight(0, {WrappedText{"A. Person", ""}, WrappedText{},
                                     WrappedText{"first", "second"}}),
                     base + 3 * 14.0 / 72);
}

TEST(CatalogueRulesTest, PadRowsFitAboveTheBottomMargin) {
    constexpr double line = 14.0 / 72;
    // Only whole rows count: 3.5 lines of room give 3 rows, and a millionth of an inch too little
    // for the third gives 2. A heading at or below the margin gives 0, not a negative count.
    const std::pair<double, int> cases[] = {
        {kPageMargin + 3 * line, 3}, // the last row's rule on the margin itself
        {kPageMargin + 3 * line - 1e-6, 2},
        {kPageMargin + 3.5 * line, 3},
        {kPageMargin + 0.5 * line, 0},
        {kPageMargin, 0},
        {0.0, 0},
        {-20.0, 0},
    };
    for (const auto& [heading_bottom, rows] : cases)
        EXPECT_EQ(PadRowsThatFit(heading_bottom), rows) << heading_bottom;
    // A heading whose rows the layout stepped one line at a time down to the margin.
    double heading_bottom = kPageMargin;
    // Adding 14 / 72 45 times gathers rounding errors, so the room may come out a hair under 45
    // lines. A plain round-down could then lose a row; the rule has to forgive this much, yet not
    // the 1e-6 above.
    for (int i = 0; i < 45; ++i)
        heading_bottom += line;
    EXPECT_EQ(PadRowsThatFit(heading_bottom), 45);
}

struct AlignCase {
    int code;
    PointD expected;
};

TEST(CatalogueRulesTest, AlignedTextStartsWhereItsCodeAnchorsIt) {
    // A text 4 wide and 2 high anchored at (10, 20).
    const AlignCase cases[] = {
        {0, {10, 20}}, {1, {8, 20}},  {2, {6, 20}}, {3, {10, 19}}, {4, {8, 19}},
        {5, {6, 19}},  {6, {10, 18}}, {7, {8, 18}}, {8, {6, 18}},
    };
    for (const AlignCase& c : cases)
        EXPECT_EQ(AlignedTextStart({10, 20}, c.code, 4, 2), c.expected) << c.code;
}

TEST(CatalogueRulesTest, ScaleIsTheLargestStrictlyBelowBothFactors) {
    struct ScaleCase {
        double sx, sy;
        // Empty where no scale is small enough.
        std::optional<std::string_view> label;
    };
    // The smaller factor decides, and a scale equal to it is refused: 2.0 does not allow 2:1 and
    // gives 1:1, and 1.0 gives 1:2. For 0.3, a half is too large and a quarter fits. At 1/64
    // exactly even the smallest scale fails.
    const ScaleCase cases[] = {
        {100, 100, "Scale 2:1"},     {2.0, 100, "Scale 1:1"}, {100, 1.01, "Scale 1:1"},
        {1.0, 1.0, "Scale 1:2"},     {0.3, 5, "Scale 1:4"},   {0.02, 0.5, "Scale 1:64"},
        {1.0 / 64, 1, std::nullopt}, {-1, 5, std::nullopt},
    };
    for (const ScaleCase& c : cases) {
        const std::optional<DrawingScale> scale = ChooseScale(c.sx, c.sy);
        // Stops before the label is read when only one of the two sides has a value.
        ASSERT_EQ(scale.has_value(), c.label.has_value()) << c.sx << " " << c.sy;
        if (scale) {
            EXPECT_EQ(scale->label, *c.label) << c.sx << " " << c.sy;
        }
    }
    // ChooseScale does not fall back to this by itself: the last two cases above return nothing.
    EXPECT_EQ(kSmallestScale.label, "Scale 1:64");
    EXPECT_DOUBLE_EQ(kSmallestScale.factor, 1.0 / 64);
}

TEST(CatalogueRulesTest, NativeUnitsFollowTheFootprintWithNanometresAsMillimetres) {
    EXPECT_EQ(ResolveUnits(CatalogueUnits::Native, MIL), CatalogueUnits::MIL);
    EXPECT_EQ(ResolveUnits(CatalogueUnits::Native, MM), CatalogueUnits::MM);
    EXPECT_EQ(ResolveUnits(CatalogueUnits::Native, NM), CatalogueUnits::MM);
    // Only Native looks at the footprint's units; a mode chosen outright stays, even for a
    // footprint in mils.
    EXPECT_EQ(ResolveUnits(CatalogueUnits::MmAndMil, MIL), CatalogueUnits::MmAndMil);
    EXPECT_EQ(ResolveUnits(CatalogueUnits::MM, MIL), CatalogueUnits::MM);
}

TEST(CatalogueRulesTest, LengthsReadAsEachUnitsModeWritesThem) {
    using U = CatalogueUnits;
    // The width comes before the length here, but the text puts the length first: "60 x 20 mil".
    const PadGroup rect{1, 1, PadShape::RECT, 20 * kMil, 60 * kMil, 0};
    const PadGroup round{1, 1, PadShape::ROUND, 610000, 0, 35 * kMil};
    const PadGroup none{1, 1, PadShape::NONE, 0, 0, 30 * kMil};
    struct FormatCase {
        std::string text, expected;
    };
    // With both units shown, the mils in brackets are rounded harder: 610000 nm is 24.0157 mil,
    // written "24.02 mil" alone but "[24]" in brackets. Hole sizes keep one decimal there, so
    // 800000 nm gives "[31.5]". Trailing zeros are dropped, and a missing pad or hole reads "---".
    const FormatCase cases[] = {
        {SizeText(600 * kMil, 100 * kMil, U::MIL), "600 x 100 mil"},
        {SizeText(1000000, 2540000, U::MM), "1 x 2.54 mm"},
        {SizeText(1000000, 2540000, U::MmAndMil), "1 x 2.54 [39 x 100]"},
        {PinSpacingText(300 * kMil, U::MIL), "300 mil"},
        {PinSpacingText(300 * kMil, U::MmAndMil), "7.62 [300]"},
        {PinSpacingText(1500000, U::MM), "1.5 mm"},
        {PadSizeText(rect, U::MIL), "60 x 20 mil"},
        {PadSizeText(rect, U::MM), "1.52 x 0.51 mm"},
        {PadSizeText(rect, U::MmAndMil), "1.52 x 0.51 [60 x 20]"},
        {PadSizeText(round, U::MIL), "24.02 mil"},
        {PadSizeText(round, U::MmAndMil), "0.61 [24]"},
        {PadSizeText(none, U::MM), "---"},
        {HoleText(35 * kMil, U::MIL), "35 mil"},
        {HoleText(800000, U::MM), "0.8 mm"},
        {HoleText(800000, U::MmAndMil), "0.8 [31.5]"},
        {HoleText(0, U::MmAndMil), "---"},
        {PinsText({1, 16}), "1-16"},
        {PinsText({17, 1}), "17"},
        {std::string(ShapeName(PadShape::RRECT)), "RndRect"},
        {std::string(ShapeName(PadShape::OCTAGON)), "Octagon"},
        {std::string(ShapeName(PadShape::DEFAULT)), ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// Describes only the hole and the top pad; the inner and bottom pads keep what a new padstack has.
padstack Pin(Length hole, PadShape shape, Length width, Length left = 0, Length right = 0) {
    padstack ps;
    ps.hole = hole;
    ps.top.shape = shape;
    ps.top.width = width;
    ps.top.left_extent = left;
    ps.top.right_extent = right;
    return ps;
}

TEST(CatalogueRulesTest, PadGroupsJoinRunsOfLikePinsAndDropBottomOnlyPins) {
    CShape shape;
    for (int i = 0; i < 16; ++i)
        shape.pins.push_back(Pin(35 * kMil, PadShape::ROUND, 60 * kMil));
    shape.pins.push_back(Pin(35 * kMil, PadShape::SQUARE, 60 * kMil));
    // No top pad, no hole: a bottom-only pad gives no row.
    padstack bottom_only = Pin(0, PadShape::NONE, 0);
    bottom_only.bottom.shape = PadShape::ROUND;
    // This is pin 18. It gets no row but still uses up its number, so the next group starts at 19.
    shape.pins.push_back(bottom_only);
    // Same sum of extents: one group; another sum: a new one.
    shape.pins.push_back(Pin(0, PadShape::RECT, 20 * kMil, 30 * kMil, 30 * kMil));
    shape.pins.push_back(Pin(0, PadShape::RECT, 20 * kMil, 40 * kMil, 20 * kMil));
    shape.pins.push_back(Pin(0, PadShape::RECT, 20 * kMil, 40 * kMil, 40 * kMil));

    const std::vector<PadGroup> groups = MakePadGroups(shape);
    ASSERT_EQ(groups.size(), 4U);
    EXPECT_EQ(PinsText(groups[0]), "1-16");
    EXPECT_EQ(PinsText(groups[1]), "17");
    EXPECT_EQ(groups[1].shape, PadShape::SQUARE);
    EXPECT_EQ(PinsText(groups[2]), "19-20");
    EXPECT_EQ(groups[2].length, 60 * kMil);
    EXPECT_EQ(PinsText(groups[3]), "21");
    EXPECT_EQ(groups[3].length, 80 * kMil);
}

TEST(CatalogueRulesTest, PinSpacingOnlyForTwoPinsWhoseFirstHasAHole) {
    CShape shape;
    // The second pin has no hole on purpose: only the first pin's hole counts.
    shape.pins = {Pin(35 * kMil, PadShape::ROUND, 60 * kMil), Pin(0, PadShape::ROUND, 60 * kMil)};
    shape.pins[1].x = 300 * kMil;
    EXPECT_EQ(PinSpacing(shape), 300 * kMil);
    shape.pins[1].x = 0;
    // A negative offset has to give a positive spacing.
    shape.pins[1].y = -400 * kMil;
    EXPECT_EQ(PinSpacing(shape), 400 * kMil);
    // Offsets in both directions give the straight distance: 3 and 4 make 5.
    shape.pins[1].x = 3;
    shape.pins[1].y = 4;
    EXPECT_EQ(PinSpacing(shape), 5);
    // Far apart: the difference needs more than 32 bits, the result is clamped.
    shape.pins[0].x = -2000000000;
    // The difference is 4000000000, above the 32-bit limit of 2147483647, and would overflow if
    // computed in Length's 32-bit range.
    shape.pins[1].x = 2000000000;
    shape.pins[1].y = 0;
    EXPECT_EQ(PinSpacing(shape), INT32_MAX);
    shape.pins[0].hole = 0;
    EXPECT_EQ(PinSpacing(shape), std::nullopt);
    // The hole is put back so that the missing second pin is the only reason left for an empty
    // result.
    shape.pins[0].hole = 1;
    shape.pins.pop_back();
    EXPECT_EQ(PinSpacing(shape), std::nullopt);
}

} // namespace
