// The corner drags of outlines, cutouts and areas: dropping and cancelling.

#include "board_editor/MoveCornerDrops.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/DragSteps.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

namespace {

/// The board outlines or the solder-mask cutouts.
enum class OutlineKind { Board, Mask };

// What differs between the two kinds of outline: the modes to return to after a drag, and the id
// values that name a corner in the selection.
struct KindModes {
    int corner_selected;
    int side_selected;
    int id_type;
    int id_subtype;
};

KindModes ModesOf(OutlineKind kind) {
    if (kind == OutlineKind::Board)
        return {CUR_BOARD_CORNER_SELECTED, CUR_BOARD_SIDE_SELECTED, ID_BOARD,
                BOARD_OUTLINE_SUBTYPE};
    return {CUR_SMCUTOUT_CORNER_SELECTED, CUR_SMCUTOUT_SIDE_SELECTED, ID_SM_CUTOUT,
            SM_CUTOUT_SUBTYPE};
}

// The index is range-checked by at(), which throws on a stale selection. The reference points into
// the document's own list, so it holds only while that list is not resized.
CPolyLine& SelectedOutline(CCorvaneView& view, OutlineKind kind) {
    std::vector<CPolyLine>& list =
        kind == OutlineKind::Board ? view.Doc().BoardOutlines() : view.Doc().SolderMaskCutouts();
    return list.at(std::size_t(view.State().m_selId.i));
}

// Records the outlines of one kind. The drops call it before they change a corner, so the record
// holds the state to go back to.
void PushOutlines(CCorvaneView& view, OutlineKind kind) {
    BoardUndo undo(view.Doc());
    if (kind == OutlineKind::Board)
        undo.PushBoardOutlinesUndo();
    else
        undo.PushMaskCutoutsUndo();
    undo.Commit();
}

// Ends an insert drag by making the new corner real, then turns the selection from the split side
// into that corner, so that the user can go on with it.
void DropInsert(CCorvaneView& view, OutlineKind kind) {
    BoardViewState& s = view.State();
    view.Doc().BoardDisplayList().StopDragging();
    PushOutlines(view, kind);
    CPolyLine& outline = SelectedOutline(view, kind);
    // Side n runs from corner n to the next one, so the new corner takes index n + 1: dropped into
    // side 2, it becomes corner 3 and the later corners move up by one.
    const int corner = s.m_selId.ii + 1;
    outline.InsertCorner(corner, s.m_lastCursorPoint.x, s.m_lastCursorPoint.y);
    outline.HighlightCornerBox(corner);
    const KindModes modes = ModesOf(kind);
    s.m_selId = id(modes.id_type, modes.id_subtype, s.m_selId.i, ID_SEL_CORNER, corner);
    view.EnterCursorMode(modes.corner_selected);
    FinishEdit(view);
}

// Unlike an insert, a move leaves the corner numbers alone, so the selection stays valid and only
// the mode changes.
void DropMove(CCorvaneView& view, OutlineKind kind) {
    BoardViewState& s = view.State();
    view.Doc().BoardDisplayList().StopDragging();
    PushOutlines(view, kind);
    CPolyLine& outline = SelectedOutline(view, kind);
    outline.MoveCorner(s.m_selId.ii, s.m_lastCursorPoint.x, s.m_lastCursorPoint.y);
    outline.HighlightCornerBox(s.m_selId.ii);
    view.EnterCursorMode(ModesOf(kind).corner_selected);
    FinishEdit(view);
}

/// The side or corner that was being edited is highlighted again, not the outline's first.
void CancelInsert(CCorvaneView& view, OutlineKind kind) {
    CPolyLine& outline = SelectedOutline(view, kind);
    // The selection still names the side, since it is switched to a corner only by the drop.
    // Nothing was changed in the outline, so there is no undo record and no FinishEdit.
    const int side = view.State().m_selId.ii;
    outline.CancelInsertCornerDrag(side);
    outline.HighlightSideLine(side);
    view.EnterCursorMode(ModesOf(kind).side_selected);
}

void CancelMove(CCorvaneView& view, OutlineKind kind) {
    CPolyLine& outline = SelectedOutline(view, kind);
    const int corner = view.State().m_selId.ii;
    outline.CancelMoveCornerDrag(corner);
    view.EnterCursorMode(ModesOf(kind).corner_selected);
    outline.HighlightCornerBox(corner);
}

/// The area corner drags: the outline is clipped after the change, and a change the clipper
/// refuses is taken back at once.
void DropAreaCorner(CCorvaneView& view, bool insert) {
    // Records, stops the drag, edits and then clips, in that order: the state before the edit must
    // be on record by the time the clipper can refuse it.
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ia = s.m_selId.i;
    // Copied now, because the place is needed again after clipping, when the old area and corner
    // indices may no longer fit.
    const Point p = s.m_lastCursorPoint;
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    doc.BoardDisplayList().StopDragging();
    CNetList& nets = doc.NetList();
    if (insert)
        nets.InsertAreaCorner(net, ia, s.m_selId.ii + 1, p.x, p.y, 0);
    else
        nets.MoveAreaCorner(net, ia, s.m_selId.ii, p.x, p.y);
    // ArcsCross is the one result treated as a refusal; with any other the edit stands.
    if (nets.AreaOutlineChanged(net, ia, false, true, &doc.GetPrompter()) ==
        ClipResult::ArcsCross) {
        UndoUnclippableAreaEdit(view);
    } else {
        // Clipping may have moved the corner into another area: find it by its place.
        view.SelectAreaCorner(p.x, p.y);
        // No single connection is named here, unlike after a vertex move: a changed area can
        // matter to the net as a whole.
        ReoptimizeNet(view, net, std::nullopt);
    }
    // Reached on both paths, so a refused edit is finished like an accepted one.
    FinishEdit(view);
}

} // namespace

// This and the other one-line functions fix the kind of outline, because a ModeRow holds plain
// function pointers that take nothing but the view.
void DropBoardInsertCorner(CCorvaneView& view) {
    DropInsert(view, OutlineKind::Board);
}
void CancelBoardInsertCorner(CCorvaneView& view) {
    CancelInsert(view, OutlineKind::Board);
}
void DropBoardMoveCorner(CCorvaneView& view) {
    DropMove(view, OutlineKind::Board);
}
void CancelBoardMoveCorner(CCorvaneView& view) {
    CancelMove(view, OutlineKind::Board);
}
void DropMaskInsertCorner(CCorvaneView& view) {
    DropInsert(view, OutlineKind::Mask);
}
void CancelMaskInsertCorner(CCorvaneView& view) {
    CancelInsert(view, OutlineKind::Mask);
}
void DropMaskMoveCorner(CCorvaneView& view) {
    DropMove(view, OutlineKind::Mask);
}
void CancelMaskMoveCorner(CCorvaneView& view) {
    CancelMove(view, OutlineKind::Mask);
}

// The selection names a side here; DropAreaCorner puts the new corner at the index after it.
void DropAreaInsertCorner(CCorvaneView& view) {
    DropAreaCorner(view, true);
}

// The net's areas keep their corners; the side is selected again by the index the drag began with.
// Needs m_selNet to be set, as the drops do.
void CancelAreaInsertCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CNetList& nets = view.Doc().NetList();
    nets.AbortInsertAreaCorner(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    nets.SelectAreaSide(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_AREA_SIDE_SELECTED);
}

void DropAreaMoveCorner(CCorvaneView& view) {
    DropAreaCorner(view, false);
}

// The counterpart for a moved corner: the drag is dropped first, then the same corner is selected
// again.
void CancelAreaMoveCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CNetList& nets = view.Doc().NetList();
    nets.AbortMoveAreaCorner(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    nets.SelectAreaCorner(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_AREA_CORNER_SELECTED);
}
