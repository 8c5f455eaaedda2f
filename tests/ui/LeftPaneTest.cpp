// The left pane: the layer boxes (coloured or crossed), the active-layer marker and the
// selection mask, painted where the click tests look for them.

#include "ui/LeftPane.h"

#include "support/QtTestApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Paint(const LeftPaneContent& content, bool clear = true) {
    TestApplication();
    QImage image(140, 400, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    QPainter painter(&image);
    PaintLeftPane(painter, content, 400, clear);
    return image;
}

LeftPaneContent ThreeLayers() {
    LeftPaneContent c;
    c.layers = {{QColor(255, 0, 255), true, "one", "", false},
                {QColor(0, 0, 255), false, "two", "", true},
                {QColor(255, 255, 0), true, "three", "[1*]", false}};
    c.mask_caption = "SELECTION MASK";
    c.mask = {{"parts", true}, {"pins", false}};
    c.legend = {"* Use these"};
    return c;
}

} // namespace

TEST(LeftPane, RowsAreFourteenPixelsApart) {
    EXPECT_EQ(LayerBoxRect(0), QRect(10, 10, 12, 12));
    EXPECT_EQ(LayerBoxRect(3), QRect(10, 52, 12, 12));
    // The mask rows start 45 pixels below the top of the last layer row.
    EXPECT_EQ(MaskRowRect(16, 0, 140).top(), 10 + 14 * 15 + 45);
    EXPECT_EQ(MaskRowRect(16, 10, 140).top(), 10 + 14 * 15 + 45 + 140);
}

TEST(LeftPane, VisibleLayersShowTheirColourHiddenOnesACrossedBox) {
    const QImage image = Paint(ThreeLayers());
    const QPoint inside0 = LayerBoxRect(0).center();
    EXPECT_EQ(image.pixel(inside0), qRgb(255, 0, 255));
    // The hidden layer: white with both diagonals, not its colour.
    const QRect hidden = LayerBoxRect(1);
    EXPECT_EQ(image.pixel(hidden.left() + 3, hidden.top() + 3), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(hidden.left() + 6, hidden.top() + 2), qRgb(255, 255, 255));
    for (int y = hidden.top(); y <= hidden.bottom(); ++y)
        for (int x = hidden.left(); x <= hidden.right(); ++x)
            ASSERT_NE(image.pixel(x, y), qRgb(0, 0, 255));
}

TEST(LeftPane, TheMarkerShowsOnlyAtTheActiveLayerAndTheMaskItsState) {
    const QImage image = Paint(ThreeLayers());
    const auto marker_pixels = [&](int r) {
        int n = 0;
        for (int y = LayerBoxRect(r).top(); y < LayerBoxRect(r).top() + 12; ++y)
            for (int x = 2; x < 8; ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    EXPECT_EQ(marker_pixels(0), 0);
    EXPECT_GT(marker_pixels(1), 5);
    EXPECT_EQ(marker_pixels(2), 0);
    EXPECT_EQ(image.pixel(MaskRowRect(3, 0, 140).topLeft() + QPoint(6, 6)), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(MaskRowRect(3, 1, 140).topLeft() + QPoint(6, 6)), qRgb(255, 0, 0));
}

TEST(LeftPane, WithoutClearingOnlyTheOldMarkerIsErased) {
    const QImage image = Paint(ThreeLayers(), false);
    // The background between the rows stays as it was; the marker place of row 0 is white.
    EXPECT_EQ(image.pixel(100, 5), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(4, LayerBoxRect(0).top() + 6), qRgb(255, 255, 255));
    EXPECT_EQ(Paint(ThreeLayers(), true).pixel(100, 5), qRgb(255, 255, 255));
}

TEST(LeftPane, ACopperLayerNameNeverRunsIntoItsKeyHint) {
    TestApplication();
    LeftPaneContent c;
    c.layers = {{QColor(0, 255, 0), true, "top copper", "[1*]", true}};
    QImage image(140, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont big = painter.font();
    big.setPixelSize(16); // wider than the pane's places were laid out for
    painter.setFont(big);
    PaintLeftPane(painter, c, 60, true);
    painter.end();
    // The two pixel columns just before the hint stay clear all along the row.
    const QRect name = LayerNameRect(0, 140);
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = 85; x <= 86; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}
