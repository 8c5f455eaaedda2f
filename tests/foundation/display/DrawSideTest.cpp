#include "foundation/display/DrawSide.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

/// Draws one side in coordinates with y growing upward over a 200 by 200 image.
QImage draw(void (*fn)(QPainter&, int, int, int, int, int), int kind, QPoint a, QPoint b) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setWorldTransform(QTransform(1, 0, 0, -1, 0, 200));
    p.setPen(QPen(Qt::white, 3));
    fn(p, kind, a.x(), a.y(), b.x(), b.y());
    return img;
}

/// Whether some pixel within two of the point (y upward) is lit.
bool lit(const QImage& img, double x, double y) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (img.pixelColor(int(x) + dx, 200 - int(y) + dy) == Qt::white)
                return true;
    return false;
}

TEST(DrawSide, ArcIsTheQuarterAboutTheCornerOfItsSense) {
    struct Case {
        int kind;
        QPoint from, to;
        QPointF on_arc, off_arc;
    };
    const double m = 100 * (1 - std::sqrt(0.5)); // where a quarter circle of 100 bulges
    const Case cases[] = {
        // Clockwise from (50, 50) to (150, 150): about (150, 50), bulging up and left.
        {SIDE_ARC_CW, {50, 50}, {150, 150}, {50 + m, 150 - m}, {150 - m, 50 + m}},
        {SIDE_ARC_CCW, {50, 50}, {150, 150}, {150 - m, 50 + m}, {50 + m, 150 - m}},
        // x grows while y falls: clockwise turns about (50, 50).
        {SIDE_ARC_CW, {50, 150}, {150, 50}, {150 - m, 150 - m}, {50 + m, 50 + m}},
        {SIDE_ARC_CCW, {50, 150}, {150, 50}, {50 + m, 50 + m}, {150 - m, 150 - m}},
    };
    for (const Case& c : cases) {
        const QImage img = draw(draw_side_arc, c.kind, c.from, c.to);
        EXPECT_TRUE(lit(img, c.on_arc.x(), c.on_arc.y())) << c.kind;
        EXPECT_FALSE(lit(img, c.off_arc.x(), c.off_arc.y())) << c.kind;
        EXPECT_FALSE(lit(img, 100, 100)) << c.kind; // not the chord
    }
}

TEST(DrawSide, AxisParallelSidesAreStraightAndUnknownKindsDrawNothing) {
    EXPECT_TRUE(lit(draw(draw_side_arc, SIDE_ARC_CW, {20, 100}, {180, 100}), 100, 100));
    EXPECT_TRUE(lit(draw(draw_side_arc, SIDE_STRAIGHT, {20, 20}, {180, 180}), 100, 100));
    EXPECT_TRUE(lit(draw(draw_side_curve, SIDE_CURVE_CW, {100, 20}, {100, 180}), 100, 100));
    for (int kind : {0, 2, 16, 21}) {
        const QImage arc = draw(draw_side_arc, kind, {20, 20}, {180, 150});
        const QImage curve = draw(draw_side_curve, kind, {20, 20}, {180, 150});
        EXPECT_EQ(arc.pixelColor(100, 100), QColor(Qt::black));
        EXPECT_EQ(arc, curve) << kind;
        QImage blank(200, 200, QImage::Format_RGB32);
        blank.fill(Qt::black);
        EXPECT_EQ(arc, blank) << kind;
    }
}

TEST(DrawSide, CurveJoinsBothEndsWithAnArcAndAStraightRun) {
    // From (20, 40) to (180, 120): a direction shallower than 45 degrees.
    for (int kind : {SIDE_CURVE_CW, SIDE_CURVE_CCW}) {
        const QImage img = draw(draw_side_curve, kind, {20, 40}, {180, 120});
        EXPECT_TRUE(lit(img, 20, 40)) << kind;
        EXPECT_TRUE(lit(img, 180, 120)) << kind;
        EXPECT_FALSE(lit(img, 100, 80)) << kind; // leaves the chord
    }
    // The curve of kind 19 is drawn from the second point and bulges above the chord here,
    // that of kind 20 from the first and bulges below it.
    auto column_hits = [](const QImage& img, int x) {
        std::vector<int> ys;
        for (int row = 0; row < 200; ++row)
            if (img.pixelColor(x, row) == Qt::white)
                ys.push_back(200 - row);
        return ys;
    };
    for (int y : column_hits(draw(draw_side_curve, SIDE_CURVE_CW, {20, 40}, {180, 120}), 100))
        EXPECT_GT(y, 90);
    for (int y : column_hits(draw(draw_side_curve, SIDE_CURVE_CCW, {20, 40}, {180, 120}), 100))
        EXPECT_LT(y, 70);
    EXPECT_FALSE(
        column_hits(draw(draw_side_curve, SIDE_CURVE_CW, {20, 40}, {180, 120}), 100).empty());
    EXPECT_FALSE(
        column_hits(draw(draw_side_curve, SIDE_CURVE_CCW, {20, 40}, {180, 120}), 100).empty());
}

} // namespace
