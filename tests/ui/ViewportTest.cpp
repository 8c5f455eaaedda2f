// The viewport arithmetic: fitting, zoom limits, centring and panning.

#include "ui/Viewport.h"

#include <gtest/gtest.h>

namespace {

const QSize AREA(1000, 500);

} // namespace

TEST(FitExtent, TheTighterDirectionGetsTheMarginAndTheExtentIsCentred) {
    // 100 mm by 20 mm in 1000 x 500 pixels: x is the tighter direction.
    const Rect extent{0, 20000000, 100000000, 0};
    const std::optional<ViewMapping> m = FitExtent(extent, AREA);
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->nm_per_pixel, 100000000 * 1.1 / 1000);
    EXPECT_DOUBLE_EQ(m->org_x, 50000000 - m->nm_per_pixel * 500);
    EXPECT_DOUBLE_EQ(m->org_y, 10000000 - m->nm_per_pixel * 250);
    // The other way round y decides.
    const std::optional<ViewMapping> tall = FitExtent(Rect{0, 100000000, 20000000, 0}, AREA);
    ASSERT_TRUE(tall);
    EXPECT_DOUBLE_EQ(tall->nm_per_pixel, 100000000 * 1.1 / 500);
}

TEST(FitExtent, HalvingsTruncateTowardZero) {
    // Centre (-3 + 0) / 2 = -1 (not -2); a drawing area 999 wide halves to 499.
    const std::optional<ViewMapping> m = FitExtent(Rect{-3, 1000, 0, 0}, QSize(999, 500));
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->org_x, -1 - m->nm_per_pixel * 499);
    EXPECT_DOUBLE_EQ(m->org_y, 500 - m->nm_per_pixel * 250);
}

TEST(FitExtent, NothingToFitIntoOrNothingToShowKeepsTheMapping) {
    const Rect extent{0, 1000000, 1000000, 0};
    EXPECT_FALSE(FitExtent(extent, QSize(0, 500)));
    EXPECT_FALSE(FitExtent(extent, QSize(1000, 0)));
    EXPECT_FALSE(FitExtent(Rect{5, 7, 5, 7}, AREA)); // a single point
    // A line has one extent to go by.
    EXPECT_TRUE(FitExtent(Rect{0, 0, 1000000, 0}, AREA));
}

TEST(ZoomInAt, RefusedAtTheFinestScaleAndCentredOnThePoint) {
    EXPECT_FALSE(ZoomInAt(ViewMapping{25.0, 0, 0}, Point{0, 0}, AREA));
    const std::optional<ViewMapping> z = ZoomInAt(ViewMapping{25.1, 0, 0}, Point{1000, 2000}, AREA);
    ASSERT_TRUE(z);
    EXPECT_NEAR(z->nm_per_pixel, 17.93, 0.01);
    EXPECT_DOUBLE_EQ(z->org_x, 1000 - z->nm_per_pixel * 500);
    EXPECT_DOUBLE_EQ(z->org_y, 2000 - z->nm_per_pixel * 250);
}

TEST(ZoomOutAt, RefusedWhenTheWindowWouldLeaveTheBoardRange) {
    const ViewMapping m{127000.0, 0, 0};
    const std::optional<ViewMapping> z = ZoomOutAt(m, Point{0, 0}, AREA);
    ASSERT_TRUE(z);
    EXPECT_DOUBLE_EQ(z->nm_per_pixel, 127000.0 * 1.4);
    EXPECT_DOUBLE_EQ(z->org_x, std::trunc(-1000 * 127000.0 * 1.4 * 0.5));
    // Near the edge of the coordinate range a notch out is refused.
    EXPECT_FALSE(ZoomOutAt(m, Point{800000000, 0}, AREA));
    EXPECT_FALSE(ZoomOutAt(ViewMapping{1200000.0, 0, 0}, Point{0, 0}, AREA));
}

TEST(Viewport, CentringAndPanningMoveTheOriginOnly) {
    const ViewMapping m{100.0, 0, 0};
    const ViewMapping c = CentreOn(m, Point{50000, 30000}, AREA);
    EXPECT_EQ(c, (ViewMapping{100.0, 0, 5000}));
    // Right on screen is +x on the board, down on screen is -y.
    EXPECT_EQ(PanByPixels(m, 10, 20), (ViewMapping{100.0, 1000, -2000}));
}
