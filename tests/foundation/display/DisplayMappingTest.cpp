/*
 * Checks the conversion between screen, window and board coordinates that SetMapping sets up. The
 * parameterized tests run each mapping through a fresh list and check the view origin, the zoom
 * and a round trip from the screen and back. The remaining tests use small mappings with
 * hand-computed results for the visible area, the painter transform and a window without any area.
 */
#include "foundation/display/DisplayList.h"

#include <gtest/gtest.h>

namespace {

struct MappingCase {
    const char* name;
    // Nanometres per world unit. Dividing nm_per_pixel by it gives world units per pixel: 25400 /
    // 2540 = 10 in the first case.
    int scale;
    double nm_per_pixel;
    int left_pane, bottom_pane;
    int org_x, org_y;
};

const MappingCase MAPPINGS[] = {
    {"plain", 2540, 25400.0, 0, 0, 0, 0},
    {"panes and origin", 2540, 127000.0, 40, 20, -2540000, 5080000},
    {"fractional zoom", 2540, 33333.3, 17, 9, 1234567, -7654321},
    {"16-bit, no divisor", 25400, 254000.0, 30, 10, 0, 0},
    {"16-bit, divided", 25400, 1016000.0, 30, 10, 25400000, 25400000},
};

// googletest finds this overload through the type's namespace and prints the case's name on
// failure instead of its raw bytes.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

class Mapping : public testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, ViewportOriginIsTheViewOrigin) {
    const MappingCase& c = GetParam();
    CDisplayList dl(c.scale);
    const QRect client(0, 0, 1000, 600);
    dl.SetMapping(client, client.translated(300, 200), c.left_pane, c.bottom_pane, c.nm_per_pixel,
                  c.org_x, c.org_y);
    // The drawing area starts right of the left pane and above the bottom pane, so its lower left
    // corner is (left_pane, 600 - bottom_pane) in window coordinates, where y grows downward.
    const Point origin = dl.WindowToPcb(QPoint(c.left_pane, 600 - c.bottom_pane));
    // The origin is kept in whole world units: 1234567 / 2540 truncates to 486, which reads back
    // as 1234440.
    EXPECT_EQ(origin.x, c.org_x / c.scale * c.scale);
    EXPECT_EQ(origin.y, c.org_y / c.scale * c.scale);
    EXPECT_NEAR(dl.GetWorldPerPixel(), c.nm_per_pixel / c.scale, 1e-9);
}

TEST_P(Mapping, ScreenPointsRoundTrip) {
    const MappingCase& c = GetParam();
    CDisplayList dl(c.scale);
    const QRect client(0, 0, 1000, 600);
    // Screen and client rectangles differ by (300, 200), so an offset that was left out or applied
    // twice would show in the round trip.
    const QRect screen = client.translated(300, 200);
    dl.SetMapping(client, screen, c.left_pane, c.bottom_pane, c.nm_per_pixel, c.org_x, c.org_y);
    for (QPoint p : {QPoint(300 + c.left_pane, 200), QPoint(812, 333), QPoint(1299, 799)}) {
        const QPoint back = dl.PcbToScreen(dl.ScreenToPcb(p));
        // Board points are whole numbers, so the way back may land one pixel off.
        EXPECT_LE(std::abs(back.x() - p.x()), 1) << p.x();
        EXPECT_LE(std::abs(back.y() - p.y()), 1) << p.y();
    }
    // Up the window is up the board.
    EXPECT_GT(dl.WindowToPcb(QPoint(500, 100)).y, dl.WindowToPcb(QPoint(500, 500)).y);
}

INSTANTIATE_TEST_SUITE_P(DisplayList, Mapping, testing::ValuesIn(MAPPINGS), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST(DisplayMapping, VisibleAreaRunsFromTheOriginPastTheWindow) {
    CDisplayList dl(2540);
    dl.SetMapping(QRect(0, 0, 200, 100), QRect(0, 0, 200, 100), 20, 10, 25400.0, 2540000, 254000);
    const Rect r = dl.GetVisibleWorldRect();
    EXPECT_EQ(r.left, 1000);
    EXPECT_EQ(r.bottom, 100);
    // 200 - 20 = 180 columns of 10 units each from the origin at 1000, plus 2 units of margin,
    // gives 2802. The height counts all 100 rows, without taking off the bottom pane.
    EXPECT_EQ(r.right, 1000 + 180 * 10 + 2);
    EXPECT_EQ(r.top, 100 + 100 * 10 + 2);
}

TEST(DisplayMapping, EmptyClientKeepsThePreviousMapping) {
    CDisplayList dl(2540);
    dl.SetMapping(QRect(0, 0, 400, 300), QRect(0, 0, 400, 300), 10, 10, 50800.0, 0, 0);
    const Point before = dl.WindowToPcb(QPoint(123, 45));
    const Rect area = dl.GetVisibleWorldRect();
    for (QRect empty : {QRect(0, 0, 0, 0), QRect(0, 0, 400, 0), QRect(0, 0, 0, 300)}) {
        // Passes a different origin as well, so any part of the new mapping that got through would
        // change the results compared below.
        dl.SetMapping(empty, empty, 10, 10, 50800.0, 2540000, 2540000);
        EXPECT_EQ(dl.WindowToPcb(QPoint(123, 45)), before);
        EXPECT_EQ(dl.GetVisibleWorldRect(), area);
        EXPECT_TRUE(std::isfinite(dl.GetWorldTransform().m11()));
    }
}

TEST(DisplayMapping, TransformPutsTheOriginAtTheBottomLeftOfTheDrawingArea) {
    CDisplayList dl(2540);
    dl.SetMapping(QRect(0, 0, 200, 100), QRect(0, 0, 200, 100), 20, 10, 25400.0, 2540000, 254000);
    const QPointF p = dl.GetWorldTransform().map(QPointF(1000, 100));
    // The view origin (1000, 100) lands 20 pixels in and 10 up from the bottom of a 100 pixel
    // window, so y is 90. Ten units further is one pixel right and one pixel up, which gives (21,
    // 89).
    EXPECT_DOUBLE_EQ(p.x(), 20.0);
    EXPECT_DOUBLE_EQ(p.y(), 90.0);
    const QPointF q = dl.GetWorldTransform().map(QPointF(1010, 110));
    EXPECT_DOUBLE_EQ(q.x(), 21.0);
    EXPECT_DOUBLE_EQ(q.y(), 89.0);
}

} // namespace
