#include "model/footprints/ShapePreview.h"

#include "model/footprints/PlaceholderFont.h"
#include "model/footprints/Shape.h"
#include "model/texts/TextList.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Length MIL = NM_PER_MIL;

const QColor BLACK(0, 0, 0);
const QColor GREEN(0, 255, 0);
const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);
const QColor YELLOW(255, 255, 0);
const QColor WHITE(255, 255, 255);

struct Preview : ::testing::Test {
    PlaceholderFont test_font;
    CShape fp;

    QPicture Make(int width, int height) {
        return CreateMetafile(fp, *test_font.font, width, height);
    }

    /// The picture played into a box of its own size, over grey.
    QImage Render(int width, int height) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(QColor(128, 128, 128));
        QPainter p(&img);
        PaintPreview(p, Make(width, height), QRect(0, 0, width, height));
        return img;
    }

    padstack& AddPin(Length x, Length y, Length hole) {
        padstack& ps = fp.pins.emplace_back();
        ps.x = x;
        ps.y = y;
        ps.hole = hole;
        return ps;
    }
};

/// Whether some pixel within one of (x, y) has the colour.
bool near(const QImage& img, int x, int y, const QColor& c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.valid(x + dx, y + dy) && img.pixelColor(x + dx, y + dy) == c)
                return true;
    return false;
}

TEST_F(Preview, FrameHasTheBoxProportionsAndFitsTheFootprint) {
    // Only the reference box counts here: three sizes wide, one high, from its position.
    struct Case {
        Length ref_size;
        int width, height;
        QSize frame; // mils
    };
    const std::vector<Case> cases{
        {200 * MIL, 200, 100, {720, 360}},  // 600 x 200 mil: 3.6 mil a pixel
        {200 * MIL, 100, 200, {720, 1440}}, // 6 mil a pixel across, 1 down: 7.2
        {10 * MIL, 200, 100, {200, 100}},   // 30 x 10 mil: never below 1 mil a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        fp.ref_text = TextPlacement{c.ref_size, 1000 * MIL, -500 * MIL, 0, MIL};
        const QPicture pic = Make(c.width, c.height);
        ASSERT_FALSE(pic.isNull());
        EXPECT_EQ(pic.boundingRect().size(), c.frame);
        EXPECT_EQ(pic.boundingRect().center(), QPoint(0, 0));
    }
}

TEST_F(Preview, BoxWithoutAreaGivesAnEmptyPicture) {
    for (const QSize box : {QSize(0, 100), QSize(200, 0), QSize(0, 0), QSize(-5, 10)}) {
        SCOPED_TRACE(box.width());
        EXPECT_TRUE(Make(box.width(), box.height()).isNull());
    }
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QImage before = img.copy();
    QPainter p(&img);
    PaintPreview(p, QPicture(), QRect(0, 0, 20, 20));
    p.end();
    EXPECT_EQ(img, before);
}

TEST_F(Preview, PadsAreColouredBySideWhereThePinsAre) {
    // Pins along y = 0 from -230 to 230 mil, 30 mil high either side: in a 200 x 100 box the
    // picture shows 2.76 mil a pixel with the origin at pixel (100, 50).
    padstack& through = AddPin(0, 0, 30 * MIL);
    through.top = through.bottom = pad{PadShape::ROUND, 0, 0, 60 * MIL};
    AddPin(200 * MIL, 0, 0).top = pad{PadShape::SQUARE, 0, 0, 60 * MIL};
    AddPin(-200 * MIL, 0, 0).bottom = pad{PadShape::ROUND, 0, 0, 60 * MIL};
    AddPin(-100 * MIL, 0, 40 * MIL); // a hole without pads: only its outline
    padstack& oval = AddPin(100 * MIL, 0, 0);
    oval.angle = 90; // 10 mil wide, reaching 25 mil up and 5 down
    oval.top = pad{PadShape::OVAL, 25 * MIL, 5 * MIL, 10 * MIL};
    fp.ref_text = TextPlacement{0, -230 * MIL, -30 * MIL, 0, 0};
    fp.sel_rect = Rect{-250 * MIL, 50 * MIL, 250 * MIL, -50 * MIL};
    fp.value_text = TextPlacement{50 * MIL, -200 * MIL, 0, 0, 10 * MIL}; // never shown
    fp.centroid = Centroid{CentroidType::Set, 150 * MIL, 0, 0};          // never shown

    const QImage img = Render(200, 100);
    auto px = [](int mil) { return static_cast<int>(mil / 2.76); };
    EXPECT_EQ(img.pixelColor(100, 50), BLACK) << "the hole";
    EXPECT_EQ(img.pixelColor(100 + px(22), 50), BLUE) << "through-hole copper";
    EXPECT_EQ(img.pixelColor(100 + px(200), 50), GREEN) << "top pad";
    EXPECT_EQ(img.pixelColor(100 - px(200), 50), RED) << "bottom pad";
    EXPECT_EQ(img.pixelColor(100 - px(100), 50), BLACK) << "inside a padless hole";
    EXPECT_TRUE(near(img, 100 - px(120), 50, BLUE)) << "the padless hole's outline";
    EXPECT_EQ(img.pixelColor(100 + px(100), 50 - px(20)), GREEN) << "oval reaches up";
    EXPECT_EQ(img.pixelColor(100 + px(100), 50 + px(15)), BLACK) << "not as far down";
    EXPECT_EQ(img.pixelColor(100 + px(150), 50), BLACK) << "no centroid";
    EXPECT_TRUE(near(img, 100, 50 - px(50), WHITE)) << "selection rectangle";
    EXPECT_EQ(img.pixelColor(2, 2), BLACK) << "background";
}

TEST_F(Preview, OutlinesAndTextsInYellowUnmirrored) {
    // An outline side from (-100, -40) to (100, -40) mil, and a mirrored text "TX" of
    // 2200000 nm (86 mil) whose letters are L shapes: unmirrored, the first upright is at
    // the text's x and the feet point right.
    CPolyLine& poly = fp.outlines.emplace_back();
    poly.BeginPolyline(4, 4 * MIL, 0, -100 * MIL, -40 * MIL, CPolyLine::NO_HATCH);
    poly.AddCorner(100 * MIL, -40 * MIL, SideStyle::STRAIGHT, false);
    // A clockwise arc side about (100, 0) mil, through (72, 28) rather than (88, 12).
    CPolyLine& arc = fp.outlines.emplace_back();
    arc.BeginPolyline(4, 2 * MIL, 0, 60 * MIL, 0, CPolyLine::NO_HATCH);
    arc.AddCorner(100 * MIL, 40 * MIL, SideStyle::ARC_CW, false);
    fp.texts->AddText(-50 * MIL, 0, 0, true, false, 4, 2200000, 2 * MIL, "TX", false);
    fp.ref_text = TextPlacement{0, 0, 0, 0, 0};
    fp.sel_rect = Rect{};

    // Bounds -100..100 by -40..86 mil: 1.2 mil a pixel in a 200 x 200 box, centred at
    // (0, 23) mil.
    const QImage img = Render(200, 200);
    auto px = [](int x_mil) { return 100 + static_cast<int>(x_mil / 1.2); };
    auto py = [](int y_mil) { return 100 - static_cast<int>((y_mil - 23) / 1.2); };
    EXPECT_TRUE(near(img, px(0), py(-40), YELLOW)) << "outline";
    EXPECT_TRUE(near(img, px(72), py(28), YELLOW)) << "arc side";
    EXPECT_FALSE(near(img, px(88), py(12), YELLOW)) << "the arc's other sense";
    EXPECT_TRUE(near(img, px(-50), py(40), YELLOW)) << "first upright at the text's x";
    EXPECT_TRUE(near(img, px(-40), py(0), YELLOW)) << "its foot runs right";
}

} // namespace
