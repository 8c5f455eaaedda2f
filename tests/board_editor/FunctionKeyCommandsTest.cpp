// What the function keys and Delete run in each cursor mode, on the real view: the key's code
// comes from the selection, its command from the table; the keys' own commands change the
// board.

#include "SelectionFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/FunctionKeyCommands.h"
#include "model/drc/DRErrorList.h"

#include <QtTest/QTest>

namespace {

using FunctionKeyCommandsTest = SelectionTest;

/// The command id key `key` (1 for F1, 0 for Delete) runs in the view's mode; -1 for work
/// of the key's own, 0 for nothing.
int CommandOfKey(const CCorvaneView& view, int key) {
    // F1 sits at index 0 of the view's assigned codes, so key 3 reads slot 2. Delete has no slot
    // there and goes by its fixed code. A key below 0 would index out of bounds.
    const int code = key == 0 ? FK_DELETE_KEY : view.State().m_fkeyOption[std::size_t(key - 1)];
    // A key that offers nothing in this selection ends here, before the table is asked.
    if (key != 0 && code == FK_NONE)
        return 0;
    // The lookup takes the mode as well as the code, so the answer holds only for the mode the
    // view is in at the call.
    const std::optional<KeyCommand> command = FindKeyCommand(view.CursorMode(), code);
    if (!command)
        return 0;
    // An entry with a function of its own gives -1 whatever its command_id holds, so the test
    // cannot tell two such entries apart.
    return command->run ? -1 : command->command_id;
}

} // namespace

// No key is pressed here: each row makes a selection and looks up what the key would run. The rows
// rely on the loaded board: R2 is glued and R1 is not, and pad 1 of R1 is on a net while pad 0 is
// on none.
TEST_F(FunctionKeyCommandsTest, EachSelectionsKeysRunItsCommands) {
    OpenTwoParts();
    struct Case {
        const char* what;
        int mode;
        id sel;
        const char* net;
        const char* part;
        int key; ///< 1 to 9 for F1 to F9, 0 for Delete
        int command;
    };
    // Index 1 is N1's second segment. The row for a segment at a pad builds its own id with index
    // 0, where F4 offers nothing.
    const id seg = id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 1);
    const Case cases[] = {
        {"no selection, F2", CUR_NONE_SELECTED, id(), nullptr, nullptr, 2, ID_ADD_COPPER_AREA},
        {"no selection, F4", CUR_NONE_SELECTED, id(), nullptr, nullptr, 4, ID_NONE_ADD_PART},
        {"no selection, F9", CUR_NONE_SELECTED, id(), nullptr, nullptr, 9, -1},
        {"no selection, Delete", CUR_NONE_SELECTED, id(), nullptr, nullptr, 0, 0},
        {"a part, F1", CUR_PART_SELECTED, id(ID_PART, PART_SEL), nullptr, "R1", 1, -1},
        {"a part, F3", CUR_PART_SELECTED, id(ID_PART, PART_SEL), nullptr, "R1", 3, ID_PART_GLUE},
        {"a glued part, F3", CUR_PART_SELECTED, id(ID_PART, PART_SEL), nullptr, "R2", 3,
         ID_PART_UNGLUE},
        {"a part, F4", CUR_PART_SELECTED, id(ID_PART, PART_SEL), nullptr, "R1", 4, ID_PART_MOVE},
        {"a part, Delete", CUR_PART_SELECTED, id(ID_PART, PART_SEL), nullptr, "R1", 0,
         ID_PART_DELETE},
        {"a pad on a net, F1", CUR_PAD_SELECTED, id(ID_PART, PART_SEL_PAD, 1), nullptr, "R1", 1,
         ID_PAD_DETACH_FROM_NET},
        {"a pad off the net, F1", CUR_PAD_SELECTED, id(ID_PART, PART_SEL_PAD, 0), nullptr, "R1", 1,
         ID_PAD_ATTACH_TO_NET},
        {"a segment, F2", CUR_SEG_SELECTED, seg, "N1", nullptr, 2, ID_SEGMENT_CHANGE_LAYER},
        {"a segment at a pad, F4", CUR_SEG_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0), "N1",
         nullptr, 4, 0},
        {"a segment, F6", CUR_SEG_SELECTED, seg, "N1", nullptr, 6, ID_SEGMENT_UNROUTE_TRACE},
        {"a segment, Delete", CUR_SEG_SELECTED, seg, "N1", nullptr, 0,
         ID_SEGMENT_DELETE_CONNECTION},
        {"a via, F2", CUR_VTX_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 1), "N1", nullptr,
         2, ID_VERTEX_SET_VIA_SIZE},
        {"a net, F9", CUR_NET_SELECTED, id(ID_NET), "N1", nullptr, 9, ID_RATLINE_OPTIMIZE_NET},
        {"a net, Delete", CUR_NET_SELECTED, id(ID_NET), "N1", nullptr, 0, 0},
        {"a board side, F1", CUR_BOARD_SIDE_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_SIDE, 0), nullptr,
         nullptr, 1, ID_BOARD_SIDE_CONVERT_TO_STRAIGHT},
        {"a board side, F4", CUR_BOARD_SIDE_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_SIDE, 0), nullptr,
         nullptr, 4, ID_BOARD_SIDE_INSERT_CORNER},
        {"a board corner, Delete", CUR_BOARD_CORNER_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_CORNER, 1),
         nullptr, nullptr, 0, ID_BOARD_CORNER_DELETE_OUTLINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.mode, c.sel, c.net ? Net(c.net) : nullptr, c.part ? Part(c.part) : nullptr);
        // The lookup goes by the view's mode, so in a wrong mode the next check would compare
        // another mode's command.
        ASSERT_EQ(view->CursorMode(), c.mode);
        EXPECT_EQ(CommandOfKey(*view, c.key), c.command);
    }
    // The drags: the keys turn or flip the image, or complete the route.
    EXPECT_NE(FindKeyCommand(CUR_DRAG_PART, FK_SIDE), std::nullopt);
    // These ask the table directly, without entering the drag modes, and check only whether an
    // entry exists, not what it does.
    EXPECT_NE(FindKeyCommand(CUR_DRAG_RAT, FK_COMPLETE), std::nullopt);
    EXPECT_NE(FindKeyCommand(CUR_DRAG_AREA, FK_POLY_ARC_CW), std::nullopt);
    // Delete has no entry while a part is dragged, so the lookup must come back empty rather than
    // fall back on another mode's command.
    EXPECT_EQ(FindKeyCommand(CUR_DRAG_PART, FK_DELETE_KEY), std::nullopt);
}

// The drag is started by hand on the display list, with a single line as its image, so the angle
// and side can be read back without moving a real part.
TEST_F(FunctionKeyCommandsTest, TheDragKeysTurnAndFlipTheDraggedImage) {
    OpenTwoParts();
    CDisplayList& dlist = doc->BoardDisplayList();
    // Room for one line is made first; the line added next fills it.
    dlist.MakeDragLineArray(1);
    dlist.AddDragLine(0, 0, 1000000, 0);
    dlist.BeginDrag(10000000, 10000000, 0, LAY_TOP_COPPER, 1);
    // The mode is entered once the drag is running, since the keys that follow act on the dragged
    // image.
    view->EnterCursorMode(CUR_DRAG_PART);
    QTest::keyClick(view.get(), Qt::Key_F3);
    EXPECT_EQ(dlist.GetDragAngle(), 90);
    // F4 turns against F3: the angle went from 0 to 90 and must come back to 0, not go on to 180.
    QTest::keyClick(view.get(), Qt::Key_F4);
    EXPECT_EQ(dlist.GetDragAngle(), 0);
    QTest::keyClick(view.get(), Qt::Key_F2);
    EXPECT_EQ(dlist.GetDragSide(), 1);
    // No click has placed or cancelled the image, so the test ends the drag itself.
    dlist.StopDragging();
}

TEST_F(FunctionKeyCommandsTest, CompletingARouteRoutesTheRatlineOrRefusesAtASurfacePad) {
    OpenBentTraces();
    cnet* n2 = Net("N2");
    // N2's middle segment as a ratline, routed whole on the top layer by F4.
    doc->NetList().UnrouteSegmentOnly(*n2, 0, 1);
    Select(CUR_DRAG_RAT, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 1), n2);
    // F4 routes on the active layer, so it has to be set before the key is pressed.
    view->State().m_activeLayer = LAY_TOP_COPPER;
    QTest::keyClick(view.get(), Qt::Key_F4);
    EXPECT_EQ(n2->connect[0].seg[1].layer, LAY_TOP_COPPER);
    // The width comes from the view's defaults, not from what the segment had before it was
    // unrouted.
    EXPECT_EQ(n2->connect[0].seg[1].width, view->GetWidthDefaults().trace_w);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_EQ(prompter.beeps, 0);

    // N1's first piece ends on R1's top pad: the bottom layer is refused, routing goes on.
    cnet* n1 = Net("N1");
    doc->NetList().UnrouteSegmentOnly(*n1, 0, 0);
    Select(CUR_DRAG_RAT, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0), n1);
    // Only the layer makes this case fail: the same key in the same mode succeeded above on the
    // top layer.
    view->State().m_activeLayer = LAY_BOTTOM_COPPER;
    QTest::keyClick(view.get(), Qt::Key_F4);
    EXPECT_TRUE(n1->connect[0].seg[0].IsRatline());
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_RAT);
    // The count runs through the whole test. It was 0 after the first route, so 1 means the
    // refusal beeped exactly once.
    EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(FunctionKeyCommandsTest, F9OptimizesEveryNetAsOneEventAndDeleteRemovesTheSelectedError) {
    OpenBentTraces();
    cnet* n2 = Net("N2");
    // N2 unrouted into one ratline: F9 records every net before it optimizes them.
    doc->NetList().UnrouteSegmentOnly(*n2, 0, 0);
    // Unrouting keeps the segments apart, so indices 0, 1 and 2 stay valid until the merge below
    // turns the three ratlines into one.
    doc->NetList().UnrouteSegmentOnly(*n2, 0, 1);
    doc->NetList().UnrouteSegmentOnly(*n2, 0, 2);
    doc->NetList().MergeRatlineSegments(*n2, 0);
    ASSERT_EQ(n2->connect[0].NumSegs(), 1);
    // Taken after the unrouting, so undo has to lead back to the single ratline and not to the
    // routed board.
    const std::string before = Saved();
    view->ClearSelection();
    QTest::keyClick(view.get(), Qt::Key_F9);
    // The comparison after the undo would also hold if F9 had done nothing, so the modified flag
    // is checked first.
    EXPECT_TRUE(doc->IsProjectModified());
    // One undo must bring back all nets; an event for each net would leave some of them changed.
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);

    DrcViolation violation;
    violation.message = "a test error\r\n";
    violation.name1 = "R1";
    DRError* error = doc->DrcErrors().Add(1, violation);
    ASSERT_NE(error, nullptr);
    view->ClearSelection();
    // The selection is set by hand: the error, its id, and then the mode under which Delete is
    // looked up.
    view->State().m_selError = error;
    view->State().m_selId = id(ID_DRC);
    view->EnterCursorMode(CUR_DRE_SELECTED);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(doc->DrcErrors().GetSize(), 0);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
}
