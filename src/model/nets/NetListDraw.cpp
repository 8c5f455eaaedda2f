// Drawing a connection: a line and a selector per segment, and per vertex a selector box
// and, where there is a via, a round pad on each copper layer and a hole. A net list without
// a display list draws nothing.

#include "model/nets/NetList.h"

void CNetList::DrawConnection(cnet& net, int ic) {
    if (!m_dlist)
        return;
    EraseConnection(net, ic);
    cconnect& c = Connection(net, ic);
    const int n = c.NumSegs();
    for (int is = 0; is < n; ++is) {
        const cseg& s = c.seg[is];
        AddSegmentElements(net, ic, is, s.IsRatline() ? net.visible : true, s.width);
    }
    const int last = c.IsStub() ? n : n - 1;
    for (int iv = 1; iv <= last; ++iv)
        UpdateVia(net, ic, iv, true);
    const cconnect& after = net.connect[ic];
    if (after.IsStub() && after.vtx.back().tee_ID)
        if (const auto tee = FindTeeVertexInNet(net, after.vtx.back().tee_ID))
            UpdateVia(net, tee->first, tee->second, true);
}

void CNetList::EraseConnection(cnet& net, int ic) {
    cconnect& c = Connection(net, ic);
    for (cseg& s : c.seg)
        s.Undraw();
    for (int iv = 0; iv < static_cast<int>(c.vtx.size()); ++iv)
        EraseVia(net, ic, iv);
}

void CNetList::EraseVia(cnet& net, int ic, int iv) {
    Connection(net, ic).vtx.at(iv).Undraw();
}

void CNetList::DrawVia(cnet& net, int ic, int iv) {
    cconnect& c = Connection(net, ic);
    cvertex& v = c.vtx.at(iv);
    if (!v.m_dlist)
        v.m_dlist = m_dlist;
    EraseVia(net, ic, iv);
    CDisplayList* dlist = v.m_dlist;
    if (!dlist)
        return;
    const id via_id = connection_element_id(ic, ID_VIA, iv);
    if (v.HasVia()) {
        for (int il = 0; il < m_layers; ++il)
            v.dl_el.push_back(dlist->Add(via_id, &net, LAY_TOP_COPPER + il, DL_CIRC, true, v.via_w,
                                         0, v.x, v.y, 0, 0, v.x, v.y));
        v.dl_hole = dlist->Add(via_id, &net, LAY_PAD_THRU, DL_HOLE, true, v.via_hole_w, 0, v.x, v.y,
                               0, 0, v.x, v.y);
    }
    // A branch end on a tee is selected through the tee's trace vertex.
    if (c.IsStub() && iv == c.NumSegs() && v.tee_ID)
        return;
    const int layer = v.HasVia() || iv == 0 ? LAY_SELECTION : c.seg[iv - 1].layer;
    v.dl_sel = dlist->AddSelector(connection_element_id(ic, ID_SEL_VERTEX, iv), &net, layer,
                                  DL_HOLLOW_RECT, true, 0, 0, v.x - VERTEX_SELECTOR_HALF,
                                  v.y - VERTEX_SELECTOR_HALF, v.x + VERTEX_SELECTOR_HALF,
                                  v.y + VERTEX_SELECTOR_HALF, 0, 0);
}
