// The rubber bands of the board editor's trace commands. Each "begin" hides what the drag
// replaces and starts the display list's drag image; each "abort" shows it again and stops
// the drag. None of them changes the model: the editor finishes a drag with an editing
// operation, which redraws what it changes.

#include "model/nets/NetList.h"

namespace {

/// The display list draws a stub's drag without a via of its own at the start.
constexpr int NO_VIA_LAYER = 0;

} // namespace

// --- What a drag hides ------------------------------------------------------------------

/// Shows or hides the line of one segment. A ratline of a hidden net stays hidden.
static void show_segment_line(const cnet& net, const cconnect& c, int is, bool show) {
    const cseg& s = c.seg.at(is);
    if (s.m_dlist)
        s.m_dlist->SetElementVisible(s.dl_el, show && (net.visible || !s.IsRatline()));
}

/// Shows or hides the via thermals of vertex iv of connection ic (every vertex when iv is
/// nullopt). Thermals are drawn with the net's visible flag, so showing restores that.
static void show_via_thermals(cnet& net, int ic, std::optional<int> iv, bool show) {
    for (carea& a : net.area) {
        if (!a.m_dlist)
            continue;
        for (AreaViaContact& contact : a.vias)
            if (contact.ic == ic && (!iv || contact.iv == *iv))
                a.m_dlist->SetElementVisible(contact.thermal, show && net.visible);
    }
}

/// The other stubs of the net whose free end lies on the tee of vertex iv of connection ic.
static std::vector<int> branches_on_tee(const cnet& net, int ic, int iv) {
    std::vector<int> branches;
    const cconnect& c = net.connect.at(ic);
    const int tee = c.vtx.at(iv).tee_ID;
    if (!tee || iv >= c.NumSegs())
        return branches;
    for (int ib = 0; ib < net.NumCons(); ++ib) {
        const cconnect& b = net.connect[ib];
        if (ib != ic && b.IsStub() && b.NumSegs() > 0 && b.vtx.back().tee_ID == tee)
            branches.push_back(ib);
    }
    return branches;
}

// --- Moving the end of a stub -----------------------------------------------------------

void CNetList::BeginDragEndVertex(cnet& net, int ic, int iv, int crosshair) {
    const cconnect& c = Connection(net, ic);
    const cvertex& from = c.vtx.at(iv - 1);
    const cseg& s = c.seg.at(iv - 1);
    if (!m_dlist)
        return;
    m_dlist->CancelHighlight();
    show_segment_line(net, c, iv - 1, false);
    ShowViaAtVertex(net, ic, iv, false);
    show_via_thermals(net, ic, iv, false);
    m_dlist->BeginDragTraceSegment(from.x, from.y, from.x, from.y, s.layer, s.width, s.layer, 0, 0,
                                   crosshair, DSS_STRAIGHT, 0);
}

void CNetList::AbortDragEndVertex(cnet& net, int ic, int iv) {
    const cconnect& c = Connection(net, ic);
    if (m_dlist)
        m_dlist->StopDragging();
    show_segment_line(net, c, iv - 1, true);
    ShowViaAtVertex(net, ic, iv, true);
    show_via_thermals(net, ic, iv, true);
}

// --- Moving a trace vertex --------------------------------------------------------------

void CNetList::BeginDragVertex(cnet& net, int ic, int iv, Length x, Length y, int crosshair) {
    const cconnect& c = Connection(net, ic);
    const cvertex& before = c.vtx.at(iv - 1);
    const cvertex& after = c.vtx.at(iv + 1);
    if (!m_dlist)
        return;
    m_dlist->CancelHighlight();
    show_segment_line(net, c, iv - 1, false);
    show_segment_line(net, c, iv, false);
    ShowViaAtVertex(net, ic, iv, false);
    show_via_thermals(net, ic, iv, false);
    // The branches on a tee follow the vertex: one rubber band from each branch's last bend.
    const std::vector<int> branches = branches_on_tee(net, ic, iv);
    if (!branches.empty()) {
        m_dlist->MakeDragRatlineArray(static_cast<int>(branches.size()), 0);
        for (int ib : branches) {
            const cconnect& b = net.connect[ib];
            const cvertex& fixed = b.vtx[b.NumSegs() - 1];
            m_dlist->AddDragRatline(fixed.x, fixed.y, 0, 0);
            show_segment_line(net, b, b.NumSegs() - 1, false);
        }
        m_dlist->BeginDrag(0, 0, 0, LAY_RAT_LINE, CROSSHAIR_PLUS);
    }
    const cseg& s1 = c.seg[iv - 1];
    const cseg& s2 = c.seg[iv];
    m_dlist->BeginDragVertex(x, y, before.x, before.y, after.x, after.y, s1.layer, s2.layer,
                             s1.width, s2.width, DSS_STRAIGHT, DSS_STRAIGHT, NO_VIA_LAYER, 0, 0,
                             false, crosshair);
}

void CNetList::AbortDragVertex(cnet& net, int ic, int iv) {
    const cconnect& c = Connection(net, ic);
    show_segment_line(net, c, iv - 1, true);
    show_segment_line(net, c, iv, true);
    ShowViaAtVertex(net, ic, iv, true);
    show_via_thermals(net, ic, std::nullopt, true);
    for (int ib : branches_on_tee(net, ic, iv)) {
        const cconnect& b = net.connect[ib];
        show_segment_line(net, b, b.NumSegs() - 1, true);
    }
    if (m_dlist)
        m_dlist->StopDragging();
}

// --- Moving a segment parallel to itself ------------------------------------------------

void CNetList::BeginMoveSegment(cnet& net, int ic, int is, Length x, Length y, int crosshair,
                                bool next_segment) {
    const cconnect& c = Connection(net, ic);
    const cvertex& p0 = c.vtx.at(is - 1);
    const cvertex& p1 = c.vtx.at(is);
    const cvertex& p2 = c.vtx.at(is + 1);
    const cvertex* p3 = next_segment ? &c.vtx.at(is + 2) : nullptr;
    if (!m_dlist)
        return;
    m_dlist->CancelHighlight();
    show_segment_line(net, c, is - 1, false);
    show_segment_line(net, c, is, false);
    if (next_segment)
        show_segment_line(net, c, is + 1, false);
    ShowViaAtVertex(net, ic, is, false);
    ShowViaAtVertex(net, ic, is + 1, false);
    for (int iv : {is - 1, is, is + 1})
        show_via_thermals(net, ic, iv, false);
    const cseg& s0 = c.seg[is - 1];
    const cseg& s1 = c.seg[is];
    // Without a next segment its point, layer and width are 0 and its style DSS_NONE.
    const int layer2 = p3 ? c.seg[is + 1].layer : 0;
    const Length width2 = p3 ? c.seg[is + 1].width : 0;
    m_dlist->BeginDragSegmentMove(
        x, y, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3 ? p3->x : 0, p3 ? p3->y : 0, s0.layer,
        s1.layer, layer2, s0.width, s1.width, width2, DSS_STRAIGHT, DSS_STRAIGHT,
        next_segment ? DSS_STRAIGHT : DSS_NONE, NO_VIA_LAYER, 0, 0, crosshair);
}

void CNetList::AbortMoveSegment(cnet& net, int ic, int is) {
    const cconnect& c = Connection(net, ic);
    // The next segment, when there is one, was hidden with the others; showing it again is
    // harmless when it was not.
    for (int k = is - 1; k <= is + 1 && k < c.NumSegs(); ++k)
        show_segment_line(net, c, k, true);
    ShowViaAtVertex(net, ic, is, true);
    ShowViaAtVertex(net, ic, is + 1, true);
    for (int iv : {is - 1, is, is + 1})
        show_via_thermals(net, ic, iv, true);
    if (m_dlist)
        m_dlist->StopDragging();
}

// --- Routing a ratline and inserting a vertex -------------------------------------------

void CNetList::BeginRouteRatline(cnet& net, int ic, int is, Length x, Length y, int layer,
                                 int layer2, Length width, int via_layer, Length via_w,
                                 Length via_hole_w, RouteDirection dir, int crosshair) {
    const cconnect& c = Connection(net, ic);
    const cvertex& a = c.vtx.at(is);
    const cvertex& b = c.vtx.at(is + 1);
    if (!m_dlist)
        return;
    m_dlist->CancelHighlight();
    show_segment_line(net, c, is, false);
    // The rest of the ratline runs on from the cursor, one unit wide.
    m_dlist->BeginDragVertex(x, y, a.x, a.y, b.x, b.y, layer, layer2, width, 1, DSS_STRAIGHT,
                             DSS_STRAIGHT, via_layer, via_w, via_hole_w,
                             dir != RouteDirection::FromStart, crosshair);
}

void CNetList::AbortRouteRatline(cnet& net, int ic, int is) {
    show_segment_line(net, Connection(net, ic), is, true);
    if (m_dlist)
        m_dlist->StopDragging();
}

void CNetList::BeginInsertVertex(cnet& net, int ic, int is, Length x, Length y, int layer,
                                 Length width, int crosshair) {
    const cconnect& c = Connection(net, ic);
    const cvertex& a = c.vtx.at(is);
    const cvertex& b = c.vtx.at(is + 1);
    if (!m_dlist)
        return;
    m_dlist->CancelHighlight();
    show_segment_line(net, c, is, false);
    m_dlist->BeginDragVertex(x, y, a.x, a.y, b.x, b.y, layer, layer, width, width, DSS_STRAIGHT,
                             DSS_STRAIGHT, layer, 0, 0, false, crosshair);
}

void CNetList::AbortInsertVertex(cnet& net, int ic, int is) {
    AbortRouteRatline(net, ic, is);
}

// --- Drawing a stub trace ---------------------------------------------------------------

void CNetList::BeginDragStubTrace(cnet& net, int ic, int iv, Length x, Length y, int layer,
                                  Length width, int via_layer, Length via_w, Length via_hole_w,
                                  int crosshair, int inflection_mode) {
    const cvertex& from = Connection(net, ic).vtx.at(iv);
    if (!m_dlist)
        return;
    m_dlist->CancelHighlight();
    ShowViaAtVertex(net, ic, iv, false);
    show_via_thermals(net, ic, std::nullopt, false);
    m_dlist->BeginDragTraceSegment(x, y, from.x, from.y, layer, width, via_layer, via_w, via_hole_w,
                                   crosshair, DSS_STRAIGHT, inflection_mode);
}

void CNetList::AbortDragStubTrace(cnet& net, int ic, int iv) {
    ShowViaAtVertex(net, ic, iv, true);
    show_via_thermals(net, ic, std::nullopt, true);
    if (m_dlist)
        m_dlist->StopDragging();
    FindNetAreaContacts(&net);
}
