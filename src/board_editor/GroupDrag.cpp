// Dragging a group: the group's items are hidden and their outline lines follow the cursor;
// the release moves the group there (one undo event), the right button or Esc shows it again
// where it was. A pasted group (mode 52) has recorded its undo event already: its drop only
// moves it, and cancelling its drag undoes the paste.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/GroupCommands.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QCursor>

#include <vector>

namespace {

// One straight line of the drag image, in board coordinates until StartGroupDrag makes it relative
// to the drag's origin.
struct Line {
    Length x1, y1, x2, y2;
};

// Takes two opposite corners in any order and goes round them: (0, 0) and (10, 5) give the lines
// to (10, 0), (10, 5), (0, 5) and back to (0, 0).
void Rectangle(std::vector<Line>& lines, Length x1, Length y1, Length x2, Length y2) {
    lines.push_back({x1, y1, x2, y1});
    lines.push_back({x2, y1, x2, y2});
    lines.push_back({x2, y2, x1, y2});
    lines.push_back({x1, y2, x1, y1});
}

// The pointer goes into the vector itself, so it holds only until the list is changed; an index
// out of range gives null.
CPolyLine* Outline(std::vector<CPolyLine>& list, int i) {
    return i >= 0 && std::size_t(i) < list.size() ? &list[std::size_t(i)] : nullptr;
}

// An area is reached through its owner net, a cutout or board outline through its index in the
// document's list, since such items have no owner. Trace items give null, so a vertex item adds no
// line to the drag image.
CPolyLine* SideOwner(CCorvaneDoc& doc, const id& item, void* owner) {
    if (item.type == ID_NET && item.st == ID_AREA) {
        auto* net = static_cast<cnet*>(owner);
        return item.i >= 0 && item.i < net->NumAreas() ? net->area[std::size_t(item.i)].poly.get()
                                                       : nullptr;
    }
    if (item.type == ID_SM_CUTOUT)
        return Outline(doc.SolderMaskCutouts(), item.i);
    if (item.type == ID_BOARD)
        return Outline(doc.BoardOutlines(), item.i);
    return nullptr;
}

/// Shows or hides every group item; returns the lines of the drag image.
std::vector<Line> SetGroupVisible(CCorvaneView& view, bool visible) {
    CCorvaneDoc& doc = view.Doc();
    const BoardViewState& s = view.State();
    CDisplayList& dl = doc.BoardDisplayList();
    std::vector<Line> lines;
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
        const id& item = s.m_groupIds[k];
        void* owner = s.m_groupPtrs[k];
        if (item.type == ID_PART) {
            auto& part = *static_cast<cpart*>(owner);
            doc.PartList().MakePartVisible(part, visible);
            if (const std::optional<Rect> r = doc.PartList().GetPartBoundingRect(part))
                Rectangle(lines, r->left, r->bottom, r->right, r->top);
        } else if (item.type == ID_TEXT) {
            auto& text = *static_cast<CText*>(owner);
            for (const stroke& st : text.Strokes())
                if (st.dl_el)
                    dl.SetElementVisible(st.dl_el, visible);
            const Point a = text.SelectionFirstCorner();
            const Point b = text.SelectionSecondCorner();
            Rectangle(lines, a.x, a.y, b.x, b.y);
        } else if (item.type == ID_NET && item.st == ID_CONNECT && item.sst == ID_SEL_SEG) {
            auto& net = *static_cast<cnet*>(owner);
            if (item.i < 0 || item.i >= net.NumCons())
                continue;
            cconnect& c = net.connect[std::size_t(item.i)];
            if (item.ii < 0 || item.ii >= c.NumSegs())
                continue;
            if (dl_element* el = c.seg[std::size_t(item.ii)].dl_el)
                dl.SetElementVisible(el, visible);
            // The vias at both ends go with the segment. A vertex between two group segments is
            // handled twice, which does no harm because both calls set the same state.
            doc.NetList().ShowViaAtVertex(net, item.i, item.ii, visible);
            doc.NetList().ShowViaAtVertex(net, item.i, item.ii + 1, visible);
            const cvertex& a = c.vtx[std::size_t(item.ii)];
            const cvertex& b = c.vtx[std::size_t(item.ii) + 1];
            lines.push_back({a.x, a.y, b.x, b.y});
        } else if (CPolyLine* poly = SideOwner(doc, item, owner);
                   poly && item.ii >= 0 && item.ii < poly->CountSides()) {
            // The call names no side, so it acts on the outline as a whole, while the drag image
            // gets only the sides that are group items.
            poly->SetSidesVisible(visible);
            // The end corner is asked for rather than taken as ii + 1, because the side that
            // closes a contour ends on its first corner.
            const int end = poly->GetSideEndCorner(item.ii);
            lines.push_back({poly->GetCornerX(item.ii), poly->GetCornerY(item.ii),
                             poly->GetCornerX(end), poly->GetCornerY(end)});
        }
    }
    return lines;
}

void DropGroup(CCorvaneView& view) {
    GroupCommands(view).EndGroupDrag();
}

void CancelGroup(CCorvaneView& view) {
    // Read before CancelGroupDrag, which switches to CUR_GROUP_SELECTED and so loses the
    // difference between a move and a paste.
    const bool pasted = view.CursorMode() == CUR_DRAG_GROUP_ADD;
    GroupCommands(view).CancelGroupDrag();
    CCorvaneDoc& doc = view.Doc();
    doc.BoardDisplayList().SetLayerVisible(LAY_RAT_LINE, doc.GetLayerVisible(LAY_RAT_LINE));
    if (pasted) {
        // The paste is one undo event; undoing it takes every pasted item away again.
        view.ClearSelection();
        // The selection has to be cleared before this, as the group arrays hold raw pointers to
        // the items the undo takes away.
        doc.OnEditUndo();
    }
    view.InvalidateView();
}

// Both modes share their handlers, which tell a move from a paste by the cursor mode still in
// force.
constexpr ModeRow ROWS[] = {
    {CUR_DRAG_GROUP, &DropGroup, &CancelGroup},
    {CUR_DRAG_GROUP_ADD, &DropGroup, &CancelGroup},
};

} // namespace

std::span<const ModeRow> GroupDragModes() {
    return ROWS;
}

// For a move the drag starts from the last mouse point; `anchor` is used only when placing.
void GroupCommands::StartGroupDrag(bool placing, Point anchor) {
    BoardViewState& s = m_view.State();
    CDisplayList& dl = m_view.Doc().BoardDisplayList();
    m_view.EnterCursorMode(placing ? CUR_DRAG_GROUP_ADD : CUR_DRAG_GROUP);
    if (placing)
        s.m_lastMousePoint = anchor;
    m_view.SnapToGridAndAngle(s.m_lastMousePoint, std::nullopt);
    const Point origin = s.m_lastCursorPoint;
    // Kept so that EndGroupDrag can work out the shift from here to the drop point.
    s.m_groupDragOrigin = origin;
    dl.SetLayerVisible(LAY_HILITE, false);
    // Hiding and collecting are one pass, and the drag array below needs the final number of
    // lines.
    const std::vector<Line> lines = SetGroupVisible(m_view, false);
    dl.MakeDragLineArray(int(lines.size()));
    // The lines are stored as offsets from the origin: with origin x 1000, a line starting at x
    // 1200 is stored with 200.
    for (const Line& l : lines)
        dl.AddDragLine(l.x1 - origin.x, l.y1 - origin.y, l.x2 - origin.x, l.y2 - origin.y);
    // Puts the pointer on the snapped origin, so that it and the drag image start from the same
    // place.
    if (m_view.isVisible())
        QCursor::setPos(dl.PcbToScreen(origin));
    dl.BeginDrag(origin.x, origin.y, 0, 0, CROSSHAIR_PLUS);
    m_view.InvalidateView();
}

// The lines of the drag image are not needed here and are dropped.
void GroupCommands::ShowGroupItems() {
    SetGroupVisible(m_view, true);
}

void GroupCommands::EndGroupDrag() {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    const bool pasted = s.m_cursorMode == CUR_DRAG_GROUP_ADD;
    const Point to = s.m_lastCursorPoint;
    // From origin (1000, 2000) to a drop at (1500, 1800) the shift is (500, -200). It is taken in
    // 64 bits because the difference of two coordinates may not fit a Length.
    const std::int64_t dx = std::int64_t(to.x) - s.m_groupDragOrigin.x;
    const std::int64_t dy = std::int64_t(to.y) - s.m_groupDragOrigin.y;
    // A drop that would take part of the group out of the range of coordinates is refused;
    // the drag goes on.
    if (!CanOffsetGroup(dx, dy)) {
        m_view.Beep();
        return;
    }
    doc.BoardDisplayList().StopDragging();
    // The undo event must be recorded while the items are still in their old places, so it comes
    // before OffsetGroup.
    if (!pasted)
        PushGroupUndo(false);
    // Comes before the move, which may renumber the trace items: here the indices are still those
    // the items were hidden by.
    ShowGroupItems();
    OffsetGroup(Length(dx), Length(dy));
    doc.BoardDisplayList().SetLayerVisible(LAY_HILITE, true);
    BoardSelection(m_view).HighlightGroup();
    // OffsetGroup shifts the centre of a moved group along with it; a pasted group has its centre
    // worked out afresh from where it landed.
    if (pasted)
        FindGroupCenter();
    m_view.EnterCursorMode(CUR_GROUP_SELECTED);
    s.m_selId.type = ID_GROUP_SELECTED;
    const bool ratlines = doc.GetLayerVisible(LAY_RAT_LINE);
    doc.BoardDisplayList().SetLayerVisible(LAY_RAT_LINE, ratlines);
    // Runs after the move so that the ratlines are worked out from the new pin positions.
    OptimizeGroupNets();
    FinishEdit(m_view);
}

// Nothing in the model has moved yet, so this only restores the display and the mode and records
// no undo event. The items of a pasted group are still on the board afterwards; CancelGroup then
// removes them by undoing the paste.
void GroupCommands::CancelGroupDrag() {
    BoardViewState& s = m_view.State();
    CDisplayList& dl = m_view.Doc().BoardDisplayList();
    dl.StopDragging();
    ShowGroupItems();
    dl.SetLayerVisible(LAY_HILITE, true);
    m_view.EnterCursorMode(CUR_GROUP_SELECTED);
    s.m_selId.type = ID_GROUP_SELECTED;
    BoardSelection(m_view).HighlightGroup();
}
