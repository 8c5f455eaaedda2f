// The drags that the footprint view's commands start: each hides the item, shows it on the
// drag image at the cursor (the pointer jumps to the item) and enters the drag mode whose
// placing click or cancel ends it.

#include "footprint_editor/FootprintDragCommands.h"

#include "footprint_editor/FootprintLengths.h"
#include "footprint_editor/FootprintView.h"
#include "model/texts/TextList.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// The lambdas capture nothing, which lets them convert to the plain function pointer of the row.
// The context menu looks its ids up here first, so a drag item without a row in either table would
// be greyed.
constexpr FootprintCommandRow DRAG_COMMANDS[] = {
    {ID_FP_PAD_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnPadMove(); }},
    {ID_FP_REF_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnRefMove(); }},
    {ID_FP_VALUE_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnValueMove(); }},
    {ID_FP_TEXT_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnTextMove(); }},
    {ID_FP_CENTROID_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnCentroidMove(); }},
    {ID_FP_ADHESIVE_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnAdhesiveMove(); }},
    {ID_FP_CORNER_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     [](CFootprintView& v) { v.OnCornerMove(); }},
    {ID_FP_SIDE_INSERT_CORNER, QT_TRANSLATE_NOOP("FootprintCommands", "Insert Corner"),
     [](CFootprintView& v) { v.OnSideInsertCorner(); }},
};

/// The selected outline, when the selection names one that exists.
CPolyLine* SelectedOutline(CFootprintView& view) {
    const id& sel = view.State().m_selId;
    std::vector<CPolyLine>& outlines = view.Footprint().outlines;
    if (sel.i < 0 || std::size_t(sel.i) >= outlines.size())
        return nullptr;
    // Points into the vector, so it holds only until an outline is added or removed; the callers
    // use it at once.
    return &outlines[std::size_t(sel.i)];
}

} // namespace

std::span<const FootprintCommandRow> FootprintDragCommandRows() {
    return DRAG_COMMANDS;
}

// The row belongs to the static table and stays valid for the whole run. Null tells the caller to
// try the other table.
const FootprintCommandRow* FindFootprintDragCommand(int id) {
    const auto row = std::ranges::find(DRAG_COMMANDS, id, &FootprintCommandRow::id);
    return row == std::end(DRAG_COMMANDS) ? nullptr : &*row;
}

// --- The drag starters ------------------------------------------------------------------------
// Each starts only while its item exists and is drawn; otherwise nothing changes.

void CFootprintView::StartDraggingPad(int first, int count) {
    FootprintViewState& s = m_state;
    // With 8 pins, first 6 and count 2 end at 8 and pass; count 3 would end at 9 and is refused.
    if (!DisplayList() || first < 0 || count < 1 || first + count > m_fp.GetNumPins())
        return;
    s.m_dragPinCount = count;
    if (!m_fp.StartDraggingPadRow(first, count))
        return;
    // The first pin stands for the whole row: the pointer goes to it, however many pins are
    // dragged.
    const padstack& pin = m_fp.pins[std::size_t(first)];
    WarpPointerTo({pin.x, pin.y});
    s.m_lastCursorPoint = {pin.x, pin.y};
    // Entered only after the drag has begun, so a refused start leaves the view in its former
    // mode.
    EnterCursorMode(FP_DRAG_PAD);
    InvalidateView();
}

// Drags the selected pad as a row of one. The mode is tested because m_selId.i is a pin number
// only while a pad is selected.
void CFootprintView::OnPadMove() {
    if (m_state.m_cursorMode == FP_PAD_SELECTED)
        StartDraggingPad(m_state.m_selId.i, 1);
}

// Clears the new-item flag, as this text is already part of the footprint. The mode is not tested,
// so the command works without the text being selected.
void CFootprintView::OnRefMove() {
    m_state.m_draggingNewItem = false;
    if (!DisplayList() || !m_fp.StartDraggingRefText())
        return;
    // Pointer and remembered cursor point are both set to the text's position, so the drag starts
    // with the two in agreement.
    const Point at{m_fp.ref_text.x, m_fp.ref_text.y};
    WarpPointerTo(at);
    m_state.m_lastCursorPoint = at;
    EnterCursorMode(FP_DRAG_REF);
    InvalidateView();
}

// Cancels the selection before it tests whether the value can be dragged, so the selection is
// dropped even when no drag begins.
void CFootprintView::OnValueMove() {
    CancelSelection();
    m_state.m_draggingNewItem = false;
    // A value text of size 0 has nothing to drag.
    if (!DisplayList() || !m_fp.StartDraggingValueText())
        return;
    const Point at{m_fp.value_text.x, m_fp.value_text.y};
    WarpPointerTo(at);
    m_state.m_lastCursorPoint = at;
    EnterCursorMode(FP_DRAG_VALUE);
    InvalidateView();
}

// Sets up the drag here, step by step, where the other texts leave it to the footprint: the
// strokes are hidden and a rectangle as large as the selection stands for the text.
void CFootprintView::OnTextMove() {
    FootprintViewState& s = m_state;
    s.m_draggingNewItem = false;
    CDisplayList* dlist = DisplayList();
    // All tests come before the strokes are hidden, so a refused move cannot leave the text
    // invisible. The selection element is needed because the rectangle is built from the
    // selection's corners.
    if (!dlist || !s.m_selText || !s.m_selText->SelectionElement())
        return;
    const CText& text = *s.m_selText;
    for (const stroke& st : text.Strokes())
        dlist->SetElementVisible(st.dl_el, false);
    dlist->CancelHighlight();
    // The rectangle hangs from the text's anchor, so the anchor lands where the cursor does.
    const Point anchor{text.m_x, text.m_y};
    const Point a = text.SelectionFirstCorner();
    const Point b = text.SelectionSecondCorner();
    // The corners are given relative to the anchor: with the anchor at (100, 200), corners (90,
    // 190) and (160, 240) become (-10, -10) and (60, 40). The subtraction is done in 64 bits,
    // because the difference of two far apart coordinates may not fit a Length, and is then
    // clamped.
    dlist->BeginDragRectangle(anchor.x, anchor.y, ClampToLength(std::int64_t{a.x} - anchor.x),
                              ClampToLength(std::int64_t{a.y} - anchor.y),
                              ClampToLength(std::int64_t{b.x} - anchor.x),
                              ClampToLength(std::int64_t{b.y} - anchor.y), 0, 0);
    WarpPointerTo(anchor);
    s.m_lastCursorPoint = anchor;
    EnterCursorMode(FP_DRAG_TEXT);
    InvalidateView();
}

void CFootprintView::OnCentroidMove() {
    m_state.m_draggingNewItem = false;
    if (!DisplayList() || !m_fp.StartDraggingCentroid())
        return;
    const Point at{m_fp.centroid.x, m_fp.centroid.y};
    WarpPointerTo(at);
    m_state.m_lastCursorPoint = at;
    EnterCursorMode(FP_DRAG_CENTROID);
    InvalidateView();
}

// Drags the spot that the selection names, so m_selId must be set first. It takes no snapshot;
// OnAdhesiveMove does that before calling. Only spots that are drawn can be dragged, hence the
// test against the drawn count.
void CFootprintView::StartDraggingAdhesive() {
    const int spot = m_state.m_selId.i;
    if (!DisplayList() || spot < 0 || spot >= m_fp.CountDrawnGlue() ||
        !m_fp.StartDraggingGlue(spot))
        return;
    const glue& g = m_fp.adhesive_spots[std::size_t(spot)];
    WarpPointerTo({g.x, g.y});
    m_state.m_lastCursorPoint = {g.x, g.y};
    EnterCursorMode(FP_DRAG_ADHESIVE);
    InvalidateView();
}

// Mode and index are tested before the snapshot, so a command that fails them adds nothing to the
// undo stack.
void CFootprintView::OnAdhesiveMove() {
    const int spot = m_state.m_selId.i;
    if (m_state.m_cursorMode != FP_ADHESIVE_SELECTED || spot < 0 ||
        std::size_t(spot) >= m_fp.adhesive_spots.size())
        return;
    // The cancel of this drag restores the snapshot.
    PushUndo();
    m_state.m_draggingNewItem = false;
    StartDraggingAdhesive();
}

// The pointer does not jump here: the drag starts from the last mouse point, wherever on the
// corner the user clicked.
void CFootprintView::OnCornerMove() {
    CPolyLine* poly = SelectedOutline(*this);
    const int corner = m_state.m_selId.ii;
    if (!poly || m_state.m_cursorMode != FP_CORNER_SELECTED || corner < 0 ||
        corner >= poly->CountCorners())
        return;
    const Point from = m_state.m_lastMousePoint;
    poly->BeginMoveCornerDrag(corner, from.x, from.y, CROSSHAIR_PLUS);
    EnterCursorMode(FP_DRAG_CORNER);
    InvalidateView();
}

// Works like OnCornerMove, but here m_selId.ii is a side. The mode test keeps a corner number from
// being taken for a side number.
void CFootprintView::OnSideInsertCorner() {
    CPolyLine* poly = SelectedOutline(*this);
    const int side = m_state.m_selId.ii;
    if (!poly || m_state.m_cursorMode != FP_SIDE_SELECTED || side < 0 || side >= poly->CountSides())
        return;
    const Point from = m_state.m_lastMousePoint;
    poly->BeginInsertCornerDrag(side, from.x, from.y, CROSSHAIR_PLUS);
    EnterCursorMode(FP_DRAG_INSERT_CORNER);
    InvalidateView();
}

void CFootprintView::BeginPolyline(bool closed, Length width) {
    FootprintViewState& s = m_state;
    CDisplayList* dlist = DisplayList();
    if (!dlist)
        return;
    CancelHighlight();
    // Names an outline that is not there yet: with 2 outlines the index is 2, the place the new
    // one gets when appended. Until then SelectedOutline returns null for it.
    s.m_selId = id(ID_PART, EDIT_OUTLINE, int(m_fp.outlines.size()), ID_SEL_CORNER, 0);
    s.m_polyClosed = closed;
    s.m_polyWidth = width;
    s.m_polyStyle = 0;
    // The cross-hair alone until the first corner is placed.
    dlist->MakeDragLineArray(0);
    dlist->BeginDrag(s.m_lastMousePoint.x, s.m_lastMousePoint.y, 0, FP_SELECTION, CROSSHAIR_PLUS);
    EnterCursorMode(FP_DRAG_POLY_1);
    InvalidateView();
}

// Only starts the cross-hair; no coordinate of the footprint changes here. Without a display list
// it returns before the highlight or the mode is touched.
void CFootprintView::BeginMoveOrigin() {
    CDisplayList* dlist = DisplayList();
    if (!dlist)
        return;
    CancelHighlight();
    EnterCursorMode(FP_DRAG_MOVE_ORIGIN);
    // An array of no lines, so the drag image is just the cross-hair. It has to be set before
    // BeginDrag starts showing it.
    dlist->MakeDragLineArray(0);
    dlist->BeginDrag(m_state.m_lastCursorPoint.x, m_state.m_lastCursorPoint.y, 0, FP_SELECTION,
                     CROSSHAIR_STAR);
    InvalidateView();
}
