// Filling a group: the members of the selection rectangle, the group a single selection
// starts, looking members up and highlighting them.

#include "board_editor/BoardSelection.h"

#include "board_editor/BoardView.h"
#include "board_editor/GroupCommands.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <algorithm>

namespace {

/// A rectangle with its edges in order; "inside" includes the edges.
struct Box {
    Length x1, y1, x2, y2;
    // A rectangle may come with its edges in either order, so they are sorted here: left 50 and
    // right 10 become x1 = 10 and x2 = 50. Unsorted, Holds would refuse every point.
    explicit Box(const Rect& r)
        : x1(std::min(r.left, r.right)), y1(std::min(r.top, r.bottom)),
          x2(std::max(r.left, r.right)), y2(std::max(r.top, r.bottom)) {}
    bool Holds(Length x, Length y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

/// Calls f(side) for every side of the outline whose two corners lie inside the box.
template <typename F> void ForSidesInside(const CPolyLine& poly, const Box& box, F&& f) {
    for (int side = 0; side < poly.CountSides(); ++side) {
        // A side's number is also the number of its start corner. The end corner is asked of the
        // outline instead of being taken as side + 1.
        const int end = poly.GetSideEndCorner(side);
        if (box.Holds(poly.GetCornerX(side), poly.GetCornerY(side)) &&
            box.Holds(poly.GetCornerX(end), poly.GetCornerY(end)))
            f(side);
    }
}

// Plain bends in a trace fail this test, so a rectangle picks up their segments but not the
// vertices themselves.
bool IsTeeOrVia(const cvertex& v) {
    return v.tee_ID != 0 || v.HasVia();
}

} // namespace

// Both the id and the owner must match. A net's items are numbered within the net, so segment 0 of
// connection 0 has the same id in two nets and only the owner tells them apart.
std::optional<std::size_t> BoardSelection::FindGroupItem(const void* owner, const id& item) const {
    const BoardViewState& s = m_view.State();
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k)
        if (s.m_groupIds[k] == item && s.m_groupPtrs[k] == owner)
            return k;
    return std::nullopt;
}

// The ids and owners are parallel lists: entry k of one belongs to entry k of the other, so they
// must grow together. An item already present is ignored, which lets callers offer the same one
// repeatedly.
void BoardSelection::AddGroupItem(void* owner, const id& item) {
    BoardViewState& s = m_view.State();
    if (FindGroupItem(owner, item))
        return;
    s.m_groupIds.push_back(item);
    s.m_groupPtrs.push_back(owner);
}

// Turns a single selection into a group of one. In modes that can't start a group it returns with
// the state untouched. Board and cutout sides keep a null owner, since the index in their id finds
// them in the document's lists.
void BoardSelection::MakeGroupOfSelection(bool rectangle) {
    BoardViewState& s = m_view.State();
    void* owner = nullptr;
    switch (s.m_cursorMode) {
    case CUR_PART_SELECTED:
        owner = s.m_selPart;
        break;
    case CUR_TEXT_SELECTED:
        owner = s.m_selText;
        break;
    case CUR_SEG_SELECTED:
        owner = s.m_selNet;
        break;
    case CUR_AREA_SIDE_SELECTED:
        // An area side is owned by its net, then shares the rectangle check of the other sides.
        owner = s.m_selNet;
        [[fallthrough]];
    case CUR_SMCUTOUT_SIDE_SELECTED:
    case CUR_BOARD_SIDE_SELECTED:
        // A rectangle starts its group from a part, a text or a segment only.
        if (rectangle)
            return;
        break;
    default:
        return;
    }
    // The item must be added before the id's type is overwritten below, or the group would hold
    // the group marker instead of the selected item.
    AddGroupItem(owner, s.m_selId);
    m_view.EnterCursorMode(CUR_GROUP_SELECTED);
    s.m_selId.type = ID_GROUP_SELECTED;
}

void BoardSelection::EndSelectionRect(const Rect& rect, bool ctrl) {
    // The selection becomes a group first, so that the rectangle can extend it. If it can't start
    // one, the mode stays as it was, `add` is passed as false and the rectangle begins a new
    // selection.
    if (ctrl)
        MakeGroupOfSelection(true);
    SelectItemsInRect(rect, ctrl && m_view.CursorMode() == CUR_GROUP_SELECTED);
}

void BoardSelection::SelectItemsInRect(const Rect& rect, bool add) {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    if (!add)
        m_view.ClearSelection();
    const Box box(rect);
    // A part counts only when its whole bounding rectangle is inside; one without a rectangle is
    // skipped.
    if (MaskAllows(SEL_MASK_PARTS))
        for (cpart& part : doc.PartList().Parts())
            if (const std::optional<Rect> r = doc.PartList().GetPartBoundingRect(part))
                if (box.Holds(r->left, r->top) && box.Holds(r->right, r->bottom))
                    AddGroupItem(&part, GROUP_PART_ID);
    if (MaskAllows(SEL_MASK_CON))
        for (const auto& [name, net] : doc.NetList().Nets())
            for (int ic = 0; ic < int(net->connect.size()); ++ic) {
                const cconnect& c = net->connect[std::size_t(ic)];
                for (int is = 0; is < int(c.seg.size()); ++is) {
                    const cvertex& a = c.vtx[std::size_t(is)];
                    // A connection has one more vertex than it has segments, so segment `is` runs
                    // from vertex `is` to `is` + 1.
                    const cvertex& b = c.vtx[std::size_t(is) + 1];
                    const bool a_in = box.Holds(a.x, a.y);
                    const bool b_in = box.Holds(b.x, b.y);
                    // A segment needs both ends inside and its layer visible. The vertex tests
                    // below look at one end each and ignore the layer.
                    if (a_in && b_in && doc.GetLayerVisible(c.seg[std::size_t(is)].layer))
                        AddGroupItem(net.get(), id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, is));
                    if (a_in && IsTeeOrVia(a))
                        AddGroupItem(net.get(), id(ID_NET, ID_CONNECT, ic, ID_SEL_VERTEX, is));
                    // Checking the far end too is what reaches the last vertex. With 2 segments
                    // the near ends give vertices 0 and 1 and the far ends 1 and 2; AddGroupItem
                    // drops the repeated 1.
                    if (b_in && IsTeeOrVia(b))
                        AddGroupItem(net.get(), id(ID_NET, ID_CONNECT, ic, ID_SEL_VERTEX, is + 1));
                }
            }
    // A text's extent is read from its selection element in the display list, so without a display
    // list no text is picked.
    if (MaskAllows(SEL_MASK_TEXT) && m_view.DisplayList()) {
        const CDisplayList& dl = *m_view.DisplayList();
        for (CText& text : doc.TextList().Texts()) {
            const dl_element* sel = text.SelectionElement();
            if (sel && doc.GetLayerVisible(text.m_layer) &&
                box.Holds(dl.GetElementX(sel), dl.GetElementY(sel)) &&
                box.Holds(dl.GetElementX2(sel), dl.GetElementY2(sel)))
                AddGroupItem(&text, id(ID_TEXT, ID_TEXT_SEL));
        }
    }
    if (MaskAllows(SEL_MASK_AREAS))
        for (const auto& [name, net] : doc.NetList().Nets())
            for (int ia = 0; ia < int(net->area.size()); ++ia) {
                const CPolyLine* poly = net->area[std::size_t(ia)].poly.get();
                if (poly && doc.GetLayerVisible(poly->GetLayerNumber()))
                    ForSidesInside(*poly, box, [&](int side) {
                        AddGroupItem(net.get(), id(ID_NET, ID_AREA, ia, ID_SEL_SIDE, side));
                    });
            }
    // These outlines belong to no net, so the owner is null and `k` in the id says which outline
    // of the list is meant.
    auto add_outline_sides = [&](const std::vector<CPolyLine>& list, int type, int subtype) {
        for (int k = 0; k < int(list.size()); ++k)
            if (doc.GetLayerVisible(list[std::size_t(k)].GetLayerNumber()))
                ForSidesInside(list[std::size_t(k)], box, [&](int side) {
                    AddGroupItem(nullptr, id(type, subtype, k, ID_SEL_SIDE, side));
                });
    };
    if (MaskAllows(SEL_MASK_SM))
        add_outline_sides(doc.SolderMaskCutouts(), ID_SM_CUTOUT, ID_SM_CUTOUT);
    if (MaskAllows(SEL_MASK_BOARD))
        add_outline_sides(doc.BoardOutlines(), ID_BOARD, 1);
    // When adding, the earlier members are still in the list, so a rectangle that catches nothing
    // keeps the group instead of clearing it.
    if (s.m_groupIds.empty()) {
        m_view.ClearSelection();
    } else {
        HighlightGroup();
        m_view.EnterCursorMode(CUR_GROUP_SELECTED);
        s.m_selId.type = ID_GROUP_SELECTED;
    }
    s.m_arrowMoveUndo = false;
    s.m_rotateUndo = false;
    // This comes last because the membership must be final before the centre is worked out.
    GroupCommands(m_view).FindGroupCenter();
}

// Drops the present highlight and rebuilds it from the group's lists. The indices of connections,
// segments, vertices and outlines are checked against the model and stale ones skipped, but owners
// are used as they are, so they must still point to live objects.
void BoardSelection::HighlightGroup() {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    if (CDisplayList* dl = m_view.DisplayList())
        dl->CancelHighlight();
    auto outline_of = [&](std::vector<CPolyLine>& list, int k) -> CPolyLine* {
        return k >= 0 && std::size_t(k) < list.size() ? &list[std::size_t(k)] : nullptr;
    };
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
        const id& item = s.m_groupIds[k];
        void* owner = s.m_groupPtrs[k];
        CPolyLine* side_of = nullptr;
        // The id's type decides what the untyped owner is cast to, so each id must be stored with
        // an owner of the matching kind.
        switch (item.type) {
        case ID_PART:
            doc.PartList().HighlightPart(*static_cast<cpart*>(owner));
            break;
        case ID_TEXT:
            doc.TextList().HighlightText(*static_cast<CText*>(owner));
            break;
        case ID_NET: {
            auto* net = static_cast<cnet*>(owner);
            if (item.st == ID_AREA) {
                if (item.i >= 0 && std::size_t(item.i) < net->area.size())
                    side_of = net->area[std::size_t(item.i)].poly.get();
                break;
            }
            if (item.i < 0 || std::size_t(item.i) >= net->connect.size())
                break;
            const cconnect& c = net->connect[std::size_t(item.i)];
            if (item.sst == ID_SEL_SEG && item.ii >= 0 && std::size_t(item.ii) < c.seg.size())
                doc.NetList().HighlightSegment(*net, item.i, item.ii);
            else if (item.sst == ID_SEL_VERTEX && item.ii >= 0 &&
                     std::size_t(item.ii) < c.vtx.size()) {
                const cvertex& v = c.vtx[std::size_t(item.ii)];
                if (v.tee_ID || v.force_via_flag)
                    doc.NetList().HighlightVertex(*net, item.i, item.ii);
            }
            break;
        }
        case ID_SM_CUTOUT:
            side_of = outline_of(doc.SolderMaskCutouts(), item.i);
            break;
        case ID_BOARD:
            side_of = outline_of(doc.BoardOutlines(), item.i);
            break;
        default:
            break;
        }
        // Area, cutout and board sides all end here; a null outline means there is no side to
        // highlight.
        if (side_of)
            side_of->HighlightSideLine(item.ii);
    }
}
