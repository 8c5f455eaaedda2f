// Drawing a connection: a line and a selector per segment, and per vertex a selector box
// and, where there is a via, a round pad on each copper layer and a hole. Also showing and
// hiding ratlines, highlighting, and finding the vertex or pad under the cursor. A net list
// without a display list draws nothing.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"

#include <algorithm>
#include <cmath>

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
    // A pin vertex changes its via only by forcing, so a forced one is drawn as it stands.
    if (net.connect[ic].vtx.front().HasVia())
        DrawVia(net, ic, 0);
    if (!c.IsStub() && net.connect[ic].vtx.back().HasVia())
        DrawVia(net, ic, n);
    const cconnect& after = net.connect[ic];
    if (after.IsStub() && after.vtx.back().tee_ID)
        if (const auto tee = FindTeeVertexInNet(net, after.vtx.back().tee_ID))
            UpdateVia(net, tee->first, tee->second, true);
}

void CNetList::EraseConnection(cnet& net, int ic) {
    cconnect& c = Connection(net, ic);
    for (cseg& s : c.seg)
        s.Undraw();
    for (cvertex& v : c.vtx)
        v.Undraw();
}

void CNetList::EraseVia(cnet& net, int ic, int iv) {
    Connection(net, ic).vtx.at(iv).Undraw();
}

void CNetList::DrawVia(cnet& net, int ic, int iv) {
    cconnect& c = Connection(net, ic);
    cvertex& v = c.vtx.at(iv);
    if (!v.m_dlist)
        v.m_dlist = m_dlist;
    v.Undraw();
    CDisplayList* dlist = v.m_dlist;
    if (!dlist)
        return;
    const id via_id = connection_element_id(ic, ID_VIA, iv);
    if (v.HasVia()) {
        v.dl_el.reserve(static_cast<std::size_t>(std::max(m_layers, 0)));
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

// --- Showing and hiding ---------------------------------------------------------------------

void CNetList::SetNetVisible(cnet& net, bool visible) {
    if (net.visible == visible)
        return;
    for (cconnect& c : net.connect)
        for (cseg& s : c.seg) {
            // Routed copper stays visible and selectable while the ratlines are hidden.
            if (!s.m_dlist || (!visible && !s.IsRatline()))
                continue;
            s.m_dlist->SetElementVisible(s.dl_el, visible);
            s.m_dlist->SetElementVisible(s.dl_sel, visible);
        }
    for (carea& a : net.area)
        if (a.m_dlist)
            for (AreaPinContact& contact : a.pins)
                a.m_dlist->SetElementVisible(contact.thermal, visible);
    net.visible = visible;
}

void CNetList::ShowViaAtVertex(cnet& net, int ic, int iv, bool visible) {
    cvertex& v = Connection(net, ic).vtx.at(iv);
    if (!v.m_dlist)
        return;
    for (dl_element* pad : v.dl_el)
        v.m_dlist->SetElementVisible(pad, visible);
    v.m_dlist->SetElementVisible(v.dl_hole, visible);
}

// --- Highlighting ---------------------------------------------------------------------------

namespace {

/// The smallest vertex highlight, nm.
constexpr Length MIN_VERTEX_HIGHLIGHT = 508000;
/// The smallest size of a vertex for hit testing, nm.
constexpr Length MIN_VERTEX_HIT = 254000;

} // namespace

void CNetList::HighlightSegment(const cnet& net, int ic, int is) {
    const cseg& s = Connection(net, ic).seg.at(is);
    if (!m_dlist || !s.dl_el)
        return;
    const dl_element* el = s.dl_el;
    m_dlist->Highlight(DL_LINE, m_dlist->GetElementX(el), m_dlist->GetElementY(el),
                       m_dlist->GetElementX2(el), m_dlist->GetElementY2(el),
                       m_dlist->GetElementWidth(el), s.layer);
}

void CNetList::HighlightVertex(const cnet& net, int ic, int iv) {
    const cconnect& c = Connection(net, ic);
    const cvertex& v = c.vtx.at(iv);
    if (!m_dlist)
        return;
    const int n = c.NumSegs();
    Length size = 0;
    if (iv > 0 && iv < n)
        size = 2 * c.seg[iv - 1].width;
    if (iv < n)
        size = std::max(size, 2 * c.seg[iv].width);
    size = std::max({size, v.via_w, MIN_VERTEX_HIGHLIGHT});
    const Length half = size / 2;
    m_dlist->Highlight(DL_HOLLOW_RECT, v.x - half, v.y - half, v.x + half, v.y + half, 0, 0);
}

void CNetList::HighlightConnection(const cnet& net, int ic) {
    for (int is = 0; is < Connection(net, ic).NumSegs(); ++is)
        HighlightSegment(net, ic, is);
}

void CNetList::HighlightNet(const cnet& net) {
    for (int ic = 0; ic < net.NumCons(); ++ic)
        HighlightConnection(net, ic);
}

// --- Hit tests ------------------------------------------------------------------------------

std::optional<VertexRef> CNetList::HitTestVertices(cnet& net, int layer, Length x, Length y) const {
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        for (int j = 1; j < c.NumSegs(); ++j) {
            const cvertex& v = c.vtx[j];
            const cseg& before = c.seg[j - 1];
            const cseg& after = c.seg[j];
            // A bend is found only on the layer of its segments; a via on every layer.
            if (!v.HasVia() && layer != 0 && layer != before.layer && layer != after.layer &&
                !(before.IsRatline() && after.IsRatline()))
                continue;
            const Length size = std::max({before.width, v.via_w, after.width, MIN_VERTEX_HIT});
            const double distance = std::hypot(double(x) - v.x, double(y) - v.y);
            if (size / 2 > distance)
                return VertexRef{&net, ic, j};
        }
    }
    return std::nullopt;
}

std::optional<int> CNetList::HitTestNetPads(Length x, Length y, int layer, const cnet& net) const {
    if (!m_plist)
        return std::nullopt;
    for (int ip = 0; ip < net.NumPins(); ++ip) {
        const cpin& pin = net.pin[ip];
        if (pin.part && m_plist->TestHitOnPad(*pin.part, pin.pin_name, x, y, layer))
            return ip;
    }
    return std::nullopt;
}

bool CNetList::HitTestConnectionEndPad(Length x, Length y, const cnet& net, int ic, int layer,
                                       bool at_start) const {
    const cconnect& c = Connection(net, ic);
    const std::optional<int> ip = at_start ? std::optional<int>(c.start_pin) : c.end_pin;
    if (!ip || !m_plist)
        return false;
    const cpin& pin = net.pin.at(*ip);
    return pin.part && m_plist->TestHitOnPad(*pin.part, pin.pin_name, x, y, layer);
}
