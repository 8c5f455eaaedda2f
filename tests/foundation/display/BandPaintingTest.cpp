// Painting in bands on several threads sets exactly the pixels that one painter sets: first
// Qt's raster engine clipped to whole-pixel bands, for every kind of drawing the display list
// does, aliased in rectangles and antialiased in rows; then the display list's own banded paint of
// random elements of every shape over random windows.

#include "foundation/display/BandPainting.h"
#include "foundation/display/DisplayList.h"

#include "support/PaintedElements.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int WIDTH = 400, HEIGHT = 300;
constexpr int BANDS = 7; // 42 or 43 rows each: band edges fall on odd and even rows
/// Rectangles cut for this many bands: 4 rows of 6, whose edges fall on odd and even rows and
/// columns.
constexpr int RECTANGLES = 25;

int BandsFor(BandCut cut) {
    return cut == BandCut::Rows ? BANDS : RECTANGLES;
}

/// Draws random shapes of one kind; `u` is world units a pixel, `r` gives the same shapes
/// to every band.
using DrawKind = void (*)(QPainter& p, std::mt19937& r, double u);

int Coordinate(std::mt19937& r, double u, int pixels) {
    return std::uniform_int_distribution<int>(int(-20 * u), int((pixels + 20) * u))(r);
}
QPoint RandomPoint(std::mt19937& r, double u) {
    return {Coordinate(r, u, WIDTH), -Coordinate(r, u, HEIGHT)};
}
int Length(std::mt19937& r, double u, double most_pixels) {
    return std::uniform_int_distribution<int>(0, int(most_pixels * u))(r);
}
QColor RandomColor(std::mt19937& r) {
    return QColor::fromRgb(std::uniform_int_distribution<unsigned>(0, 0xffffff)(r));
}
QPen WidePen(std::mt19937& r, double u) {
    return QPen(QBrush(RandomColor(r)), 2 * u + Length(r, u, 40), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

/// A circle of random centre and a radius of up to 30 pixels, in the painter's pen and brush.
void DrawRandomCircle(QPainter& p, std::mt19937& r, double u) {
    const QPoint m = RandomPoint(r, u);
    const int h = Length(r, u, 30);
    p.drawEllipse(QRectF(QPointF(m.x() - h, m.y() - h), QPointF(m.x() + h, m.y() + h)));
}

struct KindCase {
    const char* name;
    DrawKind draw;
};

const KindCase KINDS[] = {
    {"wide_round_lines_batched",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int run = 0; run < 20; ++run) {
             p.setPen(WidePen(r, u));
             std::vector<QLine> lines;
             for (int i = 0; i < 20; ++i)
                 lines.emplace_back(RandomPoint(r, u), RandomPoint(r, u));
             p.drawLines(lines.data(), int(lines.size()));
         }
     }},
    {"short_wide_lines_and_dots",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 400; ++i) {
             p.setPen(WidePen(r, u));
             const QPoint a = RandomPoint(r, u);
             p.drawLine(a, a + QPoint(Length(r, u, 6), Length(r, u, 6)));
         }
     }},
    {"one_pixel_lines",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 400; ++i) {
             p.setPen(QPen(RandomColor(r), 0));
             p.drawLine(RandomPoint(r, u), RandomPoint(r, u));
         }
     }},
    {"filled_circles_with_pixel_pen",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 300; ++i) {
             const QColor c = RandomColor(r);
             p.setPen(QPen(c, 0));
             p.setBrush(c);
             DrawRandomCircle(p, r, u);
         }
     }},
    {"rings_of_wide_pens",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 200; ++i) {
             p.setPen(WidePen(r, u));
             p.setBrush(RandomColor(r));
             DrawRandomCircle(p, r, u);
         }
     }},
    {"rounded_rectangles_filled_and_hollow",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 300; ++i) {
             p.setPen(QPen(RandomColor(r), 0));
             p.setBrush(i % 2 ? QBrush(RandomColor(r)) : QBrush(Qt::NoBrush));
             const QRectF box =
                 QRectF(RandomPoint(r, u), QSizeF(Length(r, u, 60), Length(r, u, 60))).normalized();
             const double radius = Length(r, u, 15);
             p.drawRoundedRect(box, radius, radius);
         }
     }},
    {"rectangles_and_polygons",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 300; ++i) {
             p.setPen(QPen(RandomColor(r), 0));
             p.setBrush(i % 3 ? QBrush(RandomColor(r)) : QBrush(Qt::NoBrush));
             const QPoint a = RandomPoint(r, u);
             if (i % 2) {
                 p.drawRect(QRectF(a, a + QPoint(Length(r, u, 50), -Length(r, u, 50))));
                 continue;
             }
             QPolygonF points;
             for (int k = 0; k < 8; ++k)
                 points << QPointF(a + QPoint(Length(r, u, 40), Length(r, u, 40)));
             p.drawPolygon(points);
         }
     }},
    {"arcs_of_wide_and_pixel_pens",
     [](QPainter& p, std::mt19937& r, double u) {
         for (int i = 0; i < 300; ++i) {
             p.setPen(i % 2 ? WidePen(r, u) : QPen(RandomColor(r), 0));
             const QRectF box =
                 QRectF(RandomPoint(r, u), QSizeF(Length(r, u, 80), Length(r, u, 80))).normalized();
             p.drawArc(box, 16 * 90 * (i % 4), i % 3 ? 16 * 90 : -16 * 90);
         }
     }},
    {"points_and_filled_areas",
     [](QPainter& p, std::mt19937& r, double u) {
         p.fillRect(QRectF(RandomPoint(r, u), RandomPoint(r, u)).normalized(), RandomColor(r));
         QPolygonF dots;
         for (int i = 0; i < 2000; ++i)
             dots << QPointF(RandomPoint(r, u));
         p.setPen(QPen(RandomColor(r), 0));
         p.drawPoints(dots);
     }},
};

/// World units to pixels as the display list maps them: y grows upward.
QTransform WorldToPixels(double u) {
    return QTransform(1.0 / u, 0.0, 0.0, -1.0 / u, 0.0, 0.0);
}

QImage Blank() {
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

class EachKind : public testing::TestWithParam<KindCase> {};

TEST_P(EachKind, BandsClippedToWholePixelsPaintWhatOnePainterPaints) {
    for (const bool antialiased : {false, true})
        for (const double u : {1.0, 10.0, 3.7, 61.3})
            for (const unsigned seed : {1u, 2u, 3u}) {
                const BandPaint paint = [&](QPainter& p, const QRect&) {
                    p.setRenderHint(QPainter::Antialiasing, antialiased);
                    p.setWorldTransform(WorldToPixels(u));
                    std::mt19937 r(seed);
                    GetParam().draw(p, r, u);
                };
                // Antialiased painting is exact in bands of whole rows only.
                const BandCut cut = antialiased ? BandCut::Rows : BandCut::Rectangles;
                QImage once = Blank();
                paint_in_bands(once, once.rect(), 1, cut, paint);
                QImage banded = Blank();
                paint_in_bands(banded, banded.rect(), BandsFor(cut), cut, paint);
                ASSERT_EQ(banded, once)
                    << "antialiased " << antialiased << " scale " << u << " seed " << seed;
            }
}

INSTANTIATE_TEST_SUITE_P(BandPainting, EachKind, testing::ValuesIn(KINDS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BandPainting, EveryPixelOfTheAreaIsPaintedOnceAndNothingOutsideIt) {
    for (const BandCut cut : {BandCut::Rows, BandCut::Rectangles}) {
        QImage image = Blank();
        const QRect area(30, 17, 300, 250);
        paint_in_bands(image, area, BandsFor(cut), cut, [](QPainter& p, const QRect&) {
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.fillRect(QRect(0, 0, WIDTH, HEIGHT), Qt::white);
        });
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                ASSERT_EQ(QColor(image.pixel(x, y)), area.contains(x, y) ? Qt::white : Qt::black)
                    << x << " " << y << (cut == BandCut::Rows ? " rows" : " rectangles");
    }
}

/// Shapes of every kind the display list knows, of random sizes, about the whole area, on
/// `layers` copper layers.
void AddRandomElements(CDisplayList& dl, std::mt19937& r, int extent, int count = 3000,
                       int layers = 4) {
    std::uniform_int_distribution<int> where(-extent, extent);
    std::uniform_int_distribution<int> size(0, extent / 20);
    const int shapes[] = {DL_LINE,        DL_CIRC,           DL_DONUT,
                          DL_SQUARE,      DL_RECT,           DL_RRECT,
                          DL_OVAL,        DL_OCTAGON,        DL_HOLE,
                          DL_HOLLOW_CIRC, DL_HOLLOW_RECT,    DL_HOLLOW_RRECT,
                          DL_HOLLOW_OVAL, DL_HOLLOW_OCTAGON, DL_RECT_X,
                          DL_ARC_CW,      DL_ARC_CCW,        DL_CURVE_CW,
                          DL_CURVE_CCW,   DL_CENTROID,       DL_X};
    for (int i = 0; i < count; ++i) {
        const int shape = shapes[std::size_t(i) % std::size(shapes)];
        const int layer = LAY_TOP_COPPER + i % layers;
        const int x = where(r), y = where(r);
        const int w = i % 5 == 0 ? size(r) / 20 : size(r); // some of at most a pixel or two
        const int holew = size(r) / 3, x2 = x + size(r) - extent / 40,
                  y2 = y + size(r) - extent / 40, xc = x + size(r) / 4, yc = y + size(r) / 4,
                  radius = size(r) / 5;
        dl.Add(id(ID_NET, i % 3, 0), nullptr, layer, shape, true, w, holew, x, y, x2, y2, xc, yc,
               radius);
        // Some shapes have a twin of the same geometry, as a pad on both copper layers has:
        // on another layer, or on the same one.
        if (i % 7 == 0)
            dl.Add(id(ID_NET, (i + 1) % 3, 0), nullptr, LAY_TOP_COPPER + (i / 7) % layers, shape,
                   true, w, holew, x, y, x2, y2, xc, yc, radius);
    }
}

void ShowEveryLayer(CDisplayList& dl) {
    for (int layer = LAY_BACKGND; layer < MAX_LAYERS; ++layer) {
        dl.SetLayerColor(layer, QColor::fromRgb(0x203040u + 0x1f3d57u * unsigned(layer)));
        dl.SetLayerVisible(layer, true);
    }
    dl.SetVisibleGrid(true, 1270000);
}

TEST(BandPainting, DisplayListPaintsInBandsWhatOnePainterPaints) {
    constexpr int EXTENT = 20000000; // nanometres about the origin
    CDisplayList dl(2540);
    ShowEveryLayer(dl);
    std::mt19937 random(11);
    AddRandomElements(dl, random, EXTENT);
    const HighlightPredicate net_one = [](const dl_element& el) { return el.m_id.i == 1; };
    const QRect client(0, 0, WIDTH, HEIGHT);
    for (int w = 0; w < 60; ++w) {
        painted_elements::MapRandomWindow(dl, random, EXTENT);
        const bool dimmed = w % 3 == 0;
        QImage once = Blank();
        {
            QPainter p(&once);
            dl.DrawBoard(p, client, net_one, dimmed);
        }
        QImage banded = Blank();
        dl.DrawBoard(banded, client, client, net_one, dimmed, BANDS);
        ASSERT_EQ(banded, once) << "window " << w;
        // A clip that leaves the panes aside, as the view's drawing area does.
        const QRect area(40, 0, WIDTH - 40, HEIGHT - 30);
        QImage clipped_once = Blank();
        {
            QPainter p(&clipped_once);
            p.setClipRect(area);
            dl.DrawBoardUnderHighlight(p, client, net_one, dimmed);
        }
        QImage clipped = Blank();
        dl.DrawBoardUnderHighlight(clipped, client, area, net_one, dimmed, BANDS);
        ASSERT_EQ(clipped, clipped_once) << "window " << w;
    }
}

TEST(BandPainting, ManyBandsOverLayersOfManyPiecesPaintWhatOnePainterPaints) {
    // A whole board of small shapes in a tall view, as a large board fitted to the window
    // shows: each layer holds more elements than one thread sorts at once, shapes have twins
    // in other pieces and layers, and the bands are as thin as they may be, more of them
    // than a machine has threads, or just a few.
    constexpr int EXTENT = 20000000;
    constexpr int TALL = 1000;
    CDisplayList dl(2540);
    ShowEveryLayer(dl);
    std::mt19937 random(29);
    AddRandomElements(dl, random, EXTENT, 24000, 2);
    const QRect client(0, 0, WIDTH, TALL);
    const HighlightPredicate net_one = [](const dl_element& el) { return el.m_id.i == 1; };
    const auto blank = [] {
        QImage image(WIDTH, TALL, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    };
    struct Window {
        double nm_per_pixel;
        int left, bottom;
        int bands;
    };
    const Window windows[] = {
        {2.2 * EXTENT / WIDTH, -int(1.1 * EXTENT), -int(1.1 * EXTENT * TALL / WIDTH) / 2, 64},
        {2.2 * EXTENT / WIDTH, -int(1.1 * EXTENT), -int(1.1 * EXTENT * TALL / WIDTH) / 2, 3},
        {0.9 * EXTENT / WIDTH, -EXTENT / 3, -EXTENT, 64},
        {7000.0, 0, 0, 64},
    };
    for (const Window& window : windows) {
        dl.SetMapping(client, client, 0, 0, window.nm_per_pixel, window.left, window.bottom);
        for (const bool dimmed : {false, true}) {
            QImage once = blank();
            {
                QPainter p(&once);
                dl.DrawBoard(p, client, net_one, dimmed);
            }
            QImage banded = blank();
            dl.DrawBoard(banded, client, client, net_one, dimmed, window.bands);
            ASSERT_EQ(banded, once) << window.nm_per_pixel << " nm a pixel, " << window.bands
                                    << " bands, dimmed " << dimmed;
        }
    }
}

} // namespace
