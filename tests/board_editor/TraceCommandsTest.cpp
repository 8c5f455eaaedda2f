// The trace commands on the view: each edit is one undo step that restores the saved file
// byte for byte, and redo brings the edit back; refusals change nothing on the board. The
// questions before deleting a tee or a locked connection, and the dialogs answered as a user
// answers them.

#include "RoutingFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/TraceCommands.h"
#include "board_editor/dialogs/ChangeLayerDlg.h"
#include "board_editor/dialogs/EditNetDlg.h"
#include "board_editor/dialogs/SegmentWidthDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <set>

namespace {

// Drives the trace commands through the view as a menu would: select an element, run the command,
// then look at the net, the beeps and messages, and the saved project. Dialogs are answered in one
// of two ways, by a callback placed in the view's BoardDialogs or by pressing a button in the real
// dialog through AnswerDialog. An edit is judged by comparing the saved text before and after it
// while ExpectUndoRedo steps back and forth. A refused command is judged by that text staying the
// same. Board sizes are in nanometres, and this constant converts from mils.
constexpr Length MIL_NM = 25400;

/// One command on net N3 of the routing board: J3.1 - segment 0 on top - a via at vertex 1 -
/// segment 1 on the bottom - J4.1.
struct CommandCase {
    // Goes into the failure trace, since the cases share one test body.
    const char* name;
    ConnectionElement element;
    // A segment index or a vertex index, depending on `element`. Vertex 1 is the via between
    // segments 0 and 1.
    int index;
    int mode;
    int command;
    // Installs the dialog callbacks the command will need; left empty for a command that is run
    // without an answer.
    std::function<void(BoardDialogs&)> answers;
    // Looks at the net after the command and before it is undone.
    std::function<void(const cnet&)> check;
};

// Builds the answer of the width dialog with set_net_default off; a case that wants the net's
// defaults changed too sets it afterwards.
SegmentWidthChoice Widths(WidthModify modify, Length trace, Length pad, Length hole,
                          WidthScope scope) {
    return {modify, trace, pad, hole, false, scope};
}

/// Presses `button` in the next dialog of type T that the command opens, after `fill` has
/// set its fields as a user would.
template <class T>
void AnswerDialog(QDialogButtonBox::StandardButton button, std::function<void(T*)> fill = {}) {
    // Has to be set up before the command runs, because a modal dialog keeps the command from
    // returning until it is closed. The lambda therefore outlives this call and holds copies of
    // `button` and `fill`, not references.
    WhenModal<T>([button, fill](T* dialog) {
        if (fill)
            fill(dialog);
        // The `template` keyword is needed because the type of `dialog` depends on T. The dialog
        // must have a button box containing `button`, as neither lookup is checked for null.
        dialog->template findChild<QDialogButtonBox*>()->button(button)->click();
    });
}

} // namespace

// Each case opens the board anew, so the cases do not depend on their order. N3 is used because it
// has a segment on either copper layer and a via between them.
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
             // With both segments unrouted the via vertex goes as well, leaving one ratline from
             // J3.1 to J4.1.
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
             // Deleting the connection leaves the net with one all the same: a new, single-segment
             // one in place of the two-segment trace.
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
                 // 254000 nm is 10 mil, the present width of the selected segment, which the
                 // command hands to the dialog.
                 EXPECT_EQ(in.trace_w, 254000);
                 // The answer carries via sizes too, 30 and 15 mil, and TraceOnly must leave them
                 // unused: the via stays 700000/400000. The Trace scope widens segment 1 as well,
                 // though segment 0 is the one selected.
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
                 // Asks for new net defaults as well. ViasOnly limits these too: def_via_w becomes
                 // 762000 (30 mil), while def_w keeps its 0 although the answer holds a trace
                 // width of 20 mil.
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
                 // Segment 1 lies on the bottom and is moved to the top, the layer of segment 0,
                 // so nothing is left for the via at vertex 1 to join.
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
                 // The extra parentheses keep the macro from splitting its arguments at the comma
                 // inside the braces.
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
             // The two neighbours lie on different layers and cannot merge into one trace segment,
             // so a single ratline replaces both.
             ASSERT_EQ(n.connect[0].NumSegs(), 1);
             EXPECT_TRUE(n.connect[0].seg[0].IsRatline());
         }},
        {"vertex position", ID_SEL_VERTEX, 1, CUR_VTX_SELECTED, ID_VERTEX_SET_POSITION,
         [](BoardDialogs& d) {
             d.vertex_position = [](const QString& caption, Units, Point now) {
                 EXPECT_EQ(caption, "Vertex Position");
                 // The dialog is offered the via's present place, 20,3 in millimetres; the answer
                 // moves it up by 3 mm.
                 EXPECT_EQ(now, (Point{20000000, 3000000}));
                 return Point{20000000, 6000000};
             };
         },
         [](const cnet& n) { EXPECT_EQ(n.connect[0].vtx[1].y, 6000000); }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRouting();
        // Drops the callbacks of the case before, so that a dialog cannot be answered with a
        // leftover.
        view->Dialogs() = BoardDialogs{};
        // Calling an empty std::function would throw.
        if (c.answers)
            c.answers(view->Dialogs());
        // Taken before the command, as the text one undo has to bring back.
        const std::string before = Saved();
        SelectInNet("N3", 0, c.element, c.index, c.mode);
        ASSERT_TRUE(view->RunCommand(c.command));
        c.check(Net("N3"));
        // Opening a board does not reset this count, so a beep in one case would fail the later
        // ones as well.
        EXPECT_EQ(prompter.beeps, 0);
        // The argument is evaluated before the call, so the edited board is saved before
        // ExpectUndoRedo starts undoing.
        ExpectUndoRedo(1, before, Saved());
        doc->ProjectModified(false, true);
    }
}

TEST_F(RoutingTest, RefusedLayerChangesAndCompletionsTellOrBeepAndChangeNothing) {
    OpenRouting();
    const std::string unrouted = Saved();
    // A surface pad can be reached on its own layer only, so completing the ratline on the bottom
    // is refused with a beep and no message.
    view->State().m_activeLayer = LAY_BOTTOM_COPPER; // R1 and R2 are top pads
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
    view->RunCommand(ID_RATLINE_COMPLETE);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(Saved(), unrouted);
    view->State().m_activeLayer = LAY_TOP_COPPER;
    // Runs without selecting again: the refusal left the ratline selected, and changing the active
    // layer is enough for the command to succeed.
    view->RunCommand(ID_RATLINE_COMPLETE);
    EXPECT_EQ(Net("N1").connect[0].seg[0].layer, LAY_TOP_COPPER);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    const std::string routed = Saved();
    ExpectUndoRedo(1, unrouted, routed);

    view->Dialogs().change_layer = [](const ChangeLayerInput&) {
        return ChangeLayerChoice{LAY_BOTTOM_COPPER, LayerScope::Segment};
    };
    // The same element as before, but it is a routed segment now and needs the segment mode.
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    view->RunCommand(ID_SEGMENT_CHANGE_LAYER);
    // This refusal gives a message and no beep, so the count further down goes from 1 to 2 through
    // the unknown layer alone.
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
    // The net and mode stay valid and just the connection index is out of range, as when the board
    // changes under a selection.
    view->State().m_selId.i = 3; // a connection the net does not have
    for (int command : {ID_SEGMENT_UNROUTE_SEGMENT, ID_SEGMENT_DELETE_CONNECTION,
                        ID_VERTEX_DELETE_VERTEX, ID_RATLINE_ROUTE})
        view->RunCommand(command);
    // One beep for each of the four commands, including those meant for a vertex or a ratline
    // rather than the selected segment.
    EXPECT_EQ(prompter.beeps, 4);
    EXPECT_EQ(Saved(), before);
}

TEST_F(RoutingTest, StubEndCommandsAddAndRemoveTheViaAndDeleteTheLastSegment) {
    OpenRouting();
    // Pad index 1 is pin 2, whose position is R1_2. The pointer is put there as well, so that the
    // stub starts from the pad.
    SelectPad("R1", 1);
    PointAt(R1_2);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    view->State().m_inflectionMode = 0;
    // Goes 4 mm straight up, then 4.2 mm across, giving a stub of two segments with vertices 0 to
    // 2.
    Click({R1_2.x, 14 * MM});
    Click({15 * MM, 14 * MM});
    RightButton(); // the free end gets a via and stays selected
    ASSERT_EQ(view->CursorMode(), CUR_END_VTX_SELECTED);
    // The stub is a connection of its own in N1. Its index is read from the selection here because
    // ExpectUndoRedo clears that later.
    const int ic = view->SelectedId().i;
    // Taken once the stub is finished, so the single undo below covers the via's removal and not
    // the routing.
    const std::string with_via = Saved();
    view->RunCommand(ID_END_VERTEX_REMOVE_VIA);
    EXPECT_FALSE(Net("N1").connect[std::size_t(ic)].vtx.back().HasVia());
    ExpectUndoRedo(1, with_via, Saved());

    // Selects the free end again after the undo check. Vertex 2 is the last, and deleting it takes
    // the second segment along.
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
    // Nothing is placed in these cases. The saved text must stay equal while the drag is still
    // going on, not just after it has been stopped.
    for (const Start& s : starts) {
        SCOPED_TRACE(s.command);
        SelectInNet("N3", 0, s.element, s.index, s.mode);
        PointAt({20 * MM, 4 * MM});
        ASSERT_TRUE(view->RunCommand(s.command));
        EXPECT_EQ(view->CursorMode(), s.drag_mode);
        EXPECT_EQ(Saved(), before);
        // Ends the drag by hand, since no click or right button does it here, so that the next
        // case starts from an idle view.
        doc->BoardDisplayList().StopDragging();
        view->ClearSelection();
    }
    // Segment 0 of N3 starts on J3's pad, which a move would tear it off.
    SelectInNet("N3", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    // Refused with the first of the three beeps counted below, and the segment stays selected.
    view->RunCommand(ID_SEGMENT_MOVE);
    EXPECT_EQ(view->CursorMode(), CUR_SEG_SELECTED);
    // A vertex move needs an interior vertex, an end vertex move a stub's free end.
    SelectInNet("N3", 0, ID_SEL_VERTEX, 0, CUR_VTX_SELECTED);
    // Vertex 0 sits on the pad of J3.1, so it is neither an interior vertex nor a free end, and
    // both move commands beep.
    view->RunCommand(ID_VERTEX_MOVE);
    view->RunCommand(ID_END_VERTEX_MOVE);
    EXPECT_EQ(prompter.beeps, 3);
    EXPECT_EQ(Saved(), before);
}

// The ratline's middle is at x = (10 + 30) / 2 = 20 mm. One nanometre before it the start pin is
// nearer, 9999999 against 10000001, and routing begins at J1.1 with direction 0. On the middle
// itself the tie goes to the end vertex, J2.1 with direction 1.
TEST_F(RoutingTest, RoutingFromExactlyHalfwayStartsAtTheRatlinesEndVertex) {
    OpenRouting();
    struct Case {
        Length x;
        int direction;
        Point from;
    };
    // N2's ratline runs from J1.1 at 10,18 to J2.1 at 30,18.
    const Case cases[] = {
        {20 * MM - 1, 0, J1_1},
        {20 * MM, 1, J2_1},
        {20 * MM + 1, 1, J2_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SelectInNet("N2", 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
        PointAt({c.x, 18 * MM});
        ASSERT_TRUE(view->RunCommand(ID_RATLINE_ROUTE));
        EXPECT_EQ(view->CursorMode(), CUR_DRAG_RAT);
        EXPECT_EQ(view->State().m_routeDir, c.direction);
        EXPECT_EQ(view->State().m_snapRefPoint, c.from);
        // Leaves the routing mode before a corner is placed, so the next case finds the ratline to
        // select again.
        RightButton();
    }
}

TEST_F(RoutingTest, DeletingATeeVertexAsksFirstAndCancelLeavesTheBoardAndTheUndoList) {
    OpenRouting();
    // Grabbed 2 mm from J1.1 and 18 mm from J2.1, so the route starts at J1.1. The next click
    // makes the corner at 20,14, which becomes vertex 1, and the one on J2.1 ends the trace.
    StartRouting("N2", {12 * MM, 18 * MM});
    Click({20 * MM, 14 * MM});
    Click(J2_1);
    SelectPad("J1", 0);
    PointAt(J1_1);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    Click({20 * MM, 14 * MM}); // the stub ends on the corner: a branch on a tee
    const int tee = Net("N2").connect[0].vtx[1].tee_ID;
    // A tee_ID of 0 means no tee. Without this check the test could go on with an ordinary vertex,
    // and no question would be due.
    ASSERT_NE(tee, 0);
    prompter.messages.clear();
    const std::string with_tee = Saved();
    // The routing above has left records of its own, so cancelling is checked against this count
    // and not against zero.
    const int undo_records = doc->UndoList().ItemCount();

    prompter.Script({PromptAnswer::Cancel});
    SelectInNet("N2", 0, ID_SEL_VERTEX, 1, CUR_VTX_SELECTED);
    view->RunCommand(ID_VERTEX_DELETE_VERTEX);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"You are deleting a tee-vertex\nContinue ?"});
    EXPECT_EQ(Saved(), with_tee);
    EXPECT_EQ(doc->UndoList().ItemCount(), undo_records);

    prompter.Script({PromptAnswer::Ok});
    // The cancelled command left the vertex selected, so the same command can be repeated at once.
    view->RunCommand(ID_VERTEX_DELETE_VERTEX);
    EXPECT_EQ(prompter.messages.size(), 2u);
    // The tee must be gone from the trace and from the branch that ended on it; an id left on
    // either side would refer to a tee that no longer exists.
    for (const cconnect& c : Net("N2").connect)
        for (const cvertex& v : c.vtx)
            EXPECT_NE(v.tee_ID, tee);
    ExpectUndoRedo(1, with_tee, Saved());
}

TEST_F(RoutingTest, DeletingALockedConnectionAsksFirstAndNoKeepsIt) {
    OpenRouting();
    SelectInNet("N3", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    view->RunCommand(ID_RATLINE_LOCK_CONNECTION);
    const std::string locked = Saved();
    // Locking is an undo step itself. Answering No must add none to it.
    const int undo_records = doc->UndoList().ItemCount();

    prompter.Script({PromptAnswer::No});
    view->RunCommand(ID_SEGMENT_DELETE_CONNECTION);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"You are trying to delete a locked "
                                                          "connection.\nAre you sure ? "});
    EXPECT_EQ(Saved(), locked);
    EXPECT_EQ(doc->UndoList().ItemCount(), undo_records);

    prompter.Script({PromptAnswer::Yes});
    view->RunCommand(ID_SEGMENT_DELETE_CONNECTION);
    // The new connection is a plain ratline and does not take over the lock of the deleted one.
    ASSERT_EQ(Net("N3").NumCons(), 1); // the ratline tree joins the pins again
    EXPECT_TRUE(Net("N3").connect[0].seg[0].IsRatline());
    EXPECT_FALSE(Net("N3").connect[0].locked);
    ExpectUndoRedo(1, locked, Saved());
}

TEST_F(RoutingTest, SetWidthCancelledInItsDialogChangesNoTraceYetMarksTheProjectModified) {
    OpenRouting();
    const std::string before = Saved();
    for (int command : {ID_SEGMENT_SET_WIDTH, ID_CONNECT_SET_WIDTH, ID_NET_SET_WIDTH}) {
        SCOPED_TRACE(command);
        // Clears the modified flag, so that finding it set afterwards is due to this command.
        doc->ProjectModified(false, true);
        SelectInNet("N3", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
        AnswerDialog<DlgSetSegmentWidth>(QDialogButtonBox::Cancel);
        // The command counts as handled even though its dialog is cancelled. The project is then
        // marked modified while no undo record is made and the saved text stays the same.
        ASSERT_TRUE(view->RunCommand(command));
        EXPECT_TRUE(doc->IsProjectModified());
        EXPECT_EQ(doc->UndoList().ItemCount(), 0);
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(RoutingTest, EditNetEmptiesTheUndoAndTheRedoList) {
    OpenRouting();
    SelectInNet("N3", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    // Two steps, one of which is undone, leave something in both lists. With either list empty at
    // the start, the checks for zero at the end would prove nothing.
    view->RunCommand(ID_RATLINE_LOCK_CONNECTION);
    view->RunCommand(ID_RATLINE_UNLOCK_CONNECTION);
    doc->OnEditUndo();
    ASSERT_GT(doc->UndoList().ItemCount(), 0);
    ASSERT_GT(doc->RedoList().ItemCount(), 0);
    std::vector<bool> undo_states;
    QObject::connect(doc.get(), &CCorvaneDoc::undoStateChanged, [&](bool can_undo, bool can_redo) {
        // Stores two entries per signal, undo first and redo second, so the last two are the final
        // state the user interface was told.
        undo_states.push_back(can_undo);
        undo_states.push_back(can_redo);
    });

    SelectInNet("N3", 0, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
    AnswerDialog<CDlgEditNet>(QDialogButtonBox::Ok, [](CDlgEditNet* dialog) {
        QLineEdit* width = dialog->findChild<QComboBox*>("traceWidth")->lineEdit();
        // Selects the old width so that the typed digits replace it instead of being added to it.
        width->selectAll();
        QTest::keyClicks(width, "20");
    });
    ASSERT_TRUE(view->RunCommand(ID_NET_EDIT_NET));
    // The typed 20 is taken as mils: 20 * 25400 = 508000 nm.
    EXPECT_EQ(Net("N3").def_w, 20 * MIL_NM);
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
    EXPECT_EQ(doc->RedoList().ItemCount(), 0);
    ASSERT_GE(undo_states.size(), 2u);
    // Looks at the last signal only, as there may be several on the way; it must report that
    // neither undo nor redo is possible.
    EXPECT_EQ(std::vector<bool>(undo_states.end() - 2, undo_states.end()),
              (std::vector<bool>{false, false}));
    EXPECT_TRUE(doc->IsProjectModified());
}

TEST_F(RoutingTest, ChangeLayerOfATraceOrANetMovesItsRoutedSegmentsInOneUndoStep) {
    using Layers = std::vector<std::vector<int>>;
    // Gives one list of segment layers per connection, in order, so a whole net can be compared at
    // once and a failure shows which segment differs.
    const auto layers = [this] {
        Layers all;
        for (const cconnect& c : Net("VCC").connect) {
            all.emplace_back();
            for (const cseg& seg : c.seg)
                all.back().push_back(seg.layer);
        }
        return all;
    };
    constexpr int T = LAY_TOP_COPPER, B = LAY_BOTTOM_COPPER;
    struct Case {
        const char* name;
        int command;
        int connection;
        Layers after;
        std::vector<std::string> messages;
    };
    // VCC on the small routed board: J1.1 to U1.8 and U1.8 to R1.1 on top, U1.8 to U1.4 on
    // the bottom; R1's pads are on top only.
    const Case cases[] = {
        {"one trace", ID_CONNECT_CHANGE_LAYER, 0, {{B, B}, {T, T}, {B, B, B}}, {}},
        {"the whole net, but for the segment on the surface pad",
         ID_NET_CHANGE_LAYER,
         2,
         {{B, B}, {B, T}, {B, B, B}},
         {"Unable to change layer for all segments"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the board again also empties the messages, so those compared below come from
        // this case.
        Open(CORVANE_TEST_DATA "/board_editor/edit_board.cvp");
        ASSERT_EQ(layers(), (Layers{{T, T}, {T, T}, {B, B, B}}));
        const std::string before = Saved();
        SelectInNet("VCC", c.connection, ID_SEL_SEG, 0, CUR_SEG_SELECTED);
        AnswerDialog<CDlgChangeLayer>(QDialogButtonBox::Ok, [](CDlgChangeLayer* dialog) {
            auto* layer = dialog->findChild<QComboBox*>();
            // Finds the entry by the layer number stored as its data, so the test does not depend
            // on the order or wording of the list.
            layer->setCurrentIndex(layer->findData(LAY_BOTTOM_COPPER));
        });
        ASSERT_TRUE(view->RunCommand(c.command));
        EXPECT_EQ(layers(), c.after);
        EXPECT_EQ(prompter.messages, c.messages);
        ExpectUndoRedo(1, before, Saved());
    }
}

TEST_F(RoutingTest, OptimizeNetRedrawsTheRatlinesShortestWithoutAnUndoStep) {
    OpenRouting();
    // R3.1 joined to R2.1 by a ratline of its own: N1 is R1-R2 (18.4 mm) and R2-R3 (18.0 mm),
    // where R1-R3 (17.2 mm) and R2-R3 are shorter.
    SelectPad("R3", 0);
    view->RunCommand(ID_PAD_CONNECT_TO_PIN);
    Click(R2_1);
    using Pair = std::pair<std::string, std::string>;
    // Reduces the net to pairs of part names, smaller name first, so the direction and order of
    // the connections do not matter. It needs connections that end on a pin, since `end_pin` is
    // read without a check.
    const auto joined = [this] {
        const cnet& net = Net("N1");
        std::set<Pair> pairs;
        for (const cconnect& c : net.connect) {
            std::string a = net.pin[std::size_t(c.start_pin)].ref_des;
            std::string b = net.pin[std::size_t(*c.end_pin)].ref_des;
            pairs.insert(a < b ? Pair{a, b} : Pair{b, a});
        }
        return pairs;
    };
    ASSERT_EQ(joined(), (std::set<Pair>{{"R1", "R2"}, {"R2", "R3"}}));
    // Resets the modified flag after the setup, so that the check at the end sees the optimizing
    // alone.
    doc->ProjectModified(false, true);

    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
    ASSERT_TRUE(view->RunCommand(ID_RATLINE_OPTIMIZE_NET));
    // The total falls from 18.4 + 18.0 = 36.4 mm to 17.2 + 18.0 = 35.2 mm by replacing R1-R2 with
    // R1-R3.
    EXPECT_EQ(joined(), (std::set<Pair>{{"R1", "R3"}, {"R2", "R3"}}));
    EXPECT_TRUE(doc->IsProjectModified());
    // The project counts as modified although there is nothing to undo.
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
}
