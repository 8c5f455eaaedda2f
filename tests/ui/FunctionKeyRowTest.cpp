// Where the function-key buttons lie and which one a click hits; what a button shows.

#include "ui/FunctionKeyRow.h"

#include "support/QtTestApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// Each left edge is 4 + 75 * k plus 20 more for each full group of four before it: key 4 starts at
// 4 + 300 + 20 = 324 and key 8 at 4 + 600 + 40 = 644.
TEST(FunctionKeyRow, ButtonsComeInGroupsOfFour) {
    const int lefts[] = {4, 79, 154, 229, 324, 399, 474, 549, 644};
    for (int k = 0; k < 9; ++k) {
        const QRect r = FunctionKeyRect(k, 500);
        SCOPED_TRACE(k);
        EXPECT_EQ(r.left(), lefts[k]);
        EXPECT_EQ(r.width(), 70);
        EXPECT_EQ(r.top(), 460);
        // The sum is used because QRect::bottom() is one less than top plus height; a pane 500
        // high leaves 4 pixels free below the row.
        EXPECT_EQ(r.top() + r.height(), 496);
    }
}

TEST(FunctionKeyRow, ClicksBetweenButtonsHitNone) {
    struct Case {
        int x;
        std::optional<int> key;
    };
    // The x values sit on both sides of the edges: key 0 covers 4 to 73, key 3 ends at 298, and
    // key 8 ends at 644 + 69 = 713.
    const Case cases[] = {{4, 0},
                          {73, 0},
                          {75, std::nullopt},
                          {78, std::nullopt},
                          {79, 1},
                          {300, std::nullopt},
                          {323, std::nullopt},
                          {324, 4},
                          {713, 8},
                          {714, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FunctionKeyAt(QPoint(c.x, 480), 500, 9), c.key);
    }
    EXPECT_EQ(FunctionKeyAt(QPoint(10, 459), 500, 9), std::nullopt);
    EXPECT_EQ(FunctionKeyAt(QPoint(644, 480), 500, 8), std::nullopt); // the footprint row
}

TEST(FunctionKeyRow, LabelsAreBlueInsideTheButton) {
    TestApplication();
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        DrawFunctionKeyBox(painter, QRect(4, 20, 70, 36), "F1", " Move", " Part");
    }
    int blue = 0;
    for (int y = 20; y < 56; ++y)
        for (int x = 22; x < 74; ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 10);
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)); // nothing outside
}

TEST(FunctionKeyRow, TheFontShrinksUntilEveryLabelFitsItsButton) {
    TestApplication();
    // Labels go in pairs, two to a key, so a count of 2 takes in " Ratlines" and a count of 1
    // stops after " Part".
    const QString labels[] = {" Add", " Part", " Recalc.", " Ratlines"};
    for (int pixels : {11, 14, 20}) {
        SCOPED_TRACE(pixels);
        QFont base;
        base.setPixelSize(pixels);
        const QFont font = FunctionKeyFont(base, labels, 2);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(" Ratlines"), FunctionKeyLabelRoom());
        // Labels that fit keep the font as it is; keys beyond `count` are not measured.
        EXPECT_EQ(FunctionKeyFont(base, labels, 1), base);
    }
}
