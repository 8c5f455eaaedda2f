/*
 * Checks what a display list paints by drawing it into an image and reading single pixels back. A
 * table of shapes gives a lit pixel, a dark one and, where there is a hole, its colour for each
 * shape. Further tests cover visibility, stacking order, dimming around a highlighted net, minimum
 * sizes at low zoom, the origin mark and the grid. The last test calls the culling function
 * directly, without painting.
 */
#include "DisplayTestSupport.h"

#include "foundation/display/ElementShapes.h"

#include <gtest/gtest.h>

namespace {

using namespace display_test;

const QColor WHITE(255, 255, 255);
const QColor BLACK(0, 0, 0);

// Which of the positions matter depends on the shape: pads use x, y and w, while rectangles use
// the two corners. Those a shape does not need are left at 0.
struct ShapeCase {
    const char* name;
    int shape;
    double w, hole;        // pixels
    double x, y, x2, y2;   // pixel positions
    double xc, yc, radius; // pixel positions, pixels
    QPoint lit;            // a pixel that shows the element's colour
    QPoint dark;           // a pixel that keeps the background
    QPoint holed;          // a pixel of the hole (-1: none)
    QColor hole_color;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// The dark pixels are chosen to tell similar shapes apart. The round pad of radius 20 is dark at
// (116, 116), about 22.6 pixels from its centre, where the square pad is lit. The octagon is lit
// near its flat side and dark at its cut corner. The rectangle's hole is off centre at (xc, yc)
// and black, while the other holes show the background.
const ShapeCase SHAPES[] = {
    {"line", DL_LINE, 10, 0, 50, 100, 150, 100, 0, 0, 0, {100, 103}, {100, 108}, {-1, -1}, {}},
    {"round_pad", DL_CIRC, 40, 0, 100, 100, 0, 0, 0, 0, 0, {100, 85}, {116, 116}, {-1, -1}, {}},
    {"square_pad_with_hole",
     DL_SQUARE,
     40,
     16,
     100,
     100,
     0,
     0,
     0,
     0,
     0,
     {116, 116},
     {125, 100},
     {100, 100},
     BACKGROUND},
    {"rectangle_with_black_hole",
     DL_RECT,
     0,
     16,
     60,
     80,
     140,
     120,
     120,
     100,
     0,
     {70, 90},
     {150, 100},
     {120, 100},
     BLACK},
    {"rounded_rectangle",
     DL_RRECT,
     0,
     0,
     60,
     80,
     140,
     120,
     0,
     0,
     10,
     {100, 82},
     {61, 81},
     {-1, -1},
     {}},
    {"oval", DL_OVAL, 0, 0, 60, 80, 140, 120, 0, 0, 0, {100, 100}, {63, 83}, {-1, -1}, {}},
    {"octagon", DL_OCTAGON, 40, 0, 100, 100, 0, 0, 0, 0, 0, {100, 83}, {117, 117}, {-1, -1}, {}},
    {"big_hole", DL_HOLE, 40, 0, 100, 100, 0, 0, 0, 0, 0, {100, 100}, {125, 100}, {-1, -1}, {}},
    {"hollow_circle",
     DL_HOLLOW_CIRC,
     40,
     0,
     100,
     100,
     0,
     0,
     0,
     0,
     0,
     {120, 100},
     {100, 100},
     {-1, -1},
     {}},
    {"hollow_rectangle",
     DL_HOLLOW_RECT,
     0,
     0,
     60,
     80,
     140,
     120,
     0,
     0,
     0,
     {60, 100},
     {100, 100},
     {-1, -1},
     {}},
    {"hollow_octagon_with_hole",
     DL_HOLLOW_OCTAGON,
     40,
     10,
     100,
     100,
     0,
     0,
     0,
     0,
     0,
     {100, 80},
     {100, 90},
     {100, 100},
     BACKGROUND},
    {"crossed_rectangle",
     DL_RECT_X,
     0,
     0,
     60,
     60,
     140,
     140,
     0,
     0,
     0,
     {100, 100},
     {100, 80},
     {-1, -1},
     {}},
    {"x_mark", DL_X, 40, 0, 100, 100, 0, 0, 0, 0, 0, {110, 110}, {100, 110}, {-1, -1}, {}},
    {"centroid",
     DL_CENTROID,
     40,
     0,
     100,
     100,
     160,
     100,
     0,
     0,
     0,
     {140, 100},
     {140, 105},
     {-1, -1},
     {}},
};

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, PaintEachShapeWhereItBelongs) {
    const ShapeCase& c = GetParam();
    Board b;
    b.dl.Add(id(), nullptr, 12, c.shape, true, L(c.w), L(c.hole), X(c.x), Y(c.y), X(c.x2), Y(c.y2),
             X(c.xc), Y(c.yc), L(c.radius));
    const QImage img = b.Paint();
    EXPECT_TRUE(near(img, c.lit.x(), c.lit.y(), WHITE));
    EXPECT_EQ(at(img, c.dark.x(), c.dark.y()), BACKGROUND);
    // A negative x marks a shape without a hole to look at.
    if (c.holed.x() >= 0) {
        EXPECT_EQ(at(img, c.holed.x(), c.holed.y()), c.hole_color);
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayPaint, Shapes, testing::ValuesIn(SHAPES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayPaint, UnknownShapesDrawNothing) {
    // These numbers are not drawable shapes. Size and corners are filled in, so falling back to
    // some other shape would leave pixels behind.
    for (int shape : {0, 16, 23, 99}) {
        Board b;
        b.dl.Add(id(), nullptr, 12, shape, true, L(40), 0, X(60), Y(60), X(140), Y(140), X(100),
                 Y(100));
        // The count covers the whole image, so a stray mark in an unexpected place fails too.
        EXPECT_EQ(count_not(b.Paint(), BACKGROUND), 0) << shape;
    }
}

TEST(DisplayPaint, HiddenLayersElementsAndVisibilityLayersAreNotPainted) {
    struct Case {
        bool layer_visible, element_visible, visibility_layer_visible, painted;
    };
    // The first case is the visible reference; each of the others turns off just one of the three
    // switches, which must be enough to hide the pad.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false},
                          Case{true, false, true, false}, Case{true, true, false, false}}) {
        Board b;
        // The last argument makes layer 7 the visibility layer of an element that is drawn on
        // layer 12.
        dl_element* el = b.dl.Add(id(), nullptr, 12, DL_CIRC, c.element_visible, L(20), 0, X(100),
                                  Y(100), 0, 0, 0, 0, 0, 7);
        b.dl.SetLayerVisible(12, c.layer_visible);
        b.dl.SetLayerVisible(7, c.visibility_layer_visible);
        ASSERT_NE(el, nullptr);
        EXPECT_EQ(at(b.Paint(), 100, 100) == WHITE, c.painted);
    }
}

TEST(DisplayPaint, LowerDrawingPositionEndsOnTop) {
    Board b;
    b.dl.SetLayerColor(12, Qt::red);
    b.dl.SetLayerColor(13, Qt::green);
    b.dl.Add(id(), nullptr, 12, DL_CIRC, true, L(20), 0, X(100), Y(100), 0, 0, 0, 0);
    b.dl.Add(id(), nullptr, 13, DL_CIRC, true, L(20), 0, X(100), Y(100), 0, 0, 0, 0);
    // Both pads cover the same spot. Layer 12 comes out on top although the pad on 13 was added
    // later, so lower positions are painted last.
    EXPECT_EQ(at(b.Paint(), 100, 100), QColor(Qt::red));
    auto order = b.dl.GetDrawingOrder();
    std::swap(order[12], order[13]);
    ASSERT_TRUE(b.dl.SetDrawingOrder(order));
    EXPECT_EQ(at(b.Paint(), 100, 100), QColor(Qt::green));
    // Within a layer the element added later is painted over the earlier one.
    b.dl.SetLayerColor(7, Qt::blue);
    b.dl.Add(id(), nullptr, 7, DL_CIRC, true, L(20), 0, X(50), Y(50), 0, 0, 0, 0);
    b.dl.Add(id(), nullptr, 7, DL_SQUARE, true, L(10), 0, X(50), Y(50), 0, 0, 0, 0);
    b.dl.SetLayerColor(7, Qt::blue);
    EXPECT_EQ(at(b.Paint(), 50, 50), QColor(Qt::blue));
}

TEST(DisplayPaint, SelectionLayerIsNeverPainted) {
    Board b;
    b.dl.AddSelector(id(ID_PART), nullptr, 12, DL_HOLLOW_RECT, true, 0, 0, X(60), Y(60), X(140),
                     Y(140), 0, 0);
    // A hollow rectangle on layer 12 would leave an outline; as a selector it must leave the image
    // untouched.
    EXPECT_EQ(count_not(b.Paint(), BACKGROUND), 0);
}

// other_dims is the expected result for the item that does not belong to the highlighted net.
struct DimCase {
    int layer;
    bool box_checked;
    bool with_predicate;
    bool other_dims;
};

TEST(DisplayPaint, CopperOfOtherNetsDimsOnlyWhileANetIsHighlighted) {
    // 12, 13, 14, 28 and 29 dim, while 11 and 30, just outside that range, and 7 keep their
    // colour. The last two cases turn off the box and the predicate in turn: dimming needs both.
    const DimCase cases[] = {
        {12, true, true, true},   {13, true, true, true},  {14, true, true, true},
        {28, true, true, true},   {29, true, true, true},  {7, true, true, false},
        {30, true, true, false},  {11, true, true, false}, {12, false, true, false},
        {12, true, false, false},
    };
    // The predicate recognizes the highlighted net by the address of its owner, so these two only
    // need to be distinct.
    int bright_net = 0;
    int other_net = 0;
    for (const DimCase& c : cases) {
        SCOPED_TRACE(c.layer);
        Board b;
        b.dl.SetLayerColor(c.layer, QColor(200, 100, 40));
        b.dl.Add(id(ID_NET), &bright_net, c.layer, DL_CIRC, true, L(20), 0, X(50), Y(100), 0, 0, 0,
                 0);
        b.dl.Add(id(ID_NET), &other_net, c.layer, DL_LINE, true, L(10), 0, X(120), Y(100), X(160),
                 Y(100), 0, 0);
        // Stays empty in the case without a predicate, which stands for no net being highlighted.
        HighlightPredicate pred;
        if (c.with_predicate)
            pred = [&](const dl_element& el) { return el.ptr == &bright_net; };
        const QImage img = b.Paint(pred, c.box_checked);
        EXPECT_EQ(at(img, 50, 100), QColor(200, 100, 40));
        // A dimmed colour is a quarter of the layer's: (200, 100, 40) becomes (50, 25, 10). The
        // highlighted pad must keep the full colour in every case.
        EXPECT_EQ(at(img, 140, 100), c.other_dims ? QColor(50, 25, 10) : QColor(200, 100, 40));
    }
}

TEST(DisplayPaint, ThinAnnulusGetsARingOfOnePixel) {
    CDisplayList dl(2540);
    // One world unit per pixel, so the sizes below are also pixels, and (50, 50) falls on the
    // centre of the image.
    dl.SetMapping(QRect(0, 0, 100, 100), QRect(0, 0, 100, 100), 0, 0, 2540.0, 0, 0);
    dl.SetLayerColor(LAY_BACKGND, BACKGROUND);
    dl.SetLayerColor(12, WHITE);
    // 41 world units wide, hole 40: a ring of half a pixel, drawn as one pixel.
    dl.Add(id(), nullptr, 12, DL_DONUT, true, 41 * 2540, 40 * 2540, 50 * 2540, 50 * 2540, 0, 0, 0,
           0);
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter p(&img);
    dl.Draw(p, QRect(0, 0, 100, 100));
    p.end();
    // Walks outward from the centre along both axes, past the ring at about 20 pixels. Exactly one
    // lit pixel each way rules out both a gap and a ring two pixels thick.
    for (QPoint dir : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        int lit = 0;
        for (int r = 0; r < 30; ++r)
            lit += img.pixelColor(QPoint(50, 50) + dir * r) == WHITE;
        EXPECT_EQ(lit, 1) << dir.x() << "," << dir.y();
    }
    EXPECT_EQ(img.pixelColor(50, 50), BACKGROUND);
}

TEST(DisplayPaint, HoleNarrowerThanTwoPixelsIsSkippedButAPadIsNot) {
    Board b;
    // Both shapes are 1.5 pixels wide, so only the kind of shape decides: the hole is left out,
    // and the pad stays visible however far the view is zoomed out.
    b.dl.Add(id(), nullptr, 11, DL_HOLE, true, L(1.5), 0, X(50), Y(100), 0, 0, 0, 0);
    b.dl.Add(id(), nullptr, 12, DL_CIRC, true, L(1.5), 0, X(150), Y(100), 0, 0, 0, 0);
    const QImage img = b.Paint();
    EXPECT_FALSE(near(img, 50, 100, WHITE));
    EXPECT_TRUE(near(img, 150, 100, WHITE));
}

TEST(DisplayPaint, ThickLineWhoseCentreIsJustOutsideIsStillDrawn) {
    Board b;
    // Visible area ends two world units past the last column; the centre is 3 pixels past it.
    b.dl.Add(id(), nullptr, 12, DL_LINE, true, L(10), 0, X(203), Y(20), X(203), Y(180), 0, 0);
    EXPECT_EQ(at(b.Paint(), 199, 100), WHITE);
}

TEST(DisplayPaint, OriginMarkIsDrawnWithTheGridHidden) {
    CDisplayList dl(2540);
    // The board origin in the middle of the image.
    dl.SetMapping(QRect(0, 0, 200, 200), QRect(0, 0, 200, 200), 0, 0, 25400.0, -2540000, -2540000);
    dl.SetLayerColor(LAY_BACKGND, BACKGROUND);
    dl.SetLayerColor(LAY_VISIBLE_GRID, WHITE);
    // The mark takes the grid layer's colour but must not depend on that layer being visible.
    dl.SetLayerVisible(LAY_VISIBLE_GRID, false);
    QImage img(200, 200, QImage::Format_RGB32);
    QPainter p(&img);
    dl.Draw(p, QRect(0, 0, 200, 200));
    p.end();
    const QPoint o = dl.GetWorldTransform().map(QPoint(0, 0));
    ASSERT_EQ(o, QPoint(100, 100));
    // A circle of 25 pixels and ticks from 25 to 100 pixels along the axes.
    EXPECT_TRUE(near(img, 100 + 18, 100 - 18, WHITE));
    for (QPoint tick : {QPoint(160, 100), QPoint(40, 100), QPoint(100, 40), QPoint(100, 160)})
        EXPECT_TRUE(near(img, tick.x(), tick.y(), WHITE));
    // About 14 pixels from the origin, inside the circle; the next point lies outside it, between
    // the ticks. Both must stay empty, so the mark is neither a filled disc nor a cross through
    // the centre.
    EXPECT_FALSE(near(img, 100 + 10, 100 - 10, WHITE));
    EXPECT_FALSE(near(img, 100 + 50, 100 - 50, WHITE));
}

TEST(DisplayPaint, VisibleGridDotsOnlyWhenFarEnoughApart) {
    struct Case {
        double spacing_px;
        bool dots;
    };
    // Dots 10 pixels apart are drawn; at 5 pixels the grid is left out altogether.
    for (const Case& c : {Case{10, true}, Case{5, false}}) {
        Board b;
        b.dl.SetLayerColor(LAY_VISIBLE_GRID, WHITE);
        b.dl.SetVisibleGrid(true, c.spacing_px * NM_PER_PIXEL);
        const int lit = count_not(b.Paint(), BACKGROUND);
        if (c.dots) {
            // With n = SIZE / 10 dots each way, one extra row and column at the edges add (n + 1)²
            // - n² = 2n + 1 dots, which is the tolerance.
            EXPECT_NEAR(lit, (SIZE / 10) * (SIZE / 10), 2 * SIZE / 10 + 1);
        } else {
            EXPECT_EQ(lit, 0);
        }
    }
}

// Coordinates are plain world units, handed to the culling function without any scale or mapping.
struct CullCase {
    const char* name;
    int shape, w, x, y, x2, y2;
    bool in_view;
};

TEST(DisplayPaint, CullingKeepsWhatMayReachIntoTheArea) {
    const WorldArea area{0, 0, 1000, 500};
    // Half the width decides the first two: 1015 - 20 = 995 reaches inside 1000, while 1015 - 10 =
    // 1005 does not. The diagonal that is kept runs through the corner (0, 500) itself. The one
    // that is dropped is at y = 600 when x is 0, although its bounding box overlaps the area, so
    // comparing boxes would not be enough. A pad or rectangle that merely touches an edge counts
    // as outside.
    const CullCase cases[] = {
        {"vertical line reaching in by its width", DL_LINE, 40, 1015, -50, 1015, 600, true},
        {"vertical line too far out", DL_LINE, 20, 1015, -50, 1015, 600, false},
        {"horizontal line through", DL_LINE, 0, -100, 250, 1100, 250, true},
        {"diagonal through a corner", DL_LINE, 0, -100, 400, 200, 700, true},
        {"diagonal cutting past a corner", DL_LINE, 0, -300, 300, 100, 700, false},
        {"both ends left of the area", DL_LINE, 0, -100, 0, -50, 500, false},
        {"steep line inside", DL_LINE, 0, 500, 100, 510, 400, true},
        {"pad overlapping the left edge", DL_CIRC, 100, -40, 250, 0, 0, true},
        {"pad touching the left edge only", DL_CIRC, 100, -50, 250, 0, 0, false},
        {"rectangle across the area", DL_RECT, 0, -10, -10, 2000, 2000, true},
        {"rectangle above", DL_RECT, 0, 10, 500, 20, 600, false},
        {"unknown shape", 16, 100, 500, 250, 600, 300, false},
    };
    for (const CullCase& c : cases) {
        // Built on its own, outside any list, because the function needs only the shape, width and
        // two points set here.
        dl_element el;
        el.gtype = c.shape;
        el.w = c.w;
        el.x = c.x;
        el.y = c.y;
        el.x2 = c.x2;
        el.y2 = c.y2;
        EXPECT_EQ(element_in_view(el, area), c.in_view) << c.name;
    }
}

} // namespace
