// The selection operations that the commands share: running a command by id, the refusal
// beep, selecting an area corner by position, selecting a renumbered connection again, and
// whether the selected segment may be moved.

#include "board_editor/BoardView.h"

#include "board_editor/ViewCommands.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

// The operations share the view's one selection state: m_selNet holds the net, m_selId the item
// within it and the cursor mode the kind of item. Both selecting operations cancel the old
// highlight, set the id and let the net list draw the new highlight; when the item cannot be found
// they end in ClearSelection. RunCommand returns false for an id without a row or without a
// handler, and CanMoveSegment only reads the state.
bool CCorvaneView::RunCommand(int command_id) {
    const ViewCommandRow* row = FindViewCommand(command_id);
    if (!row || !row->handler)
        return false;
    row->handler(*this);
    return true;
}

void CCorvaneView::Beep() {
    m_doc.GetPrompter().Beep();
}

void CCorvaneView::SelectAreaCorner(Length x, Length y) {
    BoardViewState& s = m_state;
    if (CDisplayList* dlist = DisplayList())
        dlist->CancelHighlight();
    cnet* net = s.m_selNet;
    if (net) {
        for (int ia = 0; ia < int(net->area.size()); ++ia) {
            const CPolyLine& poly = *net->area[std::size_t(ia)].poly;
            for (int ic = 0; ic < poly.CountCorners(); ++ic) {
                // Both coordinates must match exactly, in nm. When areas share a corner position,
                // the lowest area index wins.
                if (poly.GetCornerX(ic) != x || poly.GetCornerY(ic) != y)
                    continue;
                s.m_selId = id(ID_NET, ID_AREA, ia, ID_SEL_CORNER, ic);
                EnterCursorMode(CUR_AREA_CORNER_SELECTED);
                m_doc.NetList().HighlightAreaCorner(*net, ia, ic);
                return;
            }
        }
    }
    ClearSelection();
}

void CCorvaneView::ReselectConnection(std::optional<int> ic) {
    BoardViewState& s = m_state;
    const int mode = s.m_cursorMode;
    cnet* net = s.m_selNet;
    // An empty, negative or too large number means the connection is gone, and the selection is
    // then cleared.
    const bool valid = net && ic && *ic >= 0 && *ic < int(net->connect.size());
    if (!valid || mode < CUR_SEG_SELECTED || mode > CUR_NET_SELECTED) {
        ClearSelection();
        return;
    }
    if (CDisplayList* dlist = DisplayList())
        dlist->CancelHighlight();
    // Only the connection index is replaced. The segment or vertex index stays as it was, so it is
    // checked below against the connection now found there.
    s.m_selId.i = *ic;
    CNetList& nets = m_doc.NetList();
    const cconnect& c = net->connect[std::size_t(*ic)];
    switch (mode) {
    case CUR_SEG_SELECTED:
    case CUR_RAT_SELECTED:
        if (s.m_selId.ii >= 0 && s.m_selId.ii < int(c.seg.size()))
            nets.HighlightSegment(*net, *ic, s.m_selId.ii);
        else
            ClearSelection();
        break;
    case CUR_VTX_SELECTED:
    case CUR_END_VTX_SELECTED:
        if (s.m_selId.ii >= 0 && s.m_selId.ii < int(c.vtx.size()))
            nets.HighlightVertex(*net, *ic, s.m_selId.ii);
        else
            ClearSelection();
        break;
    case CUR_CONNECT_SELECTED:
        nets.HighlightConnection(*net, *ic);
        break;
    default:
        nets.HighlightNet(*net);
        break;
    }
}

bool CCorvaneView::CanMoveSegment() const {
    const BoardViewState& s = m_state;
    const cnet* net = s.m_selNet;
    const int ic = s.m_selId.i;
    const int is = s.m_selId.ii;
    if (!net || ic < 0 || ic >= int(net->connect.size()))
        return false;
    const cconnect& c = net->connect[std::size_t(ic)];
    if (is < 0 || is >= int(c.seg.size()))
        return false;
    const int layer = c.seg[std::size_t(is)].layer;
    const cvertex& start = c.vtx[std::size_t(is)];
    // Segment `is` runs from vertex is to vertex is + 1: segment 2 joins vertices 2 and 3.
    const cvertex& end = c.vtx[std::size_t(is) + 1];
    const CNetList& nets = m_doc.NetList();
    // A segment end on a pad of the connection or on a tee is fixed, and one fixed end is enough
    // to refuse the move.
    if (nets.HitTestConnectionEndPad(start.x, start.y, *net, ic, layer, true) || start.tee_ID)
        return false;
    if (nets.HitTestConnectionEndPad(end.x, end.y, *net, ic, layer, false) || end.tee_ID)
        return false;
    return true;
}
