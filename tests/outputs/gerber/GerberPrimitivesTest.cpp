#include "outputs/gerber/GerberLayer.h"

#include "platform/text/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

struct PrimitivesTest : ::testing::Test {
    TextFileWriter file{"unused.grb"};
    GerberLayerArgs args{file};
    GerberContext ctx{args, GerberPass::WRITE, false};

    /// The coordinate lines written, as (x, y) in units of 0.0001 inch.
    std::vector<std::pair<long long, long long>> Points() const {
        std::vector<std::pair<long long, long long>> out;
        std::istringstream in(ctx.out);
        std::string line;
        while (std::getline(in, line)) {
            long long x = 0, y = 0;
            if (std::sscanf(line.c_str(), "G01X%lldY%lld", &x, &y) == 2)
                out.emplace_back(x, y);
        }
        return out;
    }
};

TEST_F(PrimitivesTest, CoordinatesAreTenThousandthsOfAnInchTruncatedTowardsZero) {
    GerberLineTo(ctx, 25400, -25400, GerberDCode::DRAW);
    GerberLineTo(ctx, 2539, -2539, GerberDCode::MOVE);
    GerberLineTo(ctx, 5080000, 0, GerberDCode::FLASH);
    GerberLineTo(ctx, 1, 1, GerberDCode::NONE);
    // A panel of 99 boards of an inch lies beyond 32-bit nanometres.
    GerberLineTo(ctx, std::int64_t{99} * 25400000, 0, GerberDCode::FLASH);
    EXPECT_EQ(ctx.out, "G01X10Y-10D01*\nG01X0Y0D02*\nG01X2000Y0D03*\nG01X990000Y0D03*\n");
}

TEST_F(PrimitivesTest, ASelectionIsWrittenOnceUntilTheApertureIsForgotten) {
    ctx.apertures = {{ApertureType::ROUND, 100}, {ApertureType::SQUARE, 100}};
    SelectAperture(ctx, {ApertureType::ROUND, 100});
    SelectAperture(ctx, {ApertureType::ROUND, 100});
    SelectAperture(ctx, {ApertureType::SQUARE, 100});
    ctx.ForgetAperture();
    SelectAperture(ctx, {ApertureType::SQUARE, 100});
    EXPECT_EQ(ctx.out, "G54D10*\nG54D11*\nG54D11*\n");
    // An aperture the collect pass never saw is a fault, never an undefined D code.
    EXPECT_THROW(SelectAperture(ctx, {ApertureType::OVAL, 1, 2}), std::logic_error);
}

TEST_F(PrimitivesTest, TheCollectPassWritesNothingAndGathersEveryApertureInOrder) {
    GerberContext collect(args, GerberPass::COLLECT, false);
    for (Length w = 1; w <= 95; ++w)
        GerberStroke(collect, w, 0, 0, 100, 100);
    GerberFlash(collect, {ApertureType::ROUND, 1}, 0, 0);
    EXPECT_EQ(collect.out, "");
    ASSERT_EQ(collect.apertures.size(), 95u);
    EXPECT_EQ(collect.apertures[94].size1, 95);
    // D codes from 100 on take three digits.
    ctx.apertures = collect.apertures;
    SelectAperture(ctx, {ApertureType::ROUND, 95});
    EXPECT_EQ(ctx.out, "G54D104*\n");
}

// The context finds apertures through an index of their keys; it must answer exactly as the
// scan of the list does: sizes a type does not use are ignored, NONE equals NONE, and a type
// outside the enumeration equals nothing, not even itself.
TEST_F(PrimitivesTest, TheApertureIndexAnswersAsTheListScan) {
    const std::vector<CAperture> selections = {
        {ApertureType::ROUND, 100},
        {ApertureType::ROUND, 100, 7},
        {ApertureType::NONE, 0},
        {ApertureType::NONE, 5, 6, 7, 8},
        {ApertureType::RECT, 10, 20},
        {ApertureType::RECT, 20, 10},
        {ApertureType::RECT, 10, 20, 99},
        {ApertureType::OVAL_THERMAL, 1, 2, 3, 4},
        {ApertureType::OVAL_THERMAL, 1, 2, 3, 5},
        {static_cast<ApertureType>(11), 100},
        {static_cast<ApertureType>(11), 100},
        {static_cast<ApertureType>(-1), 0},
        {ApertureType::ROUND, 100},
        {ApertureType::THERMAL, 100, 50},
        {ApertureType::THERMAL, 100, 50, 1},
        {ApertureType::RECT_THERMAL, 1, 2, 3},
        {ApertureType::RECT_THERMAL, 1, 2, 4},
    };
    GerberContext collect(args, GerberPass::COLLECT, false);
    collect.apertures = {{ApertureType::SQUARE, 100}, {ApertureType::ROUND, 100, 1}};
    std::vector<CAperture> scanned = collect.apertures;
    for (std::size_t i = 0; i < selections.size(); ++i) {
        EXPECT_EQ(collect.FindAperture(selections[i], false),
                  AddUniqueAperture(selections[i], scanned, false))
            << "lookup of selection " << i;
        EXPECT_EQ(collect.FindAperture(selections[i], true),
                  AddUniqueAperture(selections[i], scanned, true))
            << "addition of selection " << i;
        EXPECT_EQ(collect.apertures.size(), scanned.size()) << "after selection " << i;
    }
}

TEST_F(PrimitivesTest, CommentsCannotBeEndedByTheirText) {
    ctx.Comment("part R*1 %LPC\r\n\u00e9");
    EXPECT_EQ(ctx.out, "G04 part R_1 _LPC____*\n");
}

TEST_F(PrimitivesTest, AnArcSideHasOnePieceForEveryFiveMilsAndAtLeastEighteen) {
    GerberArcTo(ctx, 0, 0, 1000000, 1000000, SideStyle::ARC_CW, GerberDCode::DRAW);
    EXPECT_EQ(Points().size(), 18u);
    ctx.out.clear();
    GerberArcTo(ctx, 0, 0, 1000 * 127000, 1000 * 127000, SideStyle::ARC_CCW, GerberDCode::DRAW);
    EXPECT_EQ(Points().size(), 2000u);
}

// Every arc, both senses and all four directions of travel, runs on the quarter ellipse whose
// semi-axes are the side's extents, bulging to the side its sense gives, and ends exactly.
TEST_F(PrimitivesTest, ArcSidesFollowTheirQuarterEllipse) {
    struct Case {
        Point from, to;
        SideStyle style;
        Point centre;
    };
    const Length a = 2540000, b = 1270000; // 100 by 50 mils
    const Case cases[] = {
        {{0, 0}, {a, b}, SideStyle::ARC_CW, {a, 0}}, {{0, 0}, {a, b}, SideStyle::ARC_CCW, {0, b}},
        {{a, b}, {0, 0}, SideStyle::ARC_CW, {0, b}}, {{a, b}, {0, 0}, SideStyle::ARC_CCW, {a, 0}},
        {{0, b}, {a, 0}, SideStyle::ARC_CW, {0, 0}}, {{0, b}, {a, 0}, SideStyle::ARC_CCW, {a, b}},
        {{a, 0}, {0, b}, SideStyle::ARC_CW, {a, b}}, {{a, 0}, {0, b}, SideStyle::ARC_CCW, {0, 0}},
    };
    for (const Case& c : cases) {
        ctx.out.clear();
        GerberArcTo(ctx, c.from.x, c.from.y, c.to.x, c.to.y, c.style, GerberDCode::DRAW);
        const auto points = Points();
        ASSERT_EQ(points.size(), 30u); // 150 mils of |dx| + |dy|
        EXPECT_EQ(points.back(), std::make_pair(c.to.x * 10LL / 25400, c.to.y * 10LL / 25400));
        for (const auto& [x, y] : points) {
            const double dx = (x * 2540.0 - c.centre.x) / a;
            const double dy = (y * 2540.0 - c.centre.y) / b;
            EXPECT_NEAR(dx * dx + dy * dy, 1.0, 0.01) << x << "," << y;
        }
    }
}

// A side whose ends share x or y has no quarter ellipse; drawn as one it ran past its end.
TEST_F(PrimitivesTest, AnAxisParallelArcSideIsOneStraightLine) {
    for (SideStyle style : {SideStyle::ARC_CW, SideStyle::ARC_CCW}) {
        ctx.out.clear();
        GerberArcTo(ctx, 0, 0, 2540000, 0, style, GerberDCode::DRAW);
        GerberArcTo(ctx, 2540000, 0, 2540000, -2540000, style, GerberDCode::DRAW);
        EXPECT_EQ(ctx.out, "G01X1000Y0D01*\nG01X1000Y-1000D01*\n");
    }
}

TEST_F(PrimitivesTest, RegionsAreClosedAndSkipDegenerateContours) {
    GerberPolygonRegion(ctx, {{0, 0}, {25400, 0}, {0, 25400}});
    GerberPolygonRegion(ctx, {{0, 0}, {25400, 0}});
    EXPECT_EQ(ctx.out, "G36*\nG01X0Y0D02*\nG01X10Y0D01*\nG01X0Y10D01*\nG01X0Y0D01*\nG37*\n");
}

} // namespace
