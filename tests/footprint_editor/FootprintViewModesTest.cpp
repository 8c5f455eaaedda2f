// The footprint view's cursor modes driven by the mouse and the keys: selecting each kind of
// item, every drag placed, cancelled with the right button and with Esc, and undone and
// redone to the exact footprint; drawing outlines; snapping; the drag keys.

#include "FootprintViewFixture.h"

#include "footprint_editor/FootprintCommandIds.h"

#include <QAction>
#include <QMenu>

#include <functional>

namespace {

// Drives the view with sent mouse and key events and reads back its mode, status texts, display
// list and undo count. Most tests select an item by finding a pixel whose hit test gives its id,
// start an action by key or direct call, and compare the footprint's text block with `original`,
// taken once in the constructor. That comparison works across reopenings because each OpenSmall()
// makes a new view on the same unchanged `small`, while the document and its options stay. A test
// that edits the footprint directly has to call Redraw() before the next Select(), which searches
// the display list.
class FootprintModesTest : public FootprintViewTest {
protected:
    FootprintModesTest() {
        // Px() rounds to a whole pixel, so a click rarely hits a footprint point exactly. The 10
        // mil grid takes up that difference, which is why the drag targets below are multiples of
        // 10 mil and can be compared for equality.
        doc->Options().fp_placement_grid.spacing = Mil(10);
        OpenSmall();
        original = Written();
    }

    /// A pixel whose hit test gives `want`, searched over the drawing area.
    QPoint PixelOf(const id& want) {
        // Rows are scanned from the top and each row from the left, on every second pixel, leaving
        // out the left and bottom panes. The first hit wins, so the point returned is near the
        // item's upper edge on the screen, not its centre.
        for (int y = 2; y < view->height() - FP_BOTTOM_PANE_HEIGHT; y += 2)
            for (int x = FP_LEFT_PANE_WIDTH + 2; x < view->width(); x += 2) {
                const Point p = view->WindowToPcb(QPoint(x, y));
                // The whole id has to match, indices included, so a pixel where another item wins
                // the hit test is passed over.
                if (Dlist().HitTest(p.x, p.y).m_id == want)
                    return {x, y};
            }
        // The failure is recorded without ending the test. The null point returned then makes
        // Select() click in the corner of the window, and the mode checks that follow fail as
        // well.
        ADD_FAILURE() << "nothing of type " << want.type << " subtype " << want.st << " found";
        return {};
    }
    void Select(const id& want) {
        // Dropping the earlier selection first means that the mode and highlight found afterwards
        // come from this click.
        view->CancelSelection();
        Click(PixelOf(want));
    }

    std::string original;
};

// Indices count from 0 while names and status texts count from 1: index 1 is the pin named "2",
// and corner 0 reads "corner 1".
const id PIN_2(ID_PART, EDIT_PIN_SEL, 1);
const id REF(ID_PART, EDIT_REF_SEL);
const id VALUE(ID_PART, EDIT_VALUE_SEL);
const id CORNER_1(ID_PART, EDIT_OUTLINE, 0, ID_SEL_CORNER, 0);
// Side 0 runs from (-100,-100) to (300,-100) mil, along the x axis, which matters to the tests
// that turn sides into arcs.
const id SIDE_1(ID_PART, EDIT_OUTLINE, 0, ID_SEL_SIDE, 0);
// Side k leads from corner k to the next one and has the style given when that next corner was
// added. Side 1 is therefore the arc from (300,-100) to (400,100).
const id ARC_SIDE(ID_PART, EDIT_OUTLINE, 0, ID_SEL_SIDE, 1);
// The side that CloseContour() adds, from (-150,100) back to (-100,-100): straight, but along
// neither axis.
const id SLANTED_SIDE(ID_PART, EDIT_OUTLINE, 0, ID_SEL_SIDE, 3);
const id TEXT(ID_TEXT, ID_TEXT_SEL);
const id CENTROID(ID_CENTROID, EDIT_MARK_SEL);
const id SPOT(ID_GLUE, EDIT_MARK_SEL, 0);

TEST_F(FootprintModesTest, AClickSelectsEachKindOfItemAndAnEmptyPlaceNothing) {
    struct Case {
        id item;
        int mode;
        const char* status;
    };
    const Case cases[] = {
        {PIN_2, FP_PAD_SELECTED, "Pin 2"},
        {REF, FP_REF_SELECTED, ""},
        {VALUE, FP_VALUE_SELECTED, ""},
        {CORNER_1, FP_CORNER_SELECTED, "Polyline 1, corner 1"},
        {SIDE_1, FP_SIDE_SELECTED, "Polyline 1, side 1, style = straight"},
        {ARC_SIDE, FP_SIDE_SELECTED, "Polyline 1, side 2, style = arc(cw)"},
        {TEXT, FP_TEXT_SELECTED, ""},
        {CENTROID, FP_CENTROID_SELECTED, "Centroid (defined), x 100 mil, y 60 mil, angle 0"},
        {SPOT, FP_ADHESIVE_SELECTED, "Adhesive spot 1: w 20 mil, x 250 mil, y 60 mil"},
    };
    for (const Case& c : cases) {
        Select(c.item);
        EXPECT_EQ(Mode(), c.mode) << c.status;
        // The map keeps the last text sent to the pane. The reference comes after "Pin 2", so
        // finding an empty text there shows that one was really sent.
        EXPECT_EQ(status[FP_STATUS_SELECTION], c.status);
        EXPECT_FALSE(Dlist().GetLayerElements(FP_HILITE).empty()) << c.status;
    }
    Select(TEXT);
    // A selected text is also held by pointer, which has to be the footprint's own text and not a
    // copy.
    EXPECT_EQ(State().m_selText, &Fp().texts->GetText(0));
    // The point (450,300) is right of the outline, whose largest corner x is 400 mil, and away
    // from the text at x 100.
    Click(450, 300);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    EXPECT_EQ(status[FP_STATUS_SELECTION], "No selection");
    EXPECT_TRUE(Dlist().GetLayerElements(FP_HILITE).empty());
    // Selecting and deselecting must leave no trace in what would be written.
    EXPECT_EQ(Written(), original);
}

TEST_F(FootprintModesTest, TheFunctionKeysOfASideFollowItsStyle) {
    Select(SIDE_1);
    // Option k belongs to key F(k+1), so index 3 is F4. Each key has two label lines, at 2k and
    // 2k+1, which puts F4's at 6 and 7.
    EXPECT_EQ(State().m_fkeyOption[3], FK_FP_ADD_CORNER);
    EXPECT_EQ(State().m_fkeyLabels[6], " Add");
    // On an arc side F4 carries nothing and does nothing.
    Select(ARC_SIDE);
    EXPECT_EQ(State().m_fkeyOption[3], 0);
    EXPECT_EQ(State().m_fkeyLabels[6], "");
    EXPECT_EQ(State().m_fkeyLabels[7], "");
    Key(Qt::Key_F4);
    EXPECT_EQ(Mode(), FP_SIDE_SELECTED);
    EXPECT_EQ(Written(), original);
}

/// One drag: the item to select (none: started from mode 0), how the drag starts, where it
/// goes, what the footprint then holds and the mode it returns to.
struct DragCase {
    const char* name;
    std::optional<id> item;
    int start_key; ///< a function key, or 0 to call `start`
    // Called only when `start_key` is 0, so a case without a key must set it; calling an empty
    // std::function throws.
    std::function<void(CFootprintView&)> start;
    int drag_mode;
    // In mils, unlike other points, to keep the table readable. Nm() converts it before it is used
    // as a place in the footprint.
    Point target_mil;
    // Gets the edited footprint and the target already in nanometres.
    std::function<void(const CEditShape&, Point)> check;
    int placed_mode;
    // Differs from `placed_mode` only for the new corner: once placed, that corner is selected,
    // but a cancelled insertion goes back to the side it started from.
    int cancelled_mode;
};

// For example {150, 150} becomes {3810000, 3810000}, at 25400 nm to the mil.
Point Nm(Point mil) {
    return {Mil(mil.x), Mil(mil.y)};
}

std::vector<DragCase> DragCases() {
    return {
        {"pad",
         PIN_2,
         Qt::Key_F4,
         {},
         FP_DRAG_PAD,
         {150, 150},
         [](const CEditShape& fp, Point p) {
             EXPECT_EQ((Point{fp.pins[1].x, fp.pins[1].y}), p);
             // The neighbouring pin must stay where it is: F4 moves the selected pin alone.
             EXPECT_EQ(fp.pins[0].x, 0);
         },
         FP_PAD_SELECTED,
         FP_PAD_SELECTED},
        {"reference",
         REF,
         Qt::Key_F4,
         {},
         FP_DRAG_REF,
         {-50, 250},
         [](const CEditShape& fp, Point p) {
             EXPECT_EQ((Point{fp.ref_text.x, fp.ref_text.y}), p);
         },
         FP_REF_SELECTED,
         FP_REF_SELECTED},
        {"value",
         VALUE,
         Qt::Key_F4,
         {},
         FP_DRAG_VALUE,
         {200, -250},
         [](const CEditShape& fp, Point p) {
             EXPECT_EQ((Point{fp.value_text.x, fp.value_text.y}), p);
         },
         FP_VALUE_SELECTED,
         FP_VALUE_SELECTED},
        {"corner",
         CORNER_1,
         Qt::Key_F4,
         {},
         FP_DRAG_CORNER,
         {-120, -130},
         [](const CEditShape& fp, Point p) {
             EXPECT_EQ((Point{fp.outlines[0].GetCornerX(0), fp.outlines[0].GetCornerY(0)}), p);
             // Moving a corner must not add one.
             EXPECT_EQ(fp.outlines[0].CountCorners(), 4);
         },
         FP_CORNER_SELECTED,
         FP_CORNER_SELECTED},
        {"new corner",
         SIDE_1,
         Qt::Key_F4,
         {},
         FP_DRAG_INSERT_CORNER,
         {100, -150},
         [](const CEditShape& fp, Point p) {
             // The corner goes in between the ends of side 0, so it gets index 1 and the old
             // corner 1 becomes corner 2. A failed ASSERT here leaves only this lambda, not the
             // test that called it.
             ASSERT_EQ(fp.outlines[0].CountCorners(), 5);
             EXPECT_EQ((Point{fp.outlines[0].GetCornerX(1), fp.outlines[0].GetCornerY(1)}), p);
             EXPECT_TRUE(fp.outlines[0].IsClosed());
         },
         FP_CORNER_SELECTED,
         FP_SIDE_SELECTED},
        {"text",
         TEXT,
         Qt::Key_F4,
         {},
         FP_DRAG_TEXT,
         {300, 350},
         [](const CEditShape& fp, Point p) {
             const CText& text = fp.texts->GetText(0);
             EXPECT_EQ((Point{text.m_x, text.m_y}), p);
             EXPECT_EQ(text.m_str, "T1");
         },
         FP_TEXT_SELECTED,
         FP_TEXT_SELECTED},
        {"centroid",
         CENTROID,
         Qt::Key_F4,
         {},
         FP_DRAG_CENTROID,
         {-50, 50},
         [](const CEditShape& fp, Point p) {
             EXPECT_EQ((Point{fp.centroid.x, fp.centroid.y}), p);
             EXPECT_EQ(fp.centroid.type, CentroidType::Set);
             EXPECT_EQ(fp.adhesive_spots[0].x, Mil(250)); // a spot of its own place stays
         },
         FP_CENTROID_SELECTED,
         FP_CENTROID_SELECTED},
        {"spot",
         SPOT,
         Qt::Key_F4,
         {},
         FP_DRAG_ADHESIVE,
         {350, -50},
         [](const CEditShape& fp, Point p) {
             EXPECT_EQ((Point{fp.adhesive_spots[0].x, fp.adhesive_spots[0].y}), p);
             EXPECT_EQ(fp.adhesive_spots[0].position_type, GluePosition::Set);
         },
         FP_ADHESIVE_SELECTED,
         FP_ADHESIVE_SELECTED},
        {"origin",
         std::nullopt,
         0,
         [](CFootprintView& v) { v.BeginMoveOrigin(); },
         FP_DRAG_MOVE_ORIGIN,
         {100, 0},
         [](const CEditShape& fp, Point) {
             // Moving the origin to (100,0) takes 100 mil off each x: pin "2" goes from 100 to 0
             // and pin "1" from 0 to -100. The target's y is 0, so the centroid keeps its y of 60.
             EXPECT_EQ((Point{fp.pins[1].x, fp.pins[1].y}), (Point{0, 0}));
             EXPECT_EQ(fp.pins[0].x, Mil(-100));
             EXPECT_EQ(fp.centroid.y, Mil(60));
         },
         FP_NONE_SELECTED,
         FP_NONE_SELECTED},
    };
}

TEST_F(FootprintModesTest, EveryDragIsPlacedByAClickAndUndoneAndRedoneExactly) {
    for (const DragCase& c : DragCases()) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case starts with no snapshots, which the count of 1 below relies
        // on.
        OpenSmall();
        if (c.item)
            Select(*c.item);
        if (c.start_key)
            Key(c.start_key);
        else
            c.start(*view);
        ASSERT_EQ(Mode(), c.drag_mode);
        EXPECT_TRUE(Dlist().HasDragImage());
        const Point target = Nm(c.target_mil);
        // Click() sends a move before the press, so the drag has followed the pointer to the
        // target when it is placed.
        Click(Px(target));
        EXPECT_EQ(Mode(), c.placed_mode);
        EXPECT_FALSE(Dlist().HasDragImage());
        c.check(Fp(), target);
        EXPECT_TRUE(doc->IsFootprintModified());
        // One drag has to be one undo step, whether its snapshot is pushed at the start or on
        // placing.
        EXPECT_EQ(view->UndoCount(), 1);
        const std::string edited = Written();
        // Without this, a drag that changed nothing would pass the undo and redo comparisons too.
        EXPECT_NE(edited, original);
        view->OnEditUndo();
        EXPECT_EQ(Written(), original);
        view->OnEditRedo();
        EXPECT_EQ(Written(), edited);
    }
}

TEST_F(FootprintModesTest, TheRightButtonAndEscCancelEveryDragLeavingTheFootprint) {
    // Buttons and keys are different Qt enumerations, so both are cast to int to share one loop.
    // Their values differ, and the comparison below tells them apart.
    for (const int cancel : {int(Qt::RightButton), int(Qt::Key_Escape)}) {
        for (const DragCase& c : DragCases()) {
            SCOPED_TRACE(std::string(c.name) + (cancel == Qt::RightButton ? " right" : " Esc"));
            OpenSmall();
            if (c.item)
                Select(*c.item);
            if (c.start_key)
                Key(c.start_key);
            else
                c.start(*view);
            ASSERT_EQ(Mode(), c.drag_mode);
            // The pointer goes to the target first, so that the cancel has a real displacement to
            // throw away.
            MoveTo(Px(Nm(c.target_mil)));
            if (cancel == Qt::RightButton)
                Click(Px(Nm(c.target_mil)), Qt::RightButton);
            else
                Key(Qt::Key_Escape);
            EXPECT_EQ(Mode(), c.cancelled_mode);
            EXPECT_FALSE(Dlist().HasDragImage());
            EXPECT_EQ(Written(), original);
            // A snapshot pushed when the drag began must be gone too, or the next undo would step
            // back to an identical footprint.
            EXPECT_EQ(view->UndoCount(), 0);
            // The press that cancelled opens no context menu; the next one may.
            EXPECT_TRUE(State().m_skipContextMenu);
            view->OnContextMenu(QPoint());
            EXPECT_FALSE(State().m_skipContextMenu);
        }
    }
}

TEST_F(FootprintModesTest, EscWithNothingDraggedChangesNothing) {
    Key(Qt::Key_Escape);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    // If Esc set the flag with no drag to cancel, the next context menu would be swallowed for no
    // reason.
    EXPECT_FALSE(State().m_skipContextMenu);
    Select(PIN_2);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Mode(), FP_PAD_SELECTED);
    EXPECT_EQ(Written(), original);
}

TEST_F(FootprintModesTest, F3TurnsOnePinByQuarterTurnsButNotARow) {
    Select(PIN_2);
    Key(Qt::Key_F4);
    ASSERT_EQ(State().m_fkeyOption[2], FK_FP_ROTATE_PAD);
    EXPECT_EQ(State().m_fkeyLabels[4], " Rotate");
    Key(Qt::Key_F3);
    // The click is on the pin's own place, so the angle is the only thing that changes.
    Click(100, 0);
    EXPECT_EQ(Fp().pins[1].angle, 90);
    // Starting from 270 tests the wrap: another quarter turn gives 0, not 360.
    Fp().pins[1].angle = 270;
    // The angle was written straight into the footprint, so the display list has to be rebuilt
    // before Select() searches it.
    view->Redraw();
    Select(PIN_2);
    Key(Qt::Key_F4);
    Key(Qt::Key_F3);
    Click(100, 0);
    EXPECT_EQ(Fp().pins[1].angle, 0);

    // A row moves together, unturned; F3 has nothing then.
    view->CancelSelection();
    State().m_selId = PIN_2;
    // Three pins starting at index 0, the whole row.
    view->StartDraggingPad(0, 3);
    ASSERT_EQ(Mode(), FP_DRAG_PAD);
    EXPECT_EQ(State().m_fkeyOption[2], 0);
    Key(Qt::Key_F3);
    EXPECT_EQ(Dlist().GetDragAngle(), 0);
    // With the first pin as the selection, that pin lands on the click at (50,50) and the others
    // keep their spacing, giving x 50, 150 and 250 mil.
    State().m_selId = id(ID_PART, EDIT_PIN_SEL, 0);
    Click(50, 50);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Fp().pins[std::size_t(k)].x, Mil(50 + 100 * k));
        EXPECT_EQ(Fp().pins[std::size_t(k)].y, Mil(50));
        EXPECT_EQ(Fp().pins[std::size_t(k)].angle, 0);
    }
}

TEST_F(FootprintModesTest, TheKeysOfASelectionRunItsCommands) {
    struct Case {
        const char* name;
        id item;
        int key;
        std::function<bool(const CEditShape&)> done;
    };
    // On a corner the two deleting keys differ: Delete removes that corner, leaving 3 of 4, while
    // F7 removes the whole outline. F2 is tried on the slanted side because a side along an axis
    // takes no arc.
    const Case cases[] = {
        {"Delete on a pin", PIN_2, Qt::Key_Delete, [](auto& fp) { return fp.GetNumPins() == 2; }},
        {"F7 on a pin", PIN_2, Qt::Key_F7, [](auto& fp) { return fp.GetNumPins() == 2; }},
        {"Delete on a corner", CORNER_1, Qt::Key_Delete,
         [](auto& fp) { return fp.outlines[0].CountCorners() == 3; }},
        {"F7 on a corner", CORNER_1, Qt::Key_F7, [](auto& fp) { return fp.outlines.empty(); }},
        {"Delete on a side", SIDE_1, Qt::Key_Delete, [](auto& fp) { return fp.outlines.empty(); }},
        {"F2 on a side", SLANTED_SIDE, Qt::Key_F2,
         [](auto& fp) { return fp.outlines[0].GetSideStyle(3) == SideStyle::ARC_CW; }},
        {"Delete on a text", TEXT, Qt::Key_Delete,
         [](auto& fp) { return fp.texts->GetNumTexts() == 0; }},
        {"F3 on the centroid", CENTROID, Qt::Key_F3,
         [](auto& fp) { return fp.centroid.angle == 90; }},
        {"Delete on a spot", SPOT, Qt::Key_Delete,
         [](auto& fp) { return fp.adhesive_spots.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSmall();
        Select(c.item);
        Key(c.key);
        EXPECT_TRUE(c.done(Fp()));
        // A single undo has to bring everything back, even where a whole outline was deleted.
        view->OnEditUndo();
        EXPECT_EQ(Written(), original);
    }
    // F4 with nothing selected asks for a pin.
    int asked = 0;
    // The empty result stands for a cancelled dialog, so only the request is counted and no pin is
    // added. The hook is set after the loop because each OpenSmall() makes a new view.
    view->Dialogs().add_pin = [&](CEditShape&, const AddPinRequest&, Prompter&) {
        ++asked;
        return std::optional<AddPinResult>();
    };
    view->CancelSelection();
    Key(Qt::Key_F4);
    EXPECT_EQ(asked, 1);
}

TEST_F(FootprintModesTest, TheFunctionKeyBoxesActAsTheirKeys) {
    Select(PIN_2);
    // F4's box: 229 to 299 pixels across, in the bottom pane.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(240, view->height() - 20));
    EXPECT_EQ(Mode(), FP_DRAG_PAD);
    // F5 has no code in this mode.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(330, view->height() - 20));
    // The click in the pane must not count as a placement either, so the drag goes on.
    EXPECT_EQ(Mode(), FP_DRAG_PAD);
}

TEST_F(FootprintModesTest, AClosedOutlineIsDrawnCornerByCornerAndClosedOnItsFirstCorner) {
    // Angle snapping would get in the way of the closing side, which runs from (300,500) to
    // (0,400) at about 18 degrees.
    doc->Options().fp_snap_angle = 0;
    view->BeginPolyline(true, Mil(8));
    EXPECT_EQ(Mode(), FP_DRAG_POLY_1);
    Click(0, 400);
    EXPECT_EQ(Mode(), FP_DRAG_POLY_2);
    // The first click already puts the new outline into the footprint, behind the one from
    // `small`.
    ASSERT_EQ(Fp().outlines.size(), 2u);
    Click(200, 400);
    EXPECT_EQ(Mode(), FP_DRAG_POLY);
    ASSERT_EQ(State().m_fkeyOption[1], FK_FP_SIDE_ARC_CW);
    // The style applies to the sides placed from now on. Side 0 is already down and stays
    // straight; the next click makes side 1 a clockwise arc.
    Key(Qt::Key_F2);
    EXPECT_EQ(State().m_polyStyle, 1);
    // The second press of a double click places nothing more.
    Click(300, 500);
    const QPointF at(Px(300, 500));
    // Qt delivers the second press of a double click as this event type instead of an ordinary
    // press, so it has to be sent by itself.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, view->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &second);
    // Back to straight before the closing click, which sets the style of side 2.
    Key(Qt::Key_F1);
    // A click on the first corner closes the contour and adds no fourth corner.
    Click(0, 400);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    EXPECT_FALSE(Dlist().HasDragImage());
    // This reference is good only until the undos below, which take the outline out of the vector.
    const CPolyLine& poly = Fp().outlines[1];
    ASSERT_EQ(poly.CountCorners(), 3);
    EXPECT_TRUE(poly.IsClosed());
    EXPECT_EQ(poly.GetLineWidth(), Mil(8));
    EXPECT_EQ(poly.GetSideStyle(0), SideStyle::STRAIGHT);
    EXPECT_EQ(poly.GetSideStyle(1), SideStyle::ARC_CW);
    EXPECT_EQ(poly.GetSideStyle(2), SideStyle::STRAIGHT);
    EXPECT_EQ((Point{poly.GetCornerX(2), poly.GetCornerY(2)}), Nm({300, 500}));
    // The first click and every further one each pushed the footprint before it.
    EXPECT_EQ(view->UndoCount(), 3);
    for (int k = 0; k < 3; ++k)
        view->OnEditUndo();
    EXPECT_EQ(Written(), original);
}

TEST_F(FootprintModesTest, TheRightButtonEndsAnOutlineByWhatItHasAndWhetherItCloses) {
    struct Case {
        bool closed;
        int corners_placed;
        // Counts the outline of `small` as well: 1 means that the new one was removed, 2 that it
        // was kept.
        int outlines_after;
        // Looked at only when the new outline is kept.
        bool closed_after;
    };
    const Case cases[] = {
        {true, 1, 1, false},  // one corner: the outline goes
        {true, 2, 1, false},  // two corners cannot close: the outline goes
        {true, 3, 2, true},   // three corners close
        {false, 2, 2, false}, // an open outline keeps its corners
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners_placed);
        OpenSmall();
        view->BeginPolyline(c.closed, Mil(8));
        const Point corners[] = {{0, 400}, {200, 400}, {300, 500}};
        for (int k = 0; k < c.corners_placed; ++k)
            Click(corners[k].x, corners[k].y);
        Click(450, 450, Qt::RightButton);
        EXPECT_EQ(Mode(), FP_NONE_SELECTED);
        EXPECT_FALSE(Dlist().HasDragImage());
        ASSERT_EQ(int(Fp().outlines.size()), c.outlines_after);
        if (c.outlines_after == 2) {
            // The right click at (450,450) ends the outline without adding a corner there.
            EXPECT_EQ(Fp().outlines[1].CountCorners(), c.corners_placed);
            EXPECT_EQ(Fp().outlines[1].IsClosed(), c.closed_after);
        }
    }
    // Before its first corner the right button only ends the cross-hair.
    OpenSmall();
    view->BeginPolyline(true, Mil(8));
    Click(450, 450, Qt::RightButton);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    EXPECT_EQ(Written(), original);
    EXPECT_EQ(view->UndoCount(), 0);
}

TEST_F(FootprintModesTest, OutlineSidesSnapToTheAngleFromACornerOnTheGrid) {
    doc->Options().fp_snap_angle = 45;
    view->BeginPolyline(false, Mil(8));
    Click(0, 400);
    // 100 mil away at 30 degrees: the 45-degree direction, 7 grid steps each way.
    MoveTo(Px(Nm({87, 450})));
    // The pointer is 87 across and 50 up from the corner, about 29.9 degrees. That is past 22.5,
    // so 45 is nearer than 0. Both coordinates then move by the same 70 mil, which keeps the end
    // on the grid and on the diagonal.
    EXPECT_EQ(State().m_lastCursorPoint, Nm({70, 470}));
    // From a corner off the grid only the grid applies.
    State().m_lastCorner = Nm({3, 400});
    MoveTo(Px(Nm({87, 450})));
    // An x of 3 is no multiple of 10, so the angle is left out: 87 rounds to 90 and 450 is already
    // on the grid.
    EXPECT_EQ(State().m_lastCursorPoint, Nm({90, 450}));
    doc->Options().fp_snap_angle = 0;
    // The corner is back on the grid, so this time it is the snap angle of 0 alone that switches
    // the angle off.
    State().m_lastCorner = Nm({0, 400});
    MoveTo(Px(Nm({87, 450})));
    EXPECT_EQ(State().m_lastCursorPoint, Nm({90, 450}));
}

TEST_F(FootprintModesTest, APlacementGridBelowOneNanometreSnapsNothing) {
    // In nanometres, without Mil(): half a nanometre.
    doc->Options().fp_placement_grid.spacing = 0.5;
    Select(PIN_2);
    Key(Qt::Key_F4);
    // Off the 10 mil grid on purpose; with that grid the point would become (150,150).
    const QPoint at = Px(Nm({153, 147}));
    MoveTo(at);
    // Compared with the pixel's own point and not with (153,147), since Px() has already rounded
    // to a whole pixel.
    EXPECT_EQ(State().m_lastCursorPoint, view->WindowToPcb(at));
    Click(at);
    EXPECT_EQ((Point{Fp().pins[1].x, Fp().pins[1].y}), view->WindowToPcb(at));
    // Outside the drags the pointer is never snapped.
    doc->Options().fp_placement_grid.spacing = Mil(10);
    MoveTo(at);
    EXPECT_EQ(State().m_lastCursorPoint, view->WindowToPcb(at));
}

TEST_F(FootprintModesTest, UndoInTheMiddleOfADragEndsTheDrag) {
    Select(SPOT);
    Key(Qt::Key_F4); // pushes the footprint before the move
    ASSERT_EQ(Mode(), FP_DRAG_ADHESIVE);
    view->OnEditUndo();
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    EXPECT_FALSE(Dlist().HasDragImage());
    // The place where the drag would have put the spot. With the drag over, the click must not
    // move it there.
    Click(350, -50);
    EXPECT_EQ(Written(), original);
}

TEST_F(FootprintModesTest, TheContextMenuOffersThePopupOfTheModeWithTheRulesGreyed) {
    /// The pop-up's greyed items, of those given.
    const auto greyed = [&](std::initializer_list<int> ids) {
        // The menu is built but not shown, so its items can be read without a user to close it.
        const std::unique_ptr<QMenu> menu = view->BuildContextMenu();
        std::vector<int> out;
        // The result follows the order of `ids`, not that of the menu, so the expected lists have
        // to be in that order too.
        for (int id : ids) {
            bool found = false;
            for (const QAction* action : menu->actions())
                if (action->data().toInt() == id) {
                    found = true;
                    if (!action->isEnabled())
                        out.push_back(id);
                }
            // An item missing from the menu must fail here, or it would pass for an enabled one.
            EXPECT_TRUE(found) << id;
        }
        return out;
    };
    const std::initializer_list<int> side_items{
        ID_FP_SIDE_INSERT_CORNER, ID_FP_SIDE_CONVERT_TO_STRAIGHT, ID_FP_SIDE_CONVERT_TO_ARC_CW,
        ID_FP_SIDE_CONVERT_TO_ARC_CCW, ID_FP_SIDE_DELETE_POLYLINE};
    struct Case {
        const char* name;
        id item;
        std::vector<int> greyed;
        bool arc_keys; ///< F2 and F3 make arcs
    };
    // A side cannot be converted to the style it already has, an arc takes no new corner, and a
    // side along an axis can become neither kind of arc, which leaves it only the insertion and
    // the deletion.
    const Case sides[] = {
        {"arc", ARC_SIDE, {ID_FP_SIDE_INSERT_CORNER, ID_FP_SIDE_CONVERT_TO_ARC_CW}, true},
        {"slanted", SLANTED_SIDE, {ID_FP_SIDE_CONVERT_TO_STRAIGHT}, true},
        {"along the x axis",
         SIDE_1,
         {ID_FP_SIDE_CONVERT_TO_STRAIGHT, ID_FP_SIDE_CONVERT_TO_ARC_CW,
          ID_FP_SIDE_CONVERT_TO_ARC_CCW},
         false},
    };
    for (const Case& c : sides) {
        Select(c.item);
        EXPECT_EQ(greyed(side_items), c.greyed) << c.name;
        EXPECT_EQ(State().m_fkeyOption[1] == FK_FP_SIDE_ARC_CW, c.arc_keys) << c.name;
        EXPECT_EQ(State().m_fkeyOption[2] == FK_FP_SIDE_ARC_CCW, c.arc_keys) << c.name;
    }
    // On a side along an axis the arc keys and commands change nothing and record nothing.
    Select(SIDE_1);
    // The keys and the commands are both tried because greying a menu item stops neither of them.
    for (const int key : {Qt::Key_F2, Qt::Key_F3})
        Key(key);
    view->RunCommand(ID_FP_SIDE_CONVERT_TO_ARC_CW);
    view->RunCommand(ID_FP_SIDE_CONVERT_TO_ARC_CCW);
    EXPECT_EQ(view->UndoCount(), 0);
    EXPECT_FALSE(doc->IsFootprintModified());
    EXPECT_EQ(Written(), original);
    // Turning the arc the other way must move the greying from clockwise to counterclockwise. The
    // side keeps its index, so ARC_SIDE still finds it after the redraw.
    Fp().outlines[0].SetSideStyle(1, SideStyle::ARC_CCW);
    view->Redraw();
    Select(ARC_SIDE);
    EXPECT_EQ(greyed(side_items),
              (std::vector<int>{ID_FP_SIDE_INSERT_CORNER, ID_FP_SIDE_CONVERT_TO_ARC_CCW}));

    // Four corners may lose one, three may not.
    const std::initializer_list<int> corner_items{ID_FP_CORNER_MOVE, ID_FP_CORNER_SET_POSITION,
                                                  ID_FP_CORNER_DELETE,
                                                  ID_FP_CORNER_DELETE_POLYLINE};
    Select(CORNER_1);
    EXPECT_EQ(greyed(corner_items), std::vector<int>{});
    // Removing corner 2 leaves corner 0 with its index, so CORNER_1 can be selected again. A
    // closed outline needs three corners, so only the deletion of a single corner is greyed now.
    Fp().outlines[0].DeleteCorner(2, false);
    view->Redraw();
    Select(CORNER_1);
    EXPECT_EQ(greyed(corner_items), std::vector<int>{ID_FP_CORNER_DELETE});

    view->CancelSelection();
    EXPECT_EQ(greyed({ID_FP_NONE_ADD_PIN, ID_FP_NONE_ADD_POLYLINE, ID_FP_NONE_ADD_TEXT,
                      ID_FP_NONE_MOVE_ORIGIN, ID_FP_NONE_RETURN_TO_PCB}),
              std::vector<int>{});
    // Drag modes have no pop-up.
    OpenSmall();
    Select(PIN_2);
    Key(Qt::Key_F4);
    EXPECT_EQ(view->BuildContextMenu(), nullptr);
}

} // namespace
