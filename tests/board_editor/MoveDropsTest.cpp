// Ending the moves of the board view: each drop moves what was dragged as one undo event that
// restores the saved file byte for byte and redoes to the same file, and each cancel leaves
// the board exactly as it was.

#include "board_editor/DragTestFixture.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

#include <QTest>

#include <functional>

namespace {

// Each move is started, ended by a left click or the right button, and judged by comparing the
// project text from before and after. A start either runs the view's command or sets the selection
// by hand, begins the drag in the model's list and then enters the drag's cursor mode. The text
// for comparison is usually taken once the drag is under way, so a started drag must not show in
// the file by itself. Tests that loop over changing cases reopen the board for each, because the
// indexes and positions they name belong to the board as opened.
class MoveDropsTest : public DragTest {
protected:
    void SetUp() override { OpenOutlines(); }

    // The result of FindPart is dereferenced at once, so ref must name a part on the board. Where
    // a part may be absent, as R9 below, the tests call FindPart themselves and compare with null.
    cpart& Part(const char* ref) { return *doc->PartList().FindPart(ref); }

    /// Starts moving the part as Part/Move does.
    void StartPartMove(const char* ref) {
        view->SelectPart(&Part(ref));
        doc->PartList().StartDraggingPart(Part(ref), true);
        view->EnterCursorMode(CUR_DRAG_PART);
    }

    // Selects vertex iv of connection ic of N1 and starts dragging it from its own position. Both
    // indexes are used unchecked, so they must exist on the board.
    void StartVertexMove(int ic, int iv) {
        view->State().m_selNet = &Net("N1");
        // The id holds only the two indexes, not the net, so m_selNet has to be set along with it.
        view->State().m_selId = id(ID_NET, ID_CONNECT, ic, ID_SEL_VERTEX, iv);
        view->EnterCursorMode(CUR_VTX_SELECTED);
        const cvertex& v = Net("N1").connect[ic].vtx[iv];
        doc->NetList().BeginDragVertex(Net("N1"), ic, iv, v.x, v.y, CROSSHAIR_STAR);
        view->EnterCursorMode(CUR_DRAG_VTX);
    }

    /// Drops with Click at (x, y) mm, checks the undo and redo files, and returns the
    /// project as dropped.
    std::string DropUndoRedo(double x, double y) {
        // Call this with the drag already begun: the text taken here is what Undo must give back.
        const std::string before = Saved();
        Click(x, y);
        const std::string dropped = Saved();
        // Without this check, a drop that did nothing would pass the undo and redo comparisons as
        // well.
        EXPECT_NE(dropped, before);
        Undo();
        EXPECT_EQ(Saved(), before);
        Redo();
        EXPECT_EQ(Saved(), dropped);
        return dropped;
    }
};

TEST_F(MoveDropsTest, ADroppedPartMovedItsPinsAndTheTraceEndThatFollowsThem) {
    StartPartMove("R1");
    const std::string before = Saved();
    Click(15, 12);
    cpart& r1 = Part("R1");
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
    EXPECT_EQ(r1.x, Mm(15));
    EXPECT_EQ(r1.y, Mm(12));
    EXPECT_FALSE(r1.glued);
    // Pin 2 of R1 is the start of the net's trace.
    const Point pin = doc->PartList().GetPinPoint(r1, 1);
    // R1 is unturned and this pin lies 0.8 mm to the right of its position, so x is 15 + 0.8 =
    // 15.8 mm and y stays at 12 mm. Pins count from zero here: index 1 is pin 2.
    EXPECT_EQ(pin, (Point{Mm(15.8), Mm(12)}));
    const cconnect& trace = Net("N1").connect[0];
    const Point ends[] = {{trace.vtx.front().x, trace.vtx.front().y},
                          {trace.vtx.back().x, trace.vtx.back().y}};
    // Either end of the trace may be the one on the pin; what matters is that the trace still
    // reaches it.
    EXPECT_TRUE(ends[0] == pin || ends[1] == pin);
    Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(MoveDropsTest, APartTurnedAndFlippedDuringTheDragLandsTurnedOnTheOtherSide) {
    StartPartMove("R1");
    // The turns and the flip are made on the display list's drag, and the drop has to carry them
    // over to the part: two quarter turns give an angle of 180, one flip gives side 1.
    doc->BoardDisplayList().RotateDrag90();
    doc->BoardDisplayList().RotateDrag90();
    doc->BoardDisplayList().FlipDragSide();
    DropUndoRedo(15, 12);
    EXPECT_EQ(Part("R1").angle, 180);
    EXPECT_EQ(Part("R1").side, 1);
}

TEST_F(MoveDropsTest, EveryCancelledDragLeavesTheBoardAsItWas) {
    // Starters by name, all run in turn on the same board without reopening it. A cancel that left
    // something behind would therefore also upset the entries after it.
    const std::vector<std::pair<const char*, std::function<void()>>> drags{
        {"part", [this] { StartPartMove("R2"); }},
        {"ref text",
         [this] {
             view->SelectPart(&Part("R1"));
             doc->PartList().StartDraggingRefText(Part("R1"));
             view->EnterCursorMode(CUR_DRAG_REF);
         }},
        {"value",
         [this] {
             view->SelectPart(&Part("R1"));
             doc->PartList().StartDraggingValue(Part("R1"));
             view->EnterCursorMode(CUR_DRAG_VALUE);
         }},
        {"vertex", [this] { StartVertexMove(0, 1); }},
        {"board corner",
         [this] {
             SelectOutlineItem(ID_BOARD, 0, 2, CUR_BOARD_CORNER_SELECTED);
             view->RunCommand(ID_BOARD_CORNER_MOVE);
         }},
        {"board side",
         [this] {
             SelectOutlineItem(ID_BOARD, 0, 1, CUR_BOARD_SIDE_SELECTED);
             view->RunCommand(ID_BOARD_SIDE_INSERT_CORNER);
         }},
        {"mask corner",
         [this] {
             SelectOutlineItem(ID_SM_CUTOUT, 0, 1, CUR_SMCUTOUT_CORNER_SELECTED);
             view->RunCommand(ID_SM_CORNER_MOVE);
         }},
        {"area corner",
         [this] {
             SelectAreaCornerAt("N1", 18, 28);
             view->RunCommand(ID_AREA_CORNER_MOVE_CORNER);
         }},
        {"area side",
         [this] {
             SelectAreaCornerAt("N1", 20, 15);
             // The helper selects a corner, so the mode for a selected side is entered by hand
             // before the side's command runs.
             view->EnterCursorMode(CUR_AREA_SIDE_SELECTED);
             view->RunCommand(ID_AREA_EDGE_INSERT_CORNER);
         }},
    };
    // Taken once for the whole table, so small changes cannot add up unnoticed from one drag to
    // the next.
    const std::string before = Saved();
    for (const auto& [name, start] : drags) {
        SCOPED_TRACE(name);
        start();
        const int drag_mode = view->CursorMode();
        // Proves that the drag really began; otherwise the checks after the right button would
        // pass without any cancel.
        EXPECT_TRUE(IsDragMode(drag_mode)) << name;
        RightButton();
        EXPECT_FALSE(IsDragMode(view->CursorMode())) << name;
        EXPECT_EQ(Saved(), before) << name;
        view->ClearSelection();
    }
    // Equal text is not enough: a cancelled drag must not mark the project as modified either.
    EXPECT_FALSE(doc->IsProjectModified());
}

TEST_F(MoveDropsTest, CornerDropsMoveOrInsertTheCornerAndSelectIt) {
    // One way to drop a corner. The side cases insert a corner and so also end in the mode of a
    // selected corner, not of a side.
    struct Case {
        const char* name;
        std::function<void()> start;
        int mode_after;
        // A function, because the selected corner is known only after the drop.
        std::function<Point()> corner; ///< the selected corner afterwards
    };
    // Looks the outline up at each call instead of keeping a reference, since every case opens the
    // board anew.
    auto board = [this]() -> CPolyLine& { return doc->BoardOutlines()[0]; };
    auto mask = [this]() -> CPolyLine& { return doc->SolderMaskCutouts()[0]; };
    auto selected = [](CPolyLine& poly, const id& sel) {
        return Point{poly.GetCornerX(sel.ii), poly.GetCornerY(sel.ii)};
    };
    const Case cases[] = {
        {"board corner",
         [this] {
             SelectOutlineItem(ID_BOARD, 0, 2, CUR_BOARD_CORNER_SELECTED);
             view->RunCommand(ID_BOARD_CORNER_MOVE);
         },
         CUR_BOARD_CORNER_SELECTED, [&] { return selected(board(), view->SelectedId()); }},
        {"board side",
         [this] {
             SelectOutlineItem(ID_BOARD, 0, 1, CUR_BOARD_SIDE_SELECTED);
             view->RunCommand(ID_BOARD_SIDE_INSERT_CORNER);
         },
         CUR_BOARD_CORNER_SELECTED, [&] { return selected(board(), view->SelectedId()); }},
        {"mask corner",
         [this] {
             SelectOutlineItem(ID_SM_CUTOUT, 0, 2, CUR_SMCUTOUT_CORNER_SELECTED);
             view->RunCommand(ID_SM_CORNER_MOVE);
         },
         CUR_SMCUTOUT_CORNER_SELECTED, [&] { return selected(mask(), view->SelectedId()); }},
        {"mask side",
         [this] {
             SelectOutlineItem(ID_SM_CUTOUT, 0, 1, CUR_SMCUTOUT_SIDE_SELECTED);
             view->RunCommand(ID_SM_SIDE_INSERT_CORNER);
         },
         CUR_SMCUTOUT_CORNER_SELECTED, [&] { return selected(mask(), view->SelectedId()); }},
        {"area corner",
         [this] {
             SelectAreaCornerAt("N1", 18, 28);
             view->RunCommand(ID_AREA_CORNER_MOVE_CORNER);
         },
         CUR_AREA_CORNER_SELECTED,
         [this] { return doc->NetList().GetAreaCornerPoint(Net("N1"), 0, view->SelectedId().ii); }},
        {"area side",
         [this] {
             SelectAreaCornerAt("N1", 20, 15);
             view->EnterCursorMode(CUR_AREA_SIDE_SELECTED);
             view->RunCommand(ID_AREA_EDGE_INSERT_CORNER);
         },
         CUR_AREA_CORNER_SELECTED,
         [this] { return doc->NetList().GetAreaCornerPoint(Net("N1"), 0, view->SelectedId().ii); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case ends with its drop redone and still on the board, so the next one needs a fresh
        // board to find its corners where its start expects them.
        OpenOutlines();
        c.start();
        ASSERT_TRUE(IsDragMode(view->CursorMode()));
        const std::string before = Saved();
        // Outside every outline and area, so that no clipping moves the corner.
        Click(22, 29);
        EXPECT_EQ(view->CursorMode(), c.mode_after);
        EXPECT_EQ(c.corner(), (Point{Mm(22), Mm(29)}));
        const std::string dropped = Saved();
        Undo();
        EXPECT_EQ(Saved(), before);
        Redo();
        EXPECT_EQ(Saved(), dropped);
    }
}

TEST_F(MoveDropsTest, AMovedVertexStaysSelectedWithOrWithoutRatlines) {
    // The ratline layer is switched before the move starts, so the whole drag and drop runs under
    // that setting.
    for (bool ratlines : {true, false}) {
        OpenOutlines();
        doc->SetLayerVisible(LAY_RAT_LINE, ratlines);
        StartVertexMove(0, 1);
        const std::string before = Saved();
        Click(20, 12);
        EXPECT_EQ(view->CursorMode(), CUR_VTX_SELECTED);
        // Looked up by the index it had before the move: the drop must not shift the vertex within
        // its connection.
        const cvertex& v = Net("N1").connect[0].vtx[1];
        EXPECT_EQ((Point{v.x, v.y}), (Point{Mm(20), Mm(12)}));
        Undo();
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(MoveDropsTest, ADroppedNewTextIsRecordedAsAddedAndACancelledOneIsRemoved) {
    for (bool drop : {true, false}) {
        OpenOutlines();
        // Taken before the text is added, unlike in the other tests. The text is in the list
        // throughout the drag, so both the cancel and the undo of the drop must take it out again.
        const std::string before = Saved();
        CText* text = &doc->TextList().AddText(0, 0, 0, false, false, LAY_SILK_TOP, Mm(1), Mm(0.1),
                                               "NEW", true);
        view->State().m_selText = text;
        view->State().m_selId = id(ID_TEXT, 1);
        // Marks the dragged text as new, so that a cancel removes it instead of putting it back
        // where it was, and a drop counts as adding it.
        view->State().m_draggingNewItem = true;
        doc->TextList().StartDraggingText(*text);
        view->EnterCursorMode(CUR_DRAG_TEXT);
        if (!drop) {
            RightButton();
            EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
            EXPECT_EQ(Saved(), before);
            continue;
        }
        Click(30, 25);
        EXPECT_EQ(view->CursorMode(), CUR_TEXT_SELECTED);
        EXPECT_EQ(text->m_x, Mm(30));
        // The flag must not outlive the drop, or the next text moved would be taken for a new one.
        EXPECT_FALSE(view->State().m_draggingNewItem);
        Undo();
        EXPECT_EQ(Saved(), before);
    }
}

// Add Part with "drag to position": a drop records the part as added; a cancel, by the right
// button or Esc, takes it away so that neither Undo nor Redo brings it back.
TEST_F(MoveDropsTest, ADraggedNewPartIsRecordedWhenDroppedAndGoneWhenCancelled) {
    enum class End { Drop, RightButton, Esc };
    for (End end : {End::Drop, End::RightButton, End::Esc}) {
        SCOPED_TRACE(int(end));
        OpenOutlines();
        const std::string before = Saved();
        // Answers the dialog with the existing rows plus a copy of the first one under the name
        // R9. The copy brings along a usable footprint, and the board must hold at least one part
        // for it.
        doc->Dialogs().add_part = [](std::vector<part_info>& parts, auto&&...) {
            part_info added = parts.front();
            // The copied row would otherwise still point at the part it was copied from.
            added.part = nullptr;
            added.ref_des = "R9";
            parts.push_back(added);
            return std::optional<AddPartAnswer>(AddPartAnswer{true});
        };
        doc->OnAddPart();
        ASSERT_EQ(view->CursorMode(), CUR_DRAG_PART);
        // R9 is already in the part list while it is being dragged, so a cancel has real work to
        // do.
        ASSERT_NE(doc->PartList().FindPart("R9"), nullptr);
        if (end == End::Drop) {
            Click(30, 25);
            EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
            const std::string dropped = Saved();
            Undo();
            EXPECT_EQ(doc->PartList().FindPart("R9"), nullptr);
            EXPECT_EQ(Saved(), before);
            Redo();
            EXPECT_EQ(Saved(), dropped);
            continue;
        }
        if (end == End::RightButton)
            RightButton();
        else
            QTest::keyClick(view.get(), Qt::Key_Escape);
        EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
        EXPECT_EQ(doc->PartList().FindPart("R9"), nullptr);
        // Taking the part away by an undo would leave an event here that Redo could replay.
        EXPECT_EQ(doc->RedoList().ItemCount(), 0);
        EXPECT_EQ(Saved(), before);
        // Both are tried although nothing should be there for them to bring back: the part must
        // stay away and the file unchanged.
        Undo();
        Redo();
        EXPECT_EQ(doc->PartList().FindPart("R9"), nullptr);
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(MoveDropsTest, TheOriginMoveMakesTheClickedPointZero) {
    doc->BoardDisplayList().BeginDrag(0, 0, 0, LAY_SELECTION, CROSSHAIR_PLUS);
    view->EnterCursorMode(CUR_MOVE_ORIGIN);
    RightButton(); // the drag goes on
    EXPECT_EQ(view->CursorMode(), CUR_MOVE_ORIGIN);
    DropUndoRedo(10, 5);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    // Corner 0 lay at the old origin. With the new origin at (10, 5) it reads 0 - 10 = -10 and 0 -
    // 5 = -5.
    EXPECT_EQ(doc->BoardOutlines()[0].GetCornerX(0), Mm(-10));
    EXPECT_EQ(doc->BoardOutlines()[0].GetCornerY(0), Mm(-5));
}

TEST_F(MoveDropsTest, AnOriginDropThatWouldPushTheBoardOutOfRangeIsRefused) {
    const std::string before = Saved();
    doc->BoardDisplayList().BeginDrag(0, 0, 0, LAY_SELECTION, CROSSHAIR_PLUS);
    view->EnterCursorMode(CUR_MOVE_ORIGIN);
    // The board reaches 50 mm to the right of the origin; this origin would put its right
    // edge past the largest coordinate.
    Click(-2140, 0);
    // The shift would put the right edge at 50 - (-2140) = 2190 mm. The refusal gives a single
    // message and also ends the drag, so the view does not wait for another click.
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_FALSE(doc->BoardDisplayList().HasDragImage());
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(doc->IsProjectModified());
    // A refused move must not leave an empty step for Undo.
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
}

TEST_F(MoveDropsTest, MeasuringChangesNothing) {
    // The first click stores the starting point and moves on to the second mode; the second click
    // ends the measuring with nothing selected.
    view->EnterCursorMode(CUR_DRAG_MEASURE_1);
    Click(1, 1);
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_MEASURE_2);
    EXPECT_EQ(view->State().m_fromPoint, (Point{Mm(1), Mm(1)}));
    Click(5, 4);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_FALSE(doc->IsProjectModified());
}

} // namespace
