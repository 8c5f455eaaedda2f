// Completing and cancelling the moves of parts, texts, vertices, segments, the origin and the
// measurement line. Each drop names what it changes for undo before changing it; each cancel
// puts back what the drag hid and leaves the model as it was. The corner moves of outlines
// and areas are in MoveCornerDrops.cpp.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/DragSteps.h"
#include "board_editor/MoveCornerDrops.h"
#include "board_editor/OriginCommands.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

namespace {

// Gives a reference for the drops, which use it without a null test, unlike the pointer from the
// view's DisplayList().
CDisplayList& Dlist(CCorvaneView& view) {
    return view.Doc().BoardDisplayList();
}

// The point where the drops put things: the last cursor point, not the raw mouse point.
Point Cursor(const CCorvaneView& view) {
    return view.State().m_lastCursorPoint;
}

// --- Parts and their texts -----------------------------------------------------------------

void DropPart(CCorvaneView& view) {
    // Stops the drag, works out the new angle and side, records the old state, moves the part and
    // only then lets the nets and ratlines follow. The record must come before glued, position or
    // connections change, or undo would bring back the moved part.
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cpart& part = *s.m_selPart;
    // Read out first, so that nothing the mode change does to the state can alter what OnPartMoved
    // is told below.
    const bool keep_traces = s.m_keepTraces;
    view.EnterCursorMode(CUR_PART_SELECTED);
    CPartList& parts = doc.PartList();
    parts.StopDragging();
    // The display list is asked for the turn after the drag has stopped, so it has to keep the
    // value until then. A part at 270 turned by 180 gives 450, which wraps to 90.
    const int angle = (part.angle + Dlist(view).GetDragAngle()) % 360;
    // Sides are 0 and 1, and a flip adds 1: a part on side 1 that is flipped gives 2, which wraps
    // back to 0.
    int side = part.side + Dlist(view).GetDragSide();
    if (side > 1)
        side -= 2;
    // A part just added is recorded as added only now that it is placed, as the Add
    // records a part put in place at once.
    if (s.m_draggingNewItem)
        BoardUndo(doc).PushPartUndo(&part, UNDO_PART_ADD).Commit();
    else
        BoardUndo(doc).PushPartAndNetsUndo(part, UNDO_PART_MODIFY).Commit();
    // Cleared only after the flag has chosen the kind of undo record; left set, it would make a
    // later cancel remove a part that is already placed.
    s.m_draggingNewItem = false;
    part.glued = false; // a moved part is no longer glued
    const Point p = Cursor(view);
    parts.MovePart(part, p.x, p.y, angle, side);
    parts.HighlightPart(part);
    // Must follow MovePart, as the connections are brought to the part's new place.
    doc.NetList().OnPartMoved(part, keep_traces);
    ReoptimizePart(view, part);
    // The mode was entered while the part could still be glued, so the keys are assigned again now
    // that the flag is cleared.
    view.AssignFunctionKeys(CUR_PART_SELECTED); // Glue/Unglue
    FinishEdit(view);
}

// A part that was already on the board goes back to being selected in its old place; one added for
// this drag is taken off again, with no undo record.
void CancelPart(CCorvaneView& view) {
    BoardViewState& s = view.State();
    cpart& part = *s.m_selPart;
    view.Doc().PartList().CancelDraggingPart(part);
    if (s.m_draggingNewItem) {
        // The part was added for this drag and nothing recorded it yet: it goes as it came.
        s.m_draggingNewItem = false;
        // The selection goes first and the part last: until RemovePart, `part` is still needed to
        // disconnect its pins, and afterwards nothing may refer to it.
        view.ClearSelection();
        view.Doc().NetList().DisconnectPartFromNets(part, true);
        view.Doc().PartList().RemovePart(part);
        view.InvalidateView();
        return;
    }
    view.EnterCursorMode(CUR_PART_SELECTED);
    view.Doc().PartList().HighlightPart(part);
}

/// The turn of a part text dragged with the keys: mirrored on the bottom side.
int TextTurn(const cpart& part, int drag_angle) {
    // A turn of 90 on the bottom side becomes 270. A turn of 0 is passed through, as it would
    // otherwise become 360.
    return part.side == 1 && drag_angle != 0 ? 360 - drag_angle : drag_angle;
}

/// Part texts keep their angle within -90 to 270.
int TurnedTextAngle(int angle, int turn) {
    // 270 + 90 gives 360 and so 0, while 180 + 90 stays 270. One subtraction is enough for turns
    // below 360: even 270 + 270 comes down to 180.
    const int sum = angle + turn;
    return sum > 270 ? sum - 360 : sum;
}

// The text belongs to its part, so the undo record is one of the part, taken before the text
// moves. Size and line width are handed back unchanged, since a drag alters only place and angle.
void DropRefText(CCorvaneView& view) {
    CCorvaneDoc& doc = view.Doc();
    cpart& part = *view.State().m_selPart;
    view.EnterCursorMode(CUR_REF_SELECTED);
    doc.PartList().StopDragging();
    const int angle = TurnedTextAngle(part.m_ref.angle, TextTurn(part, Dlist(view).GetDragAngle()));
    BoardUndo(doc).PushPartUndo(&part, UNDO_PART_MODIFY).Commit();
    const Point p = Cursor(view);
    doc.PartList().MoveRefText(part, p.x, p.y, angle, part.m_ref.size, part.m_ref.w);
    doc.PartList().HighlightRefText(part);
    FinishEdit(view);
}

// Ends the drag before the mode and highlight return to the text; the part itself was not changed,
// so nothing is recorded.
void CancelRefText(CCorvaneView& view) {
    cpart& part = *view.State().m_selPart;
    view.Doc().PartList().CancelDraggingRefText(part);
    view.EnterCursorMode(CUR_REF_SELECTED);
    view.Doc().PartList().HighlightRefText(part);
}

// Works as DropRefText does, with the angle, size and width of m_value.
void DropValue(CCorvaneView& view) {
    CCorvaneDoc& doc = view.Doc();
    cpart& part = *view.State().m_selPart;
    view.EnterCursorMode(CUR_VALUE_SELECTED);
    doc.PartList().StopDragging();
    const int angle =
        TurnedTextAngle(part.m_value.angle, TextTurn(part, Dlist(view).GetDragAngle()));
    BoardUndo(doc).PushPartUndo(&part, UNDO_PART_MODIFY).Commit();
    const Point p = Cursor(view);
    doc.PartList().MoveValue(part, p.x, p.y, angle, part.m_value.size, part.m_value.w);
    doc.PartList().HighlightValue(part);
    FinishEdit(view);
}

// The same steps as CancelRefText, for the value text.
void CancelValue(CCorvaneView& view) {
    cpart& part = *view.State().m_selPart;
    view.Doc().PartList().CancelDraggingValue(part);
    view.EnterCursorMode(CUR_VALUE_SELECTED);
    view.Doc().PartList().HighlightValue(part);
}

// --- Free texts ------------------------------------------------------------------------------

void DropText(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    CText& text = *s.m_selText;
    Dlist(view).StopDragging();
    // An existing text is recorded before the move, to keep its old place. A new one has no old
    // place worth keeping and is recorded after the move instead.
    if (!s.m_draggingNewItem)
        BoardUndo(doc).PushTextUndo(text, UNDO_TEXT_MODIFY).Commit();
    // Wrapped as for part texts: 270 + 90 becomes 0. The turn is not mirrored here as TextTurn
    // does for parts.
    int angle = text.m_angle + Dlist(view).GetDragAngle();
    if (angle > 270)
        angle -= 360;
    // Two flips cancel out: a mirrored text (1) flipped once (1) gives 2, which is even, so it
    // ends unmirrored.
    const bool mirror = (int(text.m_mirror) + Dlist(view).GetDragSide()) % 2 != 0;
    const Point p = Cursor(view);
    doc.TextList().MoveText(text, p.x, p.y, angle, mirror, text.m_negative, text.m_layer);
    // A text just added is recorded once it is placed, as added: undo removes it.
    if (s.m_draggingNewItem) {
        BoardUndo(doc).PushTextUndo(text, UNDO_TEXT_ADD).Commit();
        s.m_draggingNewItem = false;
    }
    view.EnterCursorMode(CUR_TEXT_SELECTED);
    doc.TextList().HighlightText(text);
    FinishEdit(view);
}

// Like CancelPart, this either selects the old text again or removes one that was added for the
// drag.
void CancelText(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CText* text = s.m_selText;
    view.Doc().TextList().CancelDraggingText(*text);
    if (s.m_draggingNewItem) {
        s.m_draggingNewItem = false;
        // The selection lets go of the text before RemoveText, so that ClearSelection does not
        // meet a pointer to a removed text; the local pointer is what RemoveText gets.
        s.m_selText = nullptr;
        view.Doc().TextList().RemoveText(text);
        view.ClearSelection();
        return;
    }
    view.EnterCursorMode(CUR_TEXT_SELECTED);
    view.Doc().TextList().HighlightText(*text);
}

// --- Vertices and segments --------------------------------------------------------------------

void DropVertex(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ic = s.m_selId.i;
    // Recorded before MoveVertex, so undo finds the net with the vertex in its old place.
    BoardUndo(doc).PushNetUndo(net).Commit();
    const Point p = Cursor(view);
    doc.NetList().MoveVertex(net, ic, s.m_selId.ii, p.x, p.y);
    doc.NetList().HighlightVertex(net, ic, s.m_selId.ii);
    view.EnterCursorMode(CUR_VTX_SELECTED);
    // Ratlines are worked out again only while their layer is shown. The selection then follows
    // what ReoptimizeNet returns rather than trusting the old `ic`.
    if (doc.GetLayerVisible(LAY_RAT_LINE))
        view.ReselectConnection(ReoptimizeNet(view, net, ic));
    FinishEdit(view);
}

// The selection was not altered by the drag, so the same net, connection and vertex indices serve
// to end it and to highlight the vertex again.
void CancelVertex(CCorvaneView& view) {
    BoardViewState& s = view.State();
    view.Doc().NetList().AbortDragVertex(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_VTX_SELECTED);
    view.Doc().NetList().HighlightVertex(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
}

// Puts a corner into segment `is` at the cursor, with the layer and width of that segment. Both
// indices are checked by at(), which throws if the selection no longer fits the net.
void DropInsertedVertex(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ic = s.m_selId.i;
    const int is = s.m_selId.ii;
    Dlist(view).StopDragging();
    BoardUndo(doc).PushNetUndo(net).Commit();
    const cseg& seg = net.connect.at(std::size_t(ic)).seg.at(std::size_t(is));
    const Point p = Cursor(view);
    doc.NetList().InsertSegment(net, ic, is, p.x, p.y, seg.layer, seg.width,
                                RouteDirection(s.m_routeDir), true);
    // The segment indices change with the insertion, so the old selection is dropped rather than
    // adjusted.
    view.ClearSelection();
    FinishEdit(view);
}

// The drag began from a selected segment, so it is the segment, not a vertex, that is selected
// again.
void CancelInsertedVertex(CCorvaneView& view) {
    BoardViewState& s = view.State();
    view.Doc().NetList().AbortInsertVertex(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_SEG_SELECTED);
    view.Doc().NetList().HighlightSegment(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
}

// As DropVertex, but for the loose end of a stub: it uses MoveEndVertex and returns to the
// end-vertex mode.
void DropEndVertex(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ic = s.m_selId.i;
    Dlist(view).StopDragging();
    BoardUndo(doc).PushNetUndo(net).Commit();
    const Point p = Cursor(view);
    doc.NetList().MoveEndVertex(net, ic, s.m_selId.ii, p.x, p.y);
    view.EnterCursorMode(CUR_END_VTX_SELECTED);
    if (doc.GetLayerVisible(LAY_RAT_LINE))
        view.ReselectConnection(ReoptimizeNet(view, net, ic));
    FinishEdit(view);
}

void CancelEndVertex(CCorvaneView& view) {
    BoardViewState& s = view.State();
    view.Doc().NetList().AbortDragEndVertex(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_END_VTX_SELECTED);
    view.Doc().NetList().HighlightVertex(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
}

void DropSegment(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ic = s.m_selId.i;
    const int is = s.m_selId.ii;
    Dlist(view).StopDragging();
    BoardUndo(doc).PushNetUndo(net).Commit();
    // The ends come from the display list and not from the cursor, because the drag decides where
    // both ends lie. They are asked for after StopDragging, so they have to outlast it.
    const SegmentEnds ends = Dlist(view).GetDraggedSegmentEnds();
    // Segment n lies between vertices n and n + 1: for segment 2, vertices 2 and 3 are moved,
    // under the single undo record above.
    doc.NetList().MoveVertex(net, ic, is, ends.first.x, ends.first.y);
    doc.NetList().MoveVertex(net, ic, is + 1, ends.second.x, ends.second.y);
    view.ClearSelection();
    FinishEdit(view);
}

// Neither end was moved in the net during the drag, so ending it and selecting the segment again
// is enough.
void CancelSegment(CCorvaneView& view) {
    BoardViewState& s = view.State();
    view.Doc().NetList().AbortMoveSegment(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_SEG_SELECTED);
    view.Doc().NetList().HighlightSegment(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
}

// --- The origin and the measurement ---------------------------------------------------------

void DropOrigin(CCorvaneView& view) {
    // The mode and the drag end first, so that the origin drag is over even when the move is
    // refused.
    view.EnterCursorMode(CUR_NONE_SELECTED);
    Dlist(view).StopDragging();
    // The clicked point becomes (0, 0), unless that would carry the board out of range.
    const Point p = Cursor(view);
    // A successful move refreshes the view itself; after a refusal the repaint has to be asked for
    // here.
    if (!OriginCommands(view).MoveOriginTo(p.x, p.y))
        view.InvalidateView();
}

// The first click fixes the start of the measurement, hangs one line on it and enters the second
// mode, in which the next click ends the measurement.
void StartMeasuring(CCorvaneView& view) {
    BoardViewState& s = view.State();
    s.m_fromPoint = Cursor(view);
    CDisplayList& dlist = Dlist(view);
    dlist.MakeDragRatlineArray(1, 1);
    dlist.AddDragRatline(s.m_fromPoint.x, s.m_fromPoint.y, 0, 0);
    view.EnterCursorMode(CUR_DRAG_MEASURE_2);
    view.InvalidateView();
}

// Serves both buttons. A measurement changes nothing in the document, so there is no undo record
// and no FinishEdit.
void EndMeasuring(CCorvaneView& view) {
    Dlist(view).StopDragging();
    view.EnterCursorMode(CUR_NONE_SELECTED);
    view.InvalidateView();
}

// Columns are the mode, the left-button action and the right-button action. FindModeRow keeps
// pointers to these rows, so they must live as long as the program; should a later topic table
// list one of these modes too, the row here wins, as this table is read first.
constexpr ModeRow ROWS[] = {
    {CUR_DRAG_BOARD_INSERT, &DropBoardInsertCorner, &CancelBoardInsertCorner},
    {CUR_DRAG_BOARD_MOVE, &DropBoardMoveCorner, &CancelBoardMoveCorner},
    {CUR_DRAG_PART, &DropPart, &CancelPart},
    {CUR_DRAG_REF, &DropRefText, &CancelRefText},
    {CUR_DRAG_VALUE, &DropValue, &CancelValue},
    {CUR_DRAG_VTX, &DropVertex, &CancelVertex},
    {CUR_DRAG_VTX_INSERT, &DropInsertedVertex, &CancelInsertedVertex},
    {CUR_DRAG_END_VTX, &DropEndVertex, &CancelEndVertex},
    {CUR_DRAG_TEXT, &DropText, &CancelText},
    {CUR_DRAG_AREA_INSERT, &DropAreaInsertCorner, &CancelAreaInsertCorner},
    {CUR_DRAG_AREA_MOVE, &DropAreaMoveCorner, &CancelAreaMoveCorner},
    {CUR_DRAG_SMCUTOUT_INSERT, &DropMaskInsertCorner, &CancelMaskInsertCorner},
    {CUR_DRAG_SMCUTOUT_MOVE, &DropMaskMoveCorner, &CancelMaskMoveCorner},
    // The right button leaves the origin drag running.
    {CUR_MOVE_ORIGIN, &DropOrigin, nullptr},
    {CUR_DRAG_MEASURE_1, &StartMeasuring, &EndMeasuring},
    {CUR_DRAG_MEASURE_2, &EndMeasuring, &EndMeasuring},
    {CUR_MOVE_SEGMENT, &DropSegment, &CancelSegment},
};

} // namespace

std::span<const ModeRow> MoveDropModes() {
    return ROWS;
}
