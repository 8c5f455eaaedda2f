// The trace commands on the view: each edit is one undo step that restores the saved file
// byte for byte, and redo brings the edit back; refusals change nothing on the board.

#include "RoutingFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/TraceCommands.h"

#include <functional>

namespace {

constexpr Length MIL_NM = 25400;

/// One command on net N3 of the routing board: J3.1 - segment 0 on top - a via at vertex 1 -
/// segment 1 on the bottom - J4.1.
struct CommandCase {
    const char* name;
    ConnectionElement element;
    int index;
    int mode;
    int command;
    std::function<void(BoardDialogs&)> answers;
    std::function<void(const cnet&)> check;
};

SegmentWidthChoice Widths(WidthModify modify, Length trace, Length pad, Length hole,
                          WidthScope scope) {
    return {modify, trace, pad, hole, false, scope};
}

} // namespace

TEST_F(RoutingTest, EveryTraceEditIsOneUndoStepThatRestoresTheSavedFile) {
    const std::vector<CommandCase> cases = {
        {"unroute segment",
         ID_SEL_SEG,
         0,
         CUR_SEG_SELECTED,
         ID_SEGMENT_UNROUTE_SEGMENT,
         {},
         [](const cnet& n) { EXPECT_TRUE(n.connect[0].seg[0].IsRatline()); }},
        {"unroute trace",
         ID_SEL_SEG,
         1,
         CUR_SEG_SELECTED,
         ID_SEGMENT_UNROUTE_TRACE,
         {},
         [](const cnet& n) {
             ASSERT_EQ(n.connect[0].NumSegs(), 1);
             EXPECT_TRUE(n.connect[0].seg[0].IsRatline());
         }},
        {"delete connection",
         ID_SEL_SEG,
         0,
         CUR_SEG_SELECTED,
         ID_SEGMENT_DELETE_CONNECTION,
         {},
         [](const cnet& n) { // the ratline tree joins the pins again
             ASSERT_EQ(n.NumCons(), 1);
             EXPECT_EQ(n.connect[0].NumSegs(), 1);
         }},
        {"lock",
         ID_SEL_SEG,
         0,
         CUR_SEG_SELECTED,
         ID_RATLINE_LOCK_CONNECTION,
         {},
         [](const cnet& n) { EXPECT_TRUE(n.connect[0].locked); }},
        {"trace width only keeps the via", ID_SEL_SEG, 0, CUR_SEG_SELECTED, ID_SEGMENT_SET_WIDTH,
         [](BoardDialogs& d) {
             d.segment_width = [](const SegmentWidthInput& in) {
                 EXPECT_EQ(in.trace_w, 254000);
                 return Widths(WidthModify::TraceOnly, 20 * MIL_NM, 30 * MIL_NM, 15 * MIL_NM,
                               WidthScope::Trace);
             };
         },
         [](const cnet& n) {
             EXPECT_EQ(n.connect[0].seg[0].width, 20 * MIL_NM);
             EXPECT_EQ(n.connect[0].seg[1].width, 20 * MIL_NM);
             EXPECT_EQ(n.connect[0].vtx[1].via_w, 700000);
             EXPECT_EQ(n.connect[0].vtx[1].via_hole_w, 400000);
         }},
        {"via widths only keep the traces", ID_SEL_SEG, 0, CUR_SEG_SELECTED, ID_NET_SET_WIDTH,
         [](BoardDialogs& d) {
             d.segment_width = [](const SegmentWidthInput&) {
                 SegmentWidthChoice c = Widths(WidthModify::ViasOnly, 20 * MIL_NM, 30 * MIL_NM,
                                               15 * MIL_NM, WidthScope::Net);
                 c.set_net_default = true;
                 return c;
             };
         },
         [](const cnet& n) {
             EXPECT_EQ(n.connect[0].seg[0].width, 254000);
             EXPECT_EQ(n.connect[0].vtx[1].via_w, 30 * MIL_NM);
             EXPECT_EQ(n.connect[0].vtx[1].via_hole_w, 15 * MIL_NM);
             EXPECT_EQ(n.def_w, 0);
             EXPECT_EQ(n.def_via_w, 30 * MIL_NM);
         }},
        {"segment to the bottom layer", ID_SEL_SEG, 1, CUR_SEG_SELECTED, ID_SEGMENT_CHANGE_LAYER,
         [](BoardDialogs& d) {
             d.change_layer = [](const ChangeLayerInput& in) {
                 EXPECT_EQ(in.current_layer, LAY_BOTTOM_COPPER);
                 return ChangeLayerChoice{LAY_TOP_COPPER, LayerScope::Segment};
             };
         },
         [](const cnet& n) {
             EXPECT_EQ(n.connect[0].seg[1].layer, LAY_TOP_COPPER);
             EXPECT_FALSE(n.connect[0].vtx[1].HasVia()); // both sides on one layer now
         }},
        {"via size", ID_SEL_VERTEX, 1, CUR_VTX_SELECTED, ID_VERTEX_SET_VIA_SIZE,
         [](BoardDialogs& d) {
             d.via_size = [](const ViaSize& now) {
                 EXPECT_EQ(now, (ViaSize{700000, 400000}));
                 return ViaSize{900000, 500000};
             };
         },
         [](const cnet& n) { EXPECT_EQ(n.connect[0].vtx[1].via_w, 900000); }},
        {"vertex between two layers",
         ID_SEL_VERTEX,
         1,
         CUR_VTX_SELECTED,
         ID_VERTEX_DELETE_VERTEX,
         {},
         [](const cnet& n) {
             ASSERT_EQ(n.connect[0].NumSegs(), 1);
             EXPECT_TRUE(n.connect[0].seg[0].IsRatline());
         }},
        {"vertex position", ID_SEL_VERTEX, 1, CUR_VTX_SELECTED, ID_VERTEX_SET_POSITION,
         [](BoardDialogs& d) {
             d.vertex_position = [](const QString& caption, Units, Point now) {
                 EXPECT_EQ(caption, "Vertex Position");
                 EXPECT_EQ(now, (Point{20000000, 3000000}));
                 return Point{20000000, 6000000};
             };
         },
         [](const cnet& n) { EXPECT_EQ(n.connect[0].vtx[1].y, 6000000); }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRouting();
        view->Dialogs() = BoardDialogs{};
        if (c.answers)
            c.answers(view->Dialogs());
        const std::string before = Saved();
        SelectInNet("N3", 0, c.element, c.index, c.mode);
        ASSERT_TRUE(view->RunCommand(c.command));
        c.check(Net("N3"));
        EXPECT_EQ(prompter.beeps, 0);
        ExpectUndoRedo(1, before, Saved());
        doc->ProjectModified(false, true);
    }
}

TEST_F(RoutingTest, RefusedLayerChangesAndCompletionsTellOrBeepAndChangeNothing) {
    OpenRouting();
    const std::string unrouted = Saved();
    view->State().m_activeLayer = LAY_BOTTOM_COPPER; // R1 and R2 are top pads
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
    view->RunCommand(ID_RATLINE_COMPLETE);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(Saved(), unrouted);
    view->State().m_activeLayer = LAY_TOP_COPPER;
    view->RunCommand(ID_RATLINE_COMPLETE);
    EXPECT_EQ(Net("N1").connect[0].seg[0].layer, LAY_TOP_COPPER);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    const std::string routed = Saved();
    ExpectUndoRedo(1, unrouted, routed);

    view->Dialogs().change_layer = [](const ChangeLayerInput&) {
        return ChangeLayerChoice{LAY_BOTTOM_COPPER, LayerScope::Segment};
    };
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    view->RunCommand(ID_SEGMENT_CHANGE_LAYER);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Unable to change layer for this segment"});
    EXPECT_EQ(Saved(), routed);
    // A layer the board does not have never reaches the traces.
    view->Dialogs().change_layer = [](const ChangeLayerInput&) {
        return ChangeLayerChoice{LAY_TOP_COPPER + 5, LayerScope::Net};
    };
    view->RunCommand(ID_SEGMENT_CHANGE_LAYER);
    EXPECT_EQ(prompter.beeps, 2);
    EXPECT_EQ(Saved(), routed);
}

TEST_F(RoutingTest, AStaleSelectionIsRefusedNotRead) {
    OpenRouting();
    const std::string before = Saved();
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    view->State().m_selId.i = 3; // a connection the net does not have
    for (int command : {ID_SEGMENT_UNROUTE_SEGMENT, ID_SEGMENT_DELETE_CONNECTION,
                        ID_VERTEX_DELETE_VERTEX, ID_RATLINE_ROUTE})
        view->RunCommand(command);
    EXPECT_EQ(prompter.beeps, 4);
    EXPECT_EQ(Saved(), before);
}

TEST_F(RoutingTest, StubEndCommandsAddAndRemoveTheViaAndDeleteTheLastSegment) {
    OpenRouting();
    SelectPad("R1", 1);
    PointAt(R1_2);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    view->State().m_inflectionMode = 0;
    Click({R1_2.x, 14 * MM});
    Click({15 * MM, 14 * MM});
    RightButton(); // the free end gets a via and stays selected
    ASSERT_EQ(view->CursorMode(), CUR_END_VTX_SELECTED);
    const int ic = view->SelectedId().i;
    const std::string with_via = Saved();
    view->RunCommand(ID_END_VERTEX_REMOVE_VIA);
    EXPECT_FALSE(Net("N1").connect[std::size_t(ic)].vtx.back().HasVia());
    ExpectUndoRedo(1, with_via, Saved());

    SelectInNet("N1", ic, ID_SEL_VERTEX, 2, CUR_END_VTX_SELECTED);
    const std::string two_segments = Saved();
    view->RunCommand(ID_END_VERTEX_DELETE);
    EXPECT_EQ(Net("N1").connect[std::size_t(ic)].NumSegs(), 1);
    ExpectUndoRedo(1, two_segments, Saved());
}

TEST_F(RoutingTest, DragStartsEnterTheirModesAndChangeNothingYet) {
    OpenRouting();
    const std::string before = Saved();
    struct Start {
        ConnectionElement element;
        int index;
        int mode;
        int command;
        int drag_mode;
    };
    const Start starts[] = {
        {ID_SEL_SEG, 1, CUR_SEG_SELECTED, ID_SEGMENT_ADD_VERTEX, CUR_DRAG_VTX_INSERT},
        {ID_SEL_VERTEX, 1, CUR_VTX_SELECTED, ID_VERTEX_MOVE, CUR_DRAG_VTX},
        {ID_SEL_VERTEX, 1, CUR_VTX_SELECTED, ID_VERTEX_CONNECT_TO_PIN, CUR_DRAG_CONNECT},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.command);
        SelectInNet("N3", 0, s.element, s.index, s.mode);
        PointAt({20 * MM, 4 * MM});
        ASSERT_TRUE(view->RunCommand(s.command));
        EXPECT_EQ(view->CursorMode(), s.drag_mode);
        EXPECT_EQ(Saved(), before);
        doc->BoardDisplayList().StopDragging();
        view->ClearSelection();
    }
    // Segment 0 of N3 starts on J3's pad, which a move would tear it off.
    SelectInNet("N3", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    view->RunCommand(ID_SEGMENT_MOVE);
    EXPECT_EQ(view->CursorMode(), CUR_SEG_SELECTED);
    // A vertex move needs an interior vertex, an end vertex move a stub's free end.
    SelectInNet("N3", 0, ID_SEL_VERTEX, 0, CUR_VTX_SELECTED);
    view->RunCommand(ID_VERTEX_MOVE);
    view->RunCommand(ID_END_VERTEX_MOVE);
    EXPECT_EQ(prompter.beeps, 3);
    EXPECT_EQ(Saved(), before);
}
