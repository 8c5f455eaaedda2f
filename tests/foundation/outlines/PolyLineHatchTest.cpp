// Hatch lines: how many, their slope and phase per layer, edge stubs, holes and the retry
// when a line meets a corner.

#include "foundation/outlines/OutlineBuilder.h"

#include "foundation/geometry/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

/// The intercept of the hatch line that the element lies on, for the known slope.
double Intercept(const dl_element* el, double slope) {
    return el->y - slope * el->x;
}

const TestContour SQUARE = Square(0, 0, 10000000);

struct HatchCase {
    std::string name;
    int layer;
    int lines;
    double slope;
    double first_intercept;
    double first_spacing; ///< pitch + 254 nm for each try the first line took
    friend void PrintTo(const HatchCase& c, std::ostream* os) { *os << c.name; }
};

class HatchLayers : public testing::TestWithParam<HatchCase> {};

TEST_P(HatchLayers, CountSlopeAndPhase) {
    const HatchCase& c = GetParam();
    CDisplayList dlist{1};
    CPolyLine poly(&dlist);
    BuildOutline(poly, {SQUARE}, true, c.layer, CPolyLine::DIAGONAL_FULL);
    poly.ShowOnDisplayList();
    ASSERT_EQ(poly.CountHatchLines(), c.lines);
    const auto& lines = poly.GetHatchElements();
    for (int k = 0; k < c.lines; ++k) {
        // On the slope up to the truncation of its end points.
        EXPECT_NEAR(lines[k]->y2 - lines[k]->y, c.slope * (lines[k]->x2 - lines[k]->x), 2.0) << k;
        EXPECT_EQ(lines[k]->m_id.sst, ID_HATCH);
        EXPECT_EQ(lines[k]->m_id.ii, k);
        EXPECT_EQ(lines[k]->w, 0);
        EXPECT_EQ(lines[k]->layer, c.layer);
    }
    EXPECT_NEAR(Intercept(lines[0], c.slope), c.first_intercept, 3.0);
    EXPECT_NEAR(Intercept(lines[1], c.slope) - Intercept(lines[0], c.slope), c.first_spacing, 5.0);
}

INSTANTIATE_TEST_SUITE_P(
    Square, HatchLayers,
    testing::Values(
        HatchCase{"top_copper", 12, 13, 0.707106, -6350000.0, 1270254.0},
        // The first line meets only the corner (0, 0) and is tried 254 nm higher.
        HatchCase{"bottom_copper", 13, 14, -0.707106, 254.0, 1270254.0},
        HatchCase{"inner1_half_pitch", 14, 13, 0.707106, -6350000.0 + 635000.0, 1270254.0},
        HatchCase{"inner3_quarter_pitch", 16, 13, 0.707106, -6350000.0 + 317500.0, 1270254.0},
        HatchCase{"inner15_whole_pitch", 28, 12, 0.707106, -6350000.0 + 1270000.0, 1270254.0}),
    [](const auto& info) { return info.param.name; });

TEST(Hatch, NoneForOpenOutlinesOrNoHatch) {
    CDisplayList dlist{1};
    CPolyLine open(&dlist);
    BuildOutline(open, {SQUARE}, false, 12, CPolyLine::DIAGONAL_FULL);
    open.ShowOnDisplayList();
    EXPECT_EQ(open.CountHatchLines(), 0);
    CPolyLine plain(&dlist);
    BuildOutline(plain, {SQUARE}, true, 12, CPolyLine::NO_HATCH);
    plain.ShowOnDisplayList();
    EXPECT_EQ(plain.CountHatchLines(), 0);
    EXPECT_EQ(dlist.GetLayerElements(12).size(), 3u + 4u);
}

TEST(Hatch, HoleSplitsTheLinesThroughIt) {
    CDisplayList dlist{1};
    CPolyLine solid(&dlist);
    BuildOutline(solid, {SQUARE}, true, 12, CPolyLine::DIAGONAL_FULL);
    solid.ShowOnDisplayList();
    CPolyLine holed(&dlist);
    BuildOutline(holed, {SQUARE, Square(3000000, 3000000, 4000000)}, true, 12,
                 CPolyLine::DIAGONAL_FULL);
    holed.ShowOnDisplayList();
    EXPECT_GT(holed.CountHatchLines(), solid.CountHatchLines());
    for (const dl_element* el : holed.GetHatchElements()) {
        const double mid_x = (el->x + el->x2) / 2.0;
        const double mid_y = (el->y + el->y2) / 2.0;
        EXPECT_FALSE(mid_x > 3000000 && mid_x < 7000000 && mid_y > 3000000 && mid_y < 7000000)
            << "a hatch line crosses the hole at " << mid_x << ", " << mid_y;
    }
}

TEST(Hatch, EdgeStyleDrawsStubsFromTheSides) {
    CDisplayList dlist{1};
    CPolyLine poly(&dlist);
    BuildOutline(poly, {SQUARE}, true, 12, CPolyLine::DIAGONAL_EDGE);
    poly.ShowOnDisplayList();
    int stubs = 0;
    for (const dl_element* el : poly.GetHatchElements()) {
        const int dx = std::abs(el->x2 - el->x);
        EXPECT_LT(dx, 1016000);
        stubs += dx == 508000 ? 1 : 0;
        // Every line and stub starts on the square's boundary.
        const bool on_boundary = el->x <= 1 || el->x >= 9999999 || el->y <= 1 || el->y >= 9999999;
        EXPECT_TRUE(on_boundary) << el->x << ", " << el->y;
    }
    EXPECT_GT(stubs, 40);
    EXPECT_EQ(stubs % 2, 0);
}

TEST(Hatch, LineThroughACornerIsShiftedAndTriedAgain) {
    // The triangle touches the second hatch line (intercept 1270254) only at its corner
    // (0, 1270254): one crossing, so that line is moved up 254 nm and found again.
    constexpr Length y = 1270254;
    CDisplayList dlist{1};
    CPolyLine poly(&dlist);
    BuildOutline(poly, {{{{0, y}, {1000000, y + 1000000}, {1000000, y + 3000000}}}}, true, 12,
                 CPolyLine::DIAGONAL_FULL);
    poly.ShowOnDisplayList();
    ASSERT_GE(poly.CountHatchLines(), 2);
    const auto& lines = poly.GetHatchElements();
    EXPECT_NEAR(Intercept(lines[0], 0.707106), y + 254.0, 3.0);
    // The next line starts from the shifted one.
    EXPECT_NEAR(Intercept(lines[1], 0.707106), y + 254.0 + 1270254.0, 3.0);
}

/// The ends of the full hatch of a closed outline on layer 12 or 13, each line met with every
/// side of the outline: what the hatch must draw, however it finds its crossings.
std::vector<std::array<Length, 4>> HatchMetWithEverySide(const CPolyLine& poly, double slope) {
    constexpr std::int64_t pitch = 1270000;
    const Rect box = poly.GetCornerExtent();
    const auto c_max =
        static_cast<std::int64_t>(box.top - slope * (slope > 0 ? box.left : box.right));
    const auto c_min =
        static_cast<std::int64_t>(box.bottom - slope * (slope > 0 ? box.right : box.left));
    std::vector<std::array<Length, 4>> lines;
    std::vector<Point> crossings;
    for (std::int64_t c = c_min / pitch * pitch; c < c_max; c += pitch) {
        for (int tries = 0; tries == 0 || (crossings.size() % 2 != 0 && tries < 3); ++tries) {
            crossings.clear();
            for (int k = 0; k < poly.CountContours(); ++k) {
                const int first = poly.GetContourFirstCorner(k);
                const int last = poly.GetContourLastCorner(k);
                for (int i = first; i <= last; ++i) {
                    const CPolyPt& a = poly.GetCorner(i);
                    const CPolyPt& b = poly.GetCorner(i == last ? first : i + 1);
                    const Crossings found = line_side_intersections(
                        static_cast<double>(c), slope, a.x, a.y, b.x, b.y, poly.GetSideStyle(i));
                    for (int n = 0; n < std::min(found.count, 2); ++n)
                        crossings.push_back({static_cast<Length>(found.points[n].x),
                                             static_cast<Length>(found.points[n].y)});
                }
            }
            c += 254;
        }
        if (crossings.size() > 2)
            std::stable_sort(crossings.begin(), crossings.end(),
                             [](const Point& a, const Point& b) { return a.x > b.x; });
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            lines.push_back(
                {crossings[k].x, crossings[k].y, crossings[k + 1].x, crossings[k + 1].y});
    }
    return lines;
}

struct SameHatchCase {
    std::string name;
    std::vector<TestContour> contours;
    friend void PrintTo(const SameHatchCase& c, std::ostream* os) { *os << c.name; }
};

class HatchOfEverySide : public testing::TestWithParam<SameHatchCase> {};

// Lines that pass a side by skip its crossing; none that meets it may, at its very corners
// and at the extremes of its arcs least of all.
TEST_P(HatchOfEverySide, DrawsTheLinesThatEverySideGives) {
    for (const int layer : {12, 13}) {
        CDisplayList dlist{1};
        CPolyLine poly(&dlist);
        BuildOutline(poly, GetParam().contours, true, layer, CPolyLine::DIAGONAL_FULL);
        poly.ShowOnDisplayList();
        const auto expected = HatchMetWithEverySide(poly, layer == 12 ? 0.707106 : -0.707106);
        const auto& drawn = poly.GetHatchElements();
        ASSERT_EQ(drawn.size(), expected.size()) << "layer " << layer;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const std::array<Length, 4> ends{drawn[k]->x, drawn[k]->y, drawn[k]->x2, drawn[k]->y2};
            EXPECT_EQ(ends, expected[k]) << "layer " << layer << ", line " << k;
        }
    }
}

constexpr SideStyle CW = SideStyle::ARC_CW;
constexpr SideStyle CCW = SideStyle::ARC_CCW;
constexpr Length Y = 1270254; ///< on the second line from the pitch, once shifted
const TestContour DIAMOND{{{0, -2540000}, {2000000, -1270000}, {0, 0}, {-2000000, -1270000}}};

INSTANTIATE_TEST_SUITE_P(
    Outlines, HatchOfEverySide,
    testing::Values(
        SameHatchCase{"square_with_hole", {SQUARE, Square(3000000, 3000000, 4000000)}},
        SameHatchCase{"corner_on_a_shifted_line",
                      {{{{0, Y}, {1000000, Y + 1000000}, {1000000, Y + 3000000}}}}},
        // Corners at x = 0 on lines of either slope.
        SameHatchCase{"corners_on_the_lines", {DIAMOND}},
        SameHatchCase{"arcs_from_corners_on_the_lines", {{DIAMOND.corners, {CW, CCW, CW, CCW}}}},
        SameHatchCase{"arcs_every_way",
                      {{{{0, 0},
                         {6000000, 0},
                         {9000000, 4000000},
                         {6000000, 8000000},
                         {0, 8000000},
                         {-3000000, 4000000}},
                        {SideStyle::STRAIGHT, CCW, CCW, SideStyle::STRAIGHT, CW, CW}}}},
        SameHatchCase{"short_and_repeated_sides",
                      {{{{0, 0},
                         {1, 0},
                         {1, 0},
                         {5000000, 1},
                         {5000000, 5000000},
                         {5000001, 5000000},
                         {0, 3535530}}}}},
        SameHatchCase{"side_along_the_slope", {{{{0, 0}, {10000000, 7071060}, {0, 7071060}}}}}),
    [](const auto& info) { return info.param.name; });

} // namespace
