// The table of what each function key runs in each cursor mode, the keys' own small
// commands, and the facts of the selection that decide which keys are offered.

#include "board_editor/FunctionKeyCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/CursorModes.h"
#include "board_editor/SelectionFacts.h"
#include "model/drc/DRErrorList.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// --- The keys' own commands ------------------------------------------------------------------

/// Every net's ratlines afresh, as one undo event.
void OptimizeAllNets(CCorvaneView& view) {
    // The event is committed before the ratlines change, so that it records them as they were.
    // Pushed after the next line, it would record the new ratlines and undo would bring nothing
    // back.
    BoardUndo(view.Doc()).PushAllNetsUndo().Commit();
    // The arguments are constants, so the project's ratline options, which ReoptimizeNet and
    // ReoptimizePart in DragSteps.cpp read, play no part in this command.
    view.Doc().NetList().OptimizeAllNets(false, 0, true);
    FinishEdit(view);
}

// Calls the document directly and not a command id, so its row in the table is built with Own and
// CCorvaneView::RunCommand is not involved.
void EditPartProperties(CCorvaneView& view) {
    view.Doc().OnPartProperties();
}

/// The selected solder-mask side takes `style` at once; the keys follow the new style.
template <SideStyle style> void SetMaskSideStyle(CCorvaneView& view) {
    // The selection id carries two indices here: `i` picks the cutout in the document's list and
    // `ii` the side within it. Both are checked before use, and a stale or negative index makes
    // the key do nothing.
    BoardViewState& s = view.State();
    std::vector<CPolyLine>& cutouts = view.Doc().SolderMaskCutouts();
    if (s.m_selId.i < 0 || s.m_selId.i >= int(cutouts.size()))
        return;
    CPolyLine& poly = cutouts[std::size_t(s.m_selId.i)];
    // Sides are numbered like corners, so the corner count is the bound: in a cutout of 4 corners,
    // sides 0 to 3 are accepted and 4 is refused.
    if (s.m_selId.ii < 0 || s.m_selId.ii >= poly.CountCorners())
        return;
    // The highlight is taken down before the side changes shape and is drawn again further down
    // from the new style.
    if (CDisplayList* dlist = view.DisplayList())
        dlist->CancelHighlight();
    // The style is kept twice, in the view's state and in the polygon itself, and both are written
    // before the keys are assigned again, so that the assignment can see the new style.
    s.m_polyStyle = int(style);
    poly.SetSideStyle(s.m_selId.ii, style);
    // The mode stays the same but its keys may not: the rule for F4 (Add Corner) holds only for a
    // straight side, so turning the side into an arc takes that key away and turning it back
    // returns it.
    view.AssignFunctionKeys(CUR_SMCUTOUT_SIDE_SELECTED);
    poly.HighlightSideLine(s.m_selId.ii);
    FinishEdit(view);
}

/// The side being placed takes `style`; the rubber band shows it at once.
template <int style> void SetPlacingSideStyle(CCorvaneView& view) {
    // Unlike SetMaskSideStyle, this changes no polygon: the side does not exist yet, so the style
    // goes into the view's state and into the drag line only. The state is written even when there
    // is no display list.
    BoardViewState& s = view.State();
    s.m_polyStyle = style;
    if (CDisplayList* dlist = view.DisplayList()) {
        dlist->SetDragLineStyle(style);
        // The drag is repeated at the last known cursor point, because a key press brings no mouse
        // move that would redraw the band in its new shape.
        dlist->Drag(int(s.m_lastCursorPoint.x), int(s.m_lastCursorPoint.y));
    }
    view.UpdateDragImage();
}

/// The dragged image turns `quarters` quarter turns clockwise.
template <int quarters> void RotateDrag(CCorvaneView& view) {
    // Only clockwise quarter turns exist here, so a counter-clockwise turn is made of three of
    // them: RotateDrag<3> turns 3 x 90 = 270 degrees clockwise, which ends where 90 degrees
    // counter-clockwise would.
    if (CDisplayList* dlist = view.DisplayList())
        for (int k = 0; k < quarters; ++k)
            dlist->RotateDrag90();
    view.UpdateDragImage();
}

// Serves the Change Side key of a dragged part. It acts on the dragged image in the display list;
// the part itself is not touched here.
void FlipDrag(CCorvaneView& view) {
    if (CDisplayList* dlist = view.DisplayList())
        dlist->FlipDragSide();
    view.UpdateDragImage();
}

/// The ratline being routed is routed whole on the active layer; a refused route stays in
/// progress.
void CompleteRoute(CCorvaneView& view) {
    // The net and the two indices are copied out of the state first, because ClearSelection runs
    // before the method ends and the steps in between need the same connection and segment.
    BoardViewState& s = view.State();
    cnet* net = s.m_selNet;
    const int ic = s.m_selId.i;
    const int is = s.m_selId.ii;
    // The order of the tests matters: `ic` must be known to lie in range before connect[ic] is
    // read for its segment count. A net with 3 connections accepts 0 to 2.
    if (!net || ic < 0 || ic >= net->NumCons() || is < 0 ||
        is >= net->connect[std::size_t(ic)].NumSegs()) {
        // Returning here, as in the refusal below, skips ClearSelection, so the drag mode stays on
        // and the user can go on routing.
        view.Beep();
        return;
    }
    CNetList& nets = view.Doc().NetList();
    const WidthDefaults widths = view.GetWidthDefaults();
    // A segment that would end on a surface pad of another layer is refused, recording nothing.
    if (!CNetList::SegmentEndsAllowLayer(net->connect[std::size_t(ic)], is, s.m_activeLayer)) {
        view.Beep();
        return;
    }
    // Records the net while the segment is still a ratline; RouteSegment changes the net right
    // after.
    BoardUndo(view.Doc()).PushNetUndo(*net).Commit();
    nets.RouteSegment(*net, ic, is, s.m_activeLayer, widths.trace_w);
    // The drag of the ratline is ended on the net before the selection is cleared and the view
    // leaves the drag mode. FinishEdit comes last, when no drag is in progress any more.
    nets.AbortRouteRatline(*net, ic, is);
    view.ClearSelection();
    FinishEdit(view);
}

/// The selected design-rule error goes from the document's list.
void DeleteDrcError(CCorvaneView& view) {
    // The pointer is copied before ClearSelection, so the removal below does not depend on what
    // clearing does to the selection's fields.
    DRError* error = view.State().m_selError;
    view.ClearSelection();
    // With no error selected nothing is removed, yet the selection is still cleared and the view
    // redrawn.
    if (error)
        view.Doc().DrcErrors().Remove(error);
    // The error has left the list, so the state must not keep pointing at it. This has to follow
    // the removal, not just the clearing of the selection.
    view.State().m_selError = nullptr;
    view.InvalidateView();
}

/// Delete on an area side: the cutout it belongs to, or the whole area.
void DeleteAreaSide(CCorvaneView& view) {
    // The contour is looked up when the key is pressed, so one row serves both cases. On a
    // cutout's side only that cutout goes; on the outer contour the whole area does. With an area
    // corner selected, by contrast, the Delete key removes just the corner.
    const SelectionFacts facts = ReadSelectionFacts(view);
    view.RunCommand(facts.on_outer_contour ? ID_AREA_EDGE_DELETE_AREA : ID_AREA_EDGE_DELETE_CUTOUT);
}

// --- The table ----------------------------------------------------------------------------------

struct KeyRow {
    // Mode and code together are the key of a row. FindKeyCommand takes the first row that
    // matches, so a second row with the same pair would never run.
    int mode;
    int code;
    // Cmd and Own each fill one half of this: either the id is set and `run` is null, or `run` is
    // set and the id is 0.
    KeyCommand command;
};

// The null `run` is what makes RunKeyCommand pass the id on to the view.
constexpr KeyRow Cmd(int mode, int code, int command_id) {
    return {mode, code, {command_id, nullptr}};
}
// The id of 0 is never run, because RunKeyCommand looks at `run` first.
constexpr KeyRow Own(int mode, int code, void (*run)(CCorvaneView&)) {
    return {mode, code, {0, run}};
}

// The Delete key shares its value with FK_NONE, the code that stands for no function. A caller
// must therefore not pass the code of a blank function key to RunKeyCommand: in mode 5 it would
// find the row of ID_PART_DELETE and delete the part.
constexpr int DEL = FK_DELETE_KEY;

// The table is built on the first call and kept until the program ends, so the reference stays
// valid. It is a vector filled by a lambda because some rows are added in loops over several
// modes.
const std::vector<KeyRow>& KeyRows() {
    static const std::vector<KeyRow> rows = [] {
        // A row here says what a key does, not whether it is offered; that is decided by the rules
        // in FunctionKeys.cpp. A code offered there without a row for its mode here would show a
        // label and do nothing.
        std::vector<KeyRow> r{
            Cmd(CUR_NONE_SELECTED, FK_ADD_AREA, ID_ADD_COPPER_AREA),
            Cmd(CUR_NONE_SELECTED, FK_ADD_TEXT, ID_NONE_ADD_TEXT),
            Cmd(CUR_NONE_SELECTED, FK_ADD_PART, ID_NONE_ADD_PART),
            Own(CUR_NONE_SELECTED, FK_REDO_RATLINES, &OptimizeAllNets),

            Cmd(CUR_SMCUTOUT_CORNER_SELECTED, FK_SET_POSITION, ID_SM_CORNER_SET_POSITION),
            Cmd(CUR_SMCUTOUT_CORNER_SELECTED, FK_MOVE_CORNER, ID_SM_CORNER_MOVE),
            Cmd(CUR_SMCUTOUT_CORNER_SELECTED, FK_DELETE_CORNER, ID_SM_CORNER_DELETE_CORNER),
            Cmd(CUR_SMCUTOUT_CORNER_SELECTED, FK_DELETE_CUTOUT, ID_SM_CORNER_DELETE_CUTOUT),
            Cmd(CUR_SMCUTOUT_CORNER_SELECTED, DEL, ID_SM_CORNER_DELETE_CUTOUT),

            Own(CUR_SMCUTOUT_SIDE_SELECTED, FK_POLY_STRAIGHT,
                &SetMaskSideStyle<SideStyle::STRAIGHT>),
            Own(CUR_SMCUTOUT_SIDE_SELECTED, FK_POLY_ARC_CW, &SetMaskSideStyle<SideStyle::ARC_CW>),
            Own(CUR_SMCUTOUT_SIDE_SELECTED, FK_POLY_ARC_CCW, &SetMaskSideStyle<SideStyle::ARC_CCW>),
            Cmd(CUR_SMCUTOUT_SIDE_SELECTED, FK_ADD_CORNER, ID_SM_SIDE_INSERT_CORNER),
            Cmd(CUR_SMCUTOUT_SIDE_SELECTED, FK_DELETE_CUTOUT, ID_SM_SIDE_DELETE_CUTOUT),
            Cmd(CUR_SMCUTOUT_SIDE_SELECTED, DEL, ID_SM_SIDE_DELETE_CUTOUT),

            Cmd(CUR_BOARD_CORNER_SELECTED, FK_SET_POSITION, ID_BOARD_CORNER_SET_POSITION),
            Cmd(CUR_BOARD_CORNER_SELECTED, FK_MOVE_CORNER, ID_BOARD_CORNER_MOVE),
            Cmd(CUR_BOARD_CORNER_SELECTED, FK_DELETE_CORNER, ID_BOARD_CORNER_DELETE_CORNER),
            Cmd(CUR_BOARD_CORNER_SELECTED, FK_DELETE_OUTLINE, ID_BOARD_CORNER_DELETE_OUTLINE),
            Cmd(CUR_BOARD_CORNER_SELECTED, DEL, ID_BOARD_CORNER_DELETE_OUTLINE),

            Cmd(CUR_BOARD_SIDE_SELECTED, FK_POLY_STRAIGHT, ID_BOARD_SIDE_CONVERT_TO_STRAIGHT),
            Cmd(CUR_BOARD_SIDE_SELECTED, FK_POLY_ARC_CW, ID_BOARD_SIDE_CONVERT_TO_ARCCW),
            Cmd(CUR_BOARD_SIDE_SELECTED, FK_POLY_ARC_CCW, ID_BOARD_SIDE_CONVERT_TO_ARCCCW),
            Cmd(CUR_BOARD_SIDE_SELECTED, FK_ADD_CORNER, ID_BOARD_SIDE_INSERT_CORNER),
            Cmd(CUR_BOARD_SIDE_SELECTED, FK_DELETE_OUTLINE, ID_BOARD_SIDE_DELETE_OUTLINE),
            Cmd(CUR_BOARD_SIDE_SELECTED, DEL, ID_BOARD_SIDE_DELETE_OUTLINE),

            Own(CUR_PART_SELECTED, FK_EDIT_PART, &EditPartProperties),
            Cmd(CUR_PART_SELECTED, FK_EDIT_FOOTPRINT, ID_PART_EDIT_FOOTPRINT),
            Cmd(CUR_PART_SELECTED, FK_GLUE_PART, ID_PART_GLUE),
            Cmd(CUR_PART_SELECTED, FK_UNGLUE_PART, ID_PART_UNGLUE),
            Cmd(CUR_PART_SELECTED, FK_MOVE_PART, ID_PART_MOVE),
            Cmd(CUR_PART_SELECTED, FK_DELETE_PART, ID_PART_DELETE),
            Cmd(CUR_PART_SELECTED, DEL, ID_PART_DELETE),
            Cmd(CUR_PART_SELECTED, FK_REDO_RATLINES, ID_PART_OPTIMIZE_RATLINES),

            Cmd(CUR_REF_SELECTED, FK_SET_PARAMS, ID_REF_TEXT_EDIT_PROPERTIES),
            Cmd(CUR_REF_SELECTED, FK_ROTATE_REF, ID_REF_TEXT_ROTATE_CW),
            Cmd(CUR_REF_SELECTED, FK_ROTATE_REF_CCW, ID_REF_TEXT_ROTATE_CCW),
            Cmd(CUR_REF_SELECTED, FK_MOVE_REF, ID_REF_TEXT_MOVE),

            Cmd(CUR_VALUE_SELECTED, FK_SET_PARAMS, ID_VALUE_EDIT_PROPERTIES),
            Cmd(CUR_VALUE_SELECTED, FK_ROTATE_VALUE, ID_VALUE_ROTATE_CW),
            Cmd(CUR_VALUE_SELECTED, FK_ROTATE_VALUE_CCW, ID_VALUE_ROTATE_CCW),
            Cmd(CUR_VALUE_SELECTED, FK_MOVE_VALUE, ID_VALUE_MOVE),

            Cmd(CUR_PAD_SELECTED, FK_ATTACH_NET, ID_PAD_ATTACH_TO_NET),
            Cmd(CUR_PAD_SELECTED, FK_DETACH_NET, ID_PAD_DETACH_FROM_NET),
            Cmd(CUR_PAD_SELECTED, FK_START_STUB, ID_PAD_START_STUB_TRACE),
            Cmd(CUR_PAD_SELECTED, FK_ADD_CONNECT, ID_PAD_CONNECT_TO_PIN),
            Cmd(CUR_PAD_SELECTED, FK_REDO_RATLINES, ID_PAD_OPTIMIZE_RATLINES),

            Cmd(CUR_SEG_SELECTED, FK_SET_WIDTH, ID_SEGMENT_SET_WIDTH),
            Cmd(CUR_SEG_SELECTED, FK_CHANGE_LAYER, ID_SEGMENT_CHANGE_LAYER),
            Cmd(CUR_SEG_SELECTED, FK_ADD_VERTEX, ID_SEGMENT_ADD_VERTEX),
            Cmd(CUR_SEG_SELECTED, FK_MOVE_SEGMENT, ID_SEGMENT_MOVE),
            Cmd(CUR_SEG_SELECTED, FK_UNROUTE, ID_SEGMENT_UNROUTE_SEGMENT),
            Cmd(CUR_SEG_SELECTED, FK_DELETE_SEGMENT, ID_SEGMENT_DELETE_SEGMENT),
            Cmd(CUR_SEG_SELECTED, FK_UNROUTE_TRACE, ID_SEGMENT_UNROUTE_TRACE),

            Cmd(CUR_RAT_SELECTED, FK_SET_WIDTH, ID_RATLINE_SET_WIDTH),
            Cmd(CUR_RAT_SELECTED, FK_LOCK_CONNECT, ID_RATLINE_LOCK_CONNECTION),
            Cmd(CUR_RAT_SELECTED, FK_UNLOCK_CONNECT, ID_RATLINE_UNLOCK_CONNECTION),
            Cmd(CUR_RAT_SELECTED, FK_ROUTE, ID_RATLINE_ROUTE),
            Cmd(CUR_RAT_SELECTED, FK_CHANGE_PIN, ID_RATLINE_CHANGE_PIN),
            Cmd(CUR_RAT_SELECTED, FK_UNROUTE_TRACE, ID_SEGMENT_UNROUTE_TRACE),
            Cmd(CUR_RAT_SELECTED, FK_DELETE_SEGMENT, ID_SEGMENT_DELETE_SEGMENT),

            Cmd(CUR_VTX_SELECTED, FK_SET_POSITION, ID_VERTEX_SET_POSITION),
            Cmd(CUR_VTX_SELECTED, FK_VIA_SIZE, ID_VERTEX_SET_VIA_SIZE),
            Cmd(CUR_VTX_SELECTED, FK_ADD_CONNECT, ID_VERTEX_CONNECT_TO_PIN),
            Cmd(CUR_VTX_SELECTED, FK_MOVE_VERTEX, ID_VERTEX_MOVE),
            Cmd(CUR_VTX_SELECTED, FK_DELETE_VERTEX, ID_VERTEX_DELETE_VERTEX),
            Cmd(CUR_VTX_SELECTED, FK_UNROUTE_TRACE, ID_SEGMENT_UNROUTE_TRACE),

            Cmd(CUR_END_VTX_SELECTED, FK_SET_POSITION, ID_VERTEX_SET_POSITION),
            Cmd(CUR_END_VTX_SELECTED, FK_ADD_SEGMENT, ID_END_VERTEX_ADD_SEGMENTS),
            Cmd(CUR_END_VTX_SELECTED, FK_ADD_CONNECT, ID_VERTEX_CONNECT_TO_PIN),
            Cmd(CUR_END_VTX_SELECTED, FK_MOVE_VERTEX, ID_END_VERTEX_MOVE),
            Cmd(CUR_END_VTX_SELECTED, FK_ADD_VIA, ID_END_VERTEX_ADD_VIA),
            Cmd(CUR_END_VTX_SELECTED, FK_DELETE_VIA, ID_END_VERTEX_REMOVE_VIA),
            Cmd(CUR_END_VTX_SELECTED, FK_UNROUTE_TRACE, ID_SEGMENT_UNROUTE_TRACE),
            Cmd(CUR_END_VTX_SELECTED, FK_DELETE_VERTEX, ID_VERTEX_DELETE_VERTEX),

            Cmd(CUR_CONNECT_SELECTED, FK_SET_WIDTH, ID_CONNECT_SET_WIDTH),
            Cmd(CUR_CONNECT_SELECTED, FK_CHANGE_LAYER, ID_CONNECT_CHANGE_LAYER),
            Cmd(CUR_CONNECT_SELECTED, FK_UNROUTE_TRACE, ID_SEGMENT_UNROUTE_TRACE),

            Cmd(CUR_NET_SELECTED, FK_SET_WIDTH, ID_NET_SET_WIDTH),
            Cmd(CUR_NET_SELECTED, FK_CHANGE_LAYER, ID_NET_CHANGE_LAYER),
            Cmd(CUR_NET_SELECTED, FK_EDIT_NET, ID_NET_EDIT_NET),
            Cmd(CUR_NET_SELECTED, FK_REDO_RATLINES, ID_RATLINE_OPTIMIZE_NET),

            Cmd(CUR_TEXT_SELECTED, FK_EDIT_TEXT, ID_TEXT_EDIT_PROPERTIES),
            Cmd(CUR_TEXT_SELECTED, FK_MOVE_TEXT, ID_TEXT_MOVE),
            Cmd(CUR_TEXT_SELECTED, FK_DELETE_TEXT, ID_TEXT_DELETE),
            Cmd(CUR_TEXT_SELECTED, DEL, ID_TEXT_DELETE),

            Cmd(CUR_AREA_CORNER_SELECTED, FK_EDIT_AREA, ID_AREA_EDGE_EDIT_AREA_PARAMS),
            Cmd(CUR_AREA_CORNER_SELECTED, FK_SET_POSITION, ID_AREA_CORNER_SET_CORNER_POSITION),
            Cmd(CUR_AREA_CORNER_SELECTED, FK_MOVE_CORNER, ID_AREA_CORNER_MOVE_CORNER),
            Cmd(CUR_AREA_CORNER_SELECTED, FK_DELETE_CORNER, ID_AREA_CORNER_DELETE_CORNER),
            Cmd(CUR_AREA_CORNER_SELECTED, DEL, ID_AREA_CORNER_DELETE_CORNER),
            Cmd(CUR_AREA_CORNER_SELECTED, FK_DELETE_AREA, ID_AREA_CORNER_DELETE_AREA),
            Cmd(CUR_AREA_CORNER_SELECTED, FK_AREA_CUTOUT, ID_AREA_CORNER_ADD_AREA_CUTOUT),
            Cmd(CUR_AREA_CORNER_SELECTED, FK_DELETE_CUTOUT, ID_AREA_CORNER_DELETE_CUTOUT),

            Cmd(CUR_AREA_SIDE_SELECTED, FK_SIDE_STYLE, ID_AREA_EDGE_SET_SIDE_STYLE),
            Cmd(CUR_AREA_SIDE_SELECTED, FK_EDIT_AREA, ID_AREA_EDGE_EDIT_AREA_PARAMS),
            Cmd(CUR_AREA_SIDE_SELECTED, FK_ADD_CORNER, ID_AREA_EDGE_INSERT_CORNER),
            Cmd(CUR_AREA_SIDE_SELECTED, FK_DELETE_AREA, ID_AREA_EDGE_DELETE_AREA),
            Cmd(CUR_AREA_SIDE_SELECTED, FK_AREA_CUTOUT, ID_AREA_CORNER_ADD_AREA_CUTOUT),
            Cmd(CUR_AREA_SIDE_SELECTED, FK_DELETE_CUTOUT, ID_AREA_CORNER_DELETE_CUTOUT),
            Own(CUR_AREA_SIDE_SELECTED, DEL, &DeleteAreaSide),

            Own(CUR_DRE_SELECTED, DEL, &DeleteDrcError),

            Cmd(CUR_GROUP_SELECTED, FK_ROTATE_GROUP, ID_GROUP_ROTATE_CW),
            Cmd(CUR_GROUP_SELECTED, FK_MOVE_GROUP, ID_GROUP_MOVE),
            Cmd(CUR_GROUP_SELECTED, FK_DELETE_GROUP, ID_GROUP_DELETE),
            Cmd(CUR_GROUP_SELECTED, DEL, ID_GROUP_DELETE),

            Own(CUR_DRAG_PART, FK_ROTATE_PART, &RotateDrag<1>),
            Own(CUR_DRAG_PART, FK_ROTATE_PART_CCW, &RotateDrag<3>),
            Own(CUR_DRAG_PART, FK_SIDE, &FlipDrag),
            Own(CUR_DRAG_REF, FK_ROTATE_REF, &RotateDrag<1>),
            Own(CUR_DRAG_VALUE, FK_ROTATE_VALUE, &RotateDrag<1>),
            Own(CUR_DRAG_TEXT, FK_ROTATE_TEXT, &RotateDrag<1>),
            Own(CUR_DRAG_RAT, FK_COMPLETE, &CompleteRoute),
        };
        // The connection commands of every trace mode.
        for (int mode : {CUR_SEG_SELECTED, CUR_RAT_SELECTED, CUR_VTX_SELECTED, CUR_END_VTX_SELECTED,
                         CUR_CONNECT_SELECTED}) {
            r.push_back(Cmd(mode, FK_DELETE_CONNECT, ID_SEGMENT_DELETE_CONNECTION));
            // In these five modes the Delete key takes the whole connection, even when just one
            // segment or vertex is selected. Removing less needs the function key for it, such as
            // FK_DELETE_SEGMENT.
            r.push_back(Cmd(mode, DEL, ID_SEGMENT_DELETE_CONNECTION));
            // These modes recalculate the net alone, with the same command as a selected net,
            // while a part and a pad have commands of their own.
            r.push_back(Cmd(mode, FK_REDO_RATLINES, ID_RATLINE_OPTIMIZE_NET));
        }
        // The style of the side being placed.
        for (int mode : {CUR_DRAG_BOARD_1, CUR_DRAG_BOARD, CUR_DRAG_AREA_1, CUR_DRAG_AREA,
                         CUR_DRAG_AREA_CUTOUT_1, CUR_DRAG_AREA_CUTOUT, CUR_DRAG_SMCUTOUT_1,
                         CUR_DRAG_SMCUTOUT}) {
            // The numbers 0, 1 and 2 go straight into m_polyStyle, the field in which
            // SetMaskSideStyle stores int(SideStyle). The order is straight, clockwise arc,
            // counter-clockwise arc.
            r.push_back(Own(mode, FK_POLY_STRAIGHT, &SetPlacingSideStyle<0>));
            r.push_back(Own(mode, FK_POLY_ARC_CW, &SetPlacingSideStyle<1>));
            r.push_back(Own(mode, FK_POLY_ARC_CCW, &SetPlacingSideStyle<2>));
        }
        return r;
    }();
    return rows;
}

} // namespace

// Looks at mode and code only and knows nothing of the selection: FK_UNGLUE_PART is found in mode
// 5 whether or not the part is glued.
std::optional<KeyCommand> FindKeyCommand(int mode, int code) {
    const std::vector<KeyRow>& rows = KeyRows();
    const auto it = std::ranges::find_if(
        rows, [&](const KeyRow& row) { return row.mode == mode && row.code == code; });
    if (it == rows.end())
        return std::nullopt;
    // The entry is returned as a copy, so the caller holds nothing that points into the table.
    return it->command;
}

// Joins the two kinds of row. For example, Delete with a segment selected (mode 9) finds
// ID_SEGMENT_DELETE_CONNECTION with a null `run` and goes to RunCommand, while FK_COMPLETE in mode
// 29 calls CompleteRoute directly.
bool RunKeyCommand(CCorvaneView& view, int code) {
    const std::optional<KeyCommand> command = FindKeyCommand(view.CursorMode(), code);
    if (!command)
        return false;
    if (command->run)
        command->run(view);
    else
        view.RunCommand(command->command_id);
    // True means that the mode has an entry, not that the work was done: CompleteRoute may beep
    // and refuse, and the key still counts as used.
    return true;
}

// --- The facts of the keys ---------------------------------------------------------------------

FunctionKeyFacts CCorvaneView::CurrentFunctionKeyFacts() const {
    // The context menu greys its items from the same ReadSelectionFacts, so keys and menu judge
    // the selection by the same facts.
    return ReadSelectionFacts(*this);
}
