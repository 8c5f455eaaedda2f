/*
 * Takes a display list through the steps of a drag (begin, move, turn, flip, change layer, stop)
 * and judges the outcome by pixels or by coordinates. DragBoard gives the layers plain colours,
 * and drag_image paints the drag image over black, so a pixel shows a layer's colour directly.
 * Positions are written in pixels: X(50), Y(150) appears at column 50, row 150, with rows counted
 * downward. Steps within a test build on the state left by the ones before, so their order
 * matters.
 */
#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace display_test;

const QColor WHITE(255, 255, 255);

/// The drag image alone, over a black image.
QImage drag_image(const CDisplayList& dl) {
    // Exclusive or with black leaves a colour as it is, so the tests can compare with the layer's
    // own colour. On another ground the expected values would have to be combined with it first.
    QImage img(SIZE, SIZE, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    dl.DrawDragImage(p);
    return img;
}

// White inverts whatever lies beneath it, while red and blue share no channel, so a pixel tells
// whether layer 12 or layer 13 drew it.
struct DragBoard : Board {
    DragBoard() {
        dl.SetLayerColor(LAY_SILK_TOP, WHITE);
        dl.SetLayerColor(12, QColor(255, 0, 0));
        dl.SetLayerColor(13, QColor(0, 0, 255));
    }
    /// An L of two drag lines from the cursor: 40 pixels right and 20 pixels up.
    void BeginL(int orientation) {
        // Room must be made before lines are added, or AddDragLine refuses them. The coordinates
        // are offsets from the cursor: with the cursor at (100, 100) the arms end at (140, 100)
        // and (100, 80).
        dl.MakeDragLineArray(2);
        dl.AddDragLine(0, 0, L(40), 0);
        dl.AddDragLine(0, 0, 0, L(20));
        dl.BeginDrag(X(100), Y(100), orientation, LAY_SILK_TOP, CROSSHAIR_OFF);
    }
};

// The circle reaches 30 pixels from (100, 100) and the right arm 40, so column 120 tests the arm
// over red and column 135 over the bare background. There 191 is 255 ^ 64: the background's blue
// is 64. Drawing the same image a second time cancels the first, which is how it is erased without
// repainting the board.
TEST(DisplayDrag, ImageIsDrawnByExclusiveOrOverTheBoard) {
    DragBoard b;
    b.dl.Add(id(), nullptr, 12, DL_CIRC, true, L(60), 0, X(100), Y(100), 0, 0, 0, 0);
    b.BeginL(0);
    QImage img(SIZE, SIZE, QImage::Format_RGB32);
    QPainter p(&img);
    b.dl.DrawBoard(p, QRect(0, 0, SIZE, SIZE));
    const QImage board = img.copy();
    b.dl.DrawDragImage(p);
    EXPECT_EQ(img.pixelColor(120, 100), QColor(0, 255, 255));   // white over red
    EXPECT_EQ(img.pixelColor(135, 100), QColor(255, 255, 191)); // white over the background
    b.dl.DrawDragImage(p);
    p.end();
    EXPECT_EQ(img, board);
}

TEST(DisplayDrag, LinesFollowTheCursor) {
    DragBoard b;
    b.BeginL(0);
    b.dl.Drag(X(50), Y(150));
    const QImage img = drag_image(b.dl);
    EXPECT_EQ(img.pixelColor(70, 150), WHITE);
    EXPECT_EQ(img.pixelColor(50, 140), WHITE);
    EXPECT_NE(img.pixelColor(120, 100), WHITE);
}

TEST(DisplayDrag, QuarterTurnsAreClockwiseAndFourComeBack) {
    DragBoard b;
    b.BeginL(0);
    const QImage start = drag_image(b.dl);
    b.dl.RotateDrag90();
    EXPECT_EQ(b.dl.GetDragAngle(), 90);
    const QImage turned = drag_image(b.dl);
    // The arm of 40 pixels now ends at (100, 140) and the one of 20 at (120, 100); both samples
    // are midpoints.
    EXPECT_EQ(turned.pixelColor(100, 120), WHITE); // right became down
    EXPECT_EQ(turned.pixelColor(110, 100), WHITE); // up became right
    for (int i = 0; i < 3; ++i)
        b.dl.RotateDrag90();
    EXPECT_EQ(b.dl.GetDragAngle(), 0);
    EXPECT_EQ(drag_image(b.dl), start);
}

// The lines are drawn as they were added whatever the orientation, and the angle counts only the
// turn since the drag began. For orientation 1, the mirror in y leaves the tip of the right arm at
// (140, 100), and the half turn takes it to (60, 100). A second flip adds another half turn, 360
// in all, which reads as 0.
TEST(DisplayDrag, FlipMirrorsAndTwoFlipsComeBack) {
    struct Case {
        int orientation;
        QPoint right_arm_after_flip;
        int angle_after_one_flip;
    };
    // Upright, the mirror is in x; turned by a quarter, the image is mirrored in y and
    // half a turn is added, which again mirrors it in x on the screen.
    for (const Case& c : {Case{0, {60, 100}, 0}, Case{1, {60, 100}, 180}}) {
        DragBoard b;
        b.BeginL(c.orientation);
        const QImage start = drag_image(b.dl);
        b.dl.FlipDragSide();
        EXPECT_EQ(b.dl.GetDragSide(), 1);
        EXPECT_EQ(b.dl.GetDragAngle(), c.angle_after_one_flip);
        EXPECT_EQ(drag_image(b.dl).pixelColor(c.right_arm_after_flip), WHITE);
        b.dl.FlipDragSide();
        EXPECT_EQ(b.dl.GetDragSide(), 0);
        EXPECT_EQ(b.dl.GetDragAngle(), 0);
        EXPECT_EQ(drag_image(b.dl), start);
    }
}

// The corners are offsets from the cursor, so the outline spans columns 80 to 120 and rows 90 to
// 110. The two sampled pixels lie on its right and top edges.
TEST(DisplayDrag, RectangleReleasedWhereItStartedIsUnchanged) {
    DragBoard b;
    b.dl.BeginDragRectangle(X(100), Y(100), -L(20), -L(10), L(20), L(10), 0, LAY_SILK_TOP);
    const QImage start = drag_image(b.dl);
    b.dl.Drag(X(130), Y(80));
    b.dl.Drag(X(100), Y(100));
    EXPECT_EQ(b.dl.GetDragAngle(), 0);
    EXPECT_EQ(b.dl.GetDragSide(), 0);
    EXPECT_EQ(drag_image(b.dl), start);
    EXPECT_EQ(start.pixelColor(120, 95), WHITE);
    EXPECT_EQ(start.pixelColor(110, 90), WHITE);
}

// These calls return 0 when they succeed and 1 when they refuse: a line without room, one more
// than was prepared, or a negative count.
TEST(DisplayDrag, PreparedRoomIsNotExceeded) {
    CDisplayList dl(2540);
    EXPECT_EQ(dl.AddDragLine(0, 0, 1, 1), 1);
    EXPECT_EQ(dl.MakeDragLineArray(1), 0);
    EXPECT_EQ(dl.AddDragLine(0, 0, 1, 1), 0);
    EXPECT_EQ(dl.AddDragLine(0, 0, 1, 1), 1);
    EXPECT_EQ(dl.MakeDragRatlineArray(2, 1), 0);
    EXPECT_EQ(dl.AddDragRatline(0, 0, 0, 0), 0);
    EXPECT_EQ(dl.AddDragRatline(0, 0, 0, 0), 0);
    EXPECT_EQ(dl.AddDragRatline(0, 0, 0, 0), 1);
    EXPECT_EQ(dl.MakeDragLineArray(-1), 1);
}

TEST(DisplayDrag, RatlineRunsFromItsFixedPointToTheCursor) {
    DragBoard b;
    b.dl.BeginDragRatline(0, 0, X(20), Y(100), LAY_SILK_TOP, 1, CROSSHAIR_OFF);
    b.dl.Drag(X(180), Y(100));
    const QImage img = drag_image(b.dl);
    EXPECT_EQ(img.pixelColor(100, 100), WHITE);
    EXPECT_EQ(b.dl.StopDragging(), 0);
    EXPECT_EQ(count_not(drag_image(b.dl), Qt::black), 0);
}

TEST(DisplayDrag, ViaRingShowsWhileTheNewSegmentLeavesTheStartLayer) {
    DragBoard b;
    b.dl.BeginDragTraceSegment(X(100), Y(100), X(100), Y(100), 13, L(4), 12, L(30), L(10),
                               CROSSHAIR_OFF, DSS_STRAIGHT, 0);
    // Layers 13 and 12 differ from the outset, yet the via appears only once the cursor has been
    // dragged.
    EXPECT_FALSE(b.dl.IsViaShown());
    b.dl.Drag(X(150), Y(100));
    EXPECT_TRUE(b.dl.IsViaShown());
    // Ring of (30 - 10) / 2 = 10 pixels about a circle of 20: pixels 5 to 15 from the centre.
    const QImage img = drag_image(b.dl);
    EXPECT_EQ(img.pixelColor(100, 90), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(100, 100), QColor(0, 0, 255)); // the segment starts here
    EXPECT_EQ(img.pixelColor(100, 80), QColor(0, 0, 0));
    // Back on the start layer no via is needed. The change takes effect at once, without another
    // Drag.
    b.dl.ChangeRoutingLayer(12, 0, 0);
    EXPECT_FALSE(b.dl.IsViaShown());
    b.dl.ChangeRoutingLayer(13, 0, L(8));
    EXPECT_TRUE(b.dl.IsViaShown());
    // Three pixels off the centre line is outside a segment 4 pixels wide but inside one of 8, and
    // column 130 is clear of the ring.
    EXPECT_EQ(drag_image(b.dl).pixelColor(130, 103), QColor(0, 0, 255)); // 8 pixels wide now

    // A start layer of 0 means no via is shown, although the routing layer differs from it.
    DragBoard no_start;
    no_start.dl.BeginDragTraceSegment(X(100), Y(100), X(100), Y(100), 13, L(4), 0, L(30), L(10),
                                      CROSSHAIR_OFF, DSS_STRAIGHT, 0);
    no_start.dl.Drag(X(150), Y(100));
    EXPECT_FALSE(no_start.dl.IsViaShown());
}

// Mode 0 runs straight, through the midpoint (100, 110). Mode 1 goes 100 - 80 = 20 pixels across
// and then diagonally; mode 2 takes the diagonal first. Mode 3 goes fully across to (150, 150) and
// then straight up.
TEST(DisplayDrag, NewSegmentBendsAsTheInflectionModeSays) {
    struct Case {
        int mode;
        QPoint on_route;
    };
    // From (50, 150) to (150, 50 + 20) on the screen: dx 100, dy 80 (upward).
    for (const Case& c :
         {Case{0, {100, 110}}, Case{1, {60, 150}}, Case{2, {60, 140}}, Case{3, {150, 140}}}) {
        DragBoard b;
        b.dl.BeginDragTraceSegment(X(50), Y(150), X(50), Y(150), 12, 0, 0, 0, 0, CROSSHAIR_OFF,
                                   DSS_STRAIGHT, c.mode);
        b.dl.Drag(X(150), Y(70));
        EXPECT_TRUE(near(drag_image(b.dl), c.on_route.x(), c.on_route.y(), QColor(255, 0, 0)))
            << c.mode;
    }
}

TEST(DisplayDrag, VertexDragDrawsBothSegmentsThroughTheCursor) {
    DragBoard b;
    b.dl.BeginDragVertex(X(100), Y(100), X(20), Y(100), X(180), Y(100), 12, 13, 0, 0, DSS_STRAIGHT,
                         DSS_STRAIGHT, 0, 0, 0, true, CROSSHAIR_OFF);
    b.dl.Drag(X(100), Y(40));
    const QImage img = drag_image(b.dl);
    // Reversed: segment 1 runs from (180, 100), segment 2 on to (20, 100).
    EXPECT_TRUE(near(img, 140, 70, QColor(255, 0, 0)));
    EXPECT_TRUE(near(img, 60, 70, QColor(0, 0, 255)));
}

TEST(DisplayDrag, LineStyleChoosesStraightOrArc) {
    DragBoard b;
    b.dl.BeginDragLine(0, X(150), Y(50), X(50), Y(150), 12, 0, CROSSHAIR_OFF);
    EXPECT_EQ(b.dl.GetDragMode(), DRAG_LINE);
    EXPECT_TRUE(near(drag_image(b.dl), 100, 100, QColor(255, 0, 0)));
    b.dl.SetDragLineStyle(1);
    EXPECT_EQ(b.dl.GetDragMode(), DRAG_ARC_CW);
    // An unknown style leaves the mode as it was.
    b.dl.SetDragLineStyle(7);
    EXPECT_EQ(b.dl.GetDragMode(), DRAG_ARC_CW);
    const QImage arc = drag_image(b.dl);
    EXPECT_FALSE(near(arc, 100, 100, QColor(255, 0, 0)));
    // The arc is a quarter circle of radius 100 about (150, 150), so its middle is at 150 - 100 /
    // sqrt(2), about 79, in both directions.
    EXPECT_TRUE(near(arc, 79, 79, QColor(255, 0, 0)));
}

/// A trace P0 (20, 150) - P1 (60, 100) - P2 (140, 100) - P3 (180, 150) in pixels, the middle
/// segment dragged from its midpoint.
struct SegmentMove : DragBoard {
    // Without a third segment its style is DSS_NONE and its end is passed as zeros, which is no
    // real point of the trace.
    explicit SegmentMove(bool third = true) {
        dl.BeginDragSegmentMove(X(100), Y(100), X(20), Y(150), X(60), Y(100), X(140), Y(100),
                                third ? X(180) : 0, third ? Y(150) : 0, 12, 12, 12, L(2), L(2),
                                L(2), DSS_STRAIGHT, DSS_STRAIGHT, third ? DSS_STRAIGHT : DSS_NONE,
                                0, 0, 0, CROSSHAIR_OFF);
    }
    SegmentEnds Ends() const { return dl.GetDraggedSegmentEnds(); }
};

// The middle segment keeps its direction and its ends stay on the lines of the neighbours. P0 - P1
// moves 40 columns in 50 rows, so 10 rows down shift P1 by 8 columns, from 60 to 52, and P2
// likewise from 140 to 148. A refused move leaves both ends as they were.
TEST(DisplayDrag, SegmentMoveSlidesTheEndsAlongTheNeighbours) {
    SegmentMove m;
    m.dl.Drag(X(100), Y(110)); // 10 pixels up the screen, toward P0 and P3
    EXPECT_EQ(m.Ends().first, (Point{X(52), Y(110)}));
    EXPECT_EQ(m.Ends().second, (Point{X(148), Y(110)}));
    m.dl.Drag(X(100), Y(150)); // would make segments 0 and 2 vanish: refused
    EXPECT_EQ(m.Ends().first, (Point{X(52), Y(110)}));
    m.dl.Drag(X(100), Y(160)); // further on in the same direction: still refused
    EXPECT_EQ(m.Ends().first, (Point{X(52), Y(110)}));
    m.dl.Drag(X(100), Y(120)); // 10 pixels from the last accepted position
    EXPECT_EQ(m.Ends().first, (Point{X(44), Y(120)}));
    const QImage img = drag_image(m.dl);
    EXPECT_TRUE(near(img, 100, 120, QColor(255, 0, 0)));
    // Segment 0 now runs from (20, 150) to (44, 120) and passes row 137.5 at column 30.
    EXPECT_TRUE(near(img, 30, 137, QColor(255, 0, 0)));
}

TEST(DisplayDrag, SegmentMoveWithoutThirdSegmentIgnoresItsMissingEnd) {
    // The fourth point is passed as the board origin; moving across the origin's axes must
    // not count as turning a segment round.
    SegmentMove m(false);
    m.dl.Drag(X(100), Y(110));
    // P1 still slides along its neighbour, while the free end P2 moves just as the cursor does and
    // so stays in column 140.
    EXPECT_EQ(m.Ends().first, (Point{X(52), Y(110)}));
    EXPECT_EQ(m.Ends().second, (Point{X(140), Y(110)}));
    m.dl.Drag(X(-1000), Y(105)); // P2 goes left past P1: turned round, refused
    EXPECT_EQ(m.Ends().second, (Point{X(140), Y(110)}));
}

// The first neighbour lies on the same line as the dragged segment, so once shifted the two would
// have no crossing point to serve as the new end. Only coordinates are read, so no mapping or
// colours are needed.
TEST(DisplayDrag, SegmentMoveAlongAParallelNeighbourIsRefused) {
    CDisplayList dl(2540);
    dl.BeginDragSegmentMove(0, 0, -25400, 0, 0, 0, 25400, 0, 50800, 25400, 12, 12, 12, 0, 0, 0,
                            DSS_STRAIGHT, DSS_STRAIGHT, DSS_STRAIGHT, 0, 0, 0, 0);
    dl.Drag(0, 5080);
    EXPECT_EQ(dl.GetDraggedSegmentEnds().first, (Point{0, 0}));
    EXPECT_EQ(dl.GetDraggedSegmentEnds().second, (Point{25400, 0}));
}

TEST(DisplayDrag, StarCrossHairEndsOnTheWindowBorder) {
    DragBoard b;
    b.dl.BeginDrag(X(100), Y(100), 0, LAY_SILK_TOP, CROSSHAIR_STAR);
    const QImage img = drag_image(b.dl);
    const QColor grey(128, 128, 128);
    // The arms run across, down and along both diagonals through (100, 100). The second try, one
    // column to the right, allows for rounding at the border: (198, 2) is exactly on the rising
    // diagonal, (197, 2) is not.
    for (QPoint end : {QPoint(1, 100), QPoint(198, 100), QPoint(100, 1), QPoint(100, 198),
                       QPoint(2, 2), QPoint(197, 197), QPoint(2, 197), QPoint(197, 2)})
        EXPECT_TRUE(near(img, end.x(), end.y(), grey) || near(img, end.x() + 1, end.y(), grey))
            << end.x() << "," << end.y();
    // This point is 40 columns and 20 rows from the centre, so it lies between the arms.
    EXPECT_FALSE(near(img, 60, 120, grey));

    DragBoard plus;
    plus.dl.BeginDrag(X(100), Y(100), 0, LAY_SILK_TOP, CROSSHAIR_PLUS);
    plus.dl.Drag(X(50), Y(70));
    const QImage moved = drag_image(plus.dl);
    EXPECT_TRUE(near(moved, 150, 70, grey) || near(moved, 151, 70, grey));
    EXPECT_FALSE(near(moved, 20, 20, grey));
}

} // namespace
