// Nets following their parts: the links between net pins and part pins, reference
// designators that change, and connection ends that follow a part that was moved, rotated,
// flipped or given another footprint. Ratlines are not optimised here; the caller does that.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"

#include <algorithm>

// --- Links and names -------------------------------------------------------------------------

void CNetList::LinkPartToNets(cpart& part) {
    if (!m_plist)
        return;
    const std::string ref_des = m_plist->GetRefDes(part);
    for (auto& [name, net] : m_map)
        for (cpin& pin : net->pin)
            if (pin.ref_des == ref_des) {
                pin.part = &part;
                LinkPartPin(pin, *net);
            }
}

void CNetList::LinkNetToParts(cnet& net) {
    if (!m_plist)
        return;
    // Only the part pins are written; the net pins keep the part pointers they have.
    for (const cpin& pin : net.pin)
        if (cpart* part = m_plist->FindPart(pin.ref_des))
            if (const std::optional<int> index = m_plist->GetPinIndex(*part, pin.pin_name))
                m_plist->SetPinNet(*part, *index, &net);
}

void CNetList::RenamePartInNets(std::string_view old_ref_des, std::string_view new_ref_des) {
    for (auto& [name, net] : m_map)
        for (cpin& pin : net->pin)
            if (pin.ref_des == old_ref_des)
                pin.ref_des = std::string(new_ref_des);
}

// --- Connection ends at pins -----------------------------------------------------------------

void CNetList::MoveConnectionEndToPin(cnet& net, int ic, bool at_end, const PinPlace& place) {
    cconnect& c = Connection(net, ic);
    c.vtx.at(at_end ? c.NumSegs() : 0).pad_layer = place.layer;
    MoveConnectionEnd(net, ic, at_end, place.point);
}

void CNetList::MoveConnectionEnd(cnet& net, int ic, bool at_end, Point point) {
    cconnect& c = Connection(net, ic);
    const int n = c.NumSegs();
    cvertex& v = c.vtx.at(at_end ? n : 0);
    v.x = point.x;
    v.y = point.y;
    if (n == 0 || !m_dlist)
        return;
    cseg& s = c.seg[at_end ? n - 1 : 0];
    for (dl_element* el : {s.dl_el, s.dl_sel}) {
        if (!el)
            continue;
        if (at_end) {
            m_dlist->SetElementX2(el, v.x);
            m_dlist->SetElementY2(el, v.y);
        } else {
            m_dlist->SetElementX(el, v.x);
            m_dlist->SetElementY(el, v.y);
        }
        m_dlist->SetElementVisible(el, net.visible);
    }
}

// --- Moved parts -----------------------------------------------------------------------------

void CNetList::FollowMovedPin(cnet& net, int ic, bool at_end, const SegmentLook& before,
                              bool keep_trace) {
    const cconnect& c = Connection(net, ic);
    const cpin& pin = net.pin.at(at_end ? *c.end_pin : c.start_pin);
    const std::optional<PinPlace> place = GetPinPlace(pin);
    if (!place)
        return;
    // The end segment merges with the ratlines next to it; with the trace kept, the merged
    // segment is routed again as a whole.
    UnrouteSegment(net, ic, at_end ? c.NumSegs() - 1 : 0);
    MoveConnectionEndToPin(net, ic, at_end, *place);
    LinkPartPin(pin, net);
    // A pad-only pin that a flip put on the other side refuses the layer: a ratline stays.
    if (keep_trace && before.layer != LAY_RAT_LINE)
        RouteSegment(net, ic, at_end ? net.connect[ic].NumSegs() - 1 : 0, before.layer,
                     before.width);
}

void CNetList::OnPartMoved(cpart& part, bool keep_traces) {
    if (!m_plist)
        return;
    std::vector<cnet*> done;
    const int pins = m_plist->GetNumPins(part);
    for (int ip = 0; ip < pins; ++ip) {
        cnet* net = m_plist->GetPinNetByIndex(part, ip);
        if (!net || std::find(done.begin(), done.end(), net) != done.end())
            continue;
        done.push_back(net);
        for (int ic = 0; ic < net->NumCons(); ++ic) {
            const cconnect& c = net->connect[ic];
            if (c.seg.empty())
                continue;
            const bool start = net->pin.at(c.start_pin).part == &part;
            const bool end = c.end_pin && net->pin.at(*c.end_pin).part == &part;
            // Both ends are routed again as they were before either moved.
            const SegmentLook first{c.seg.front().layer, c.seg.front().width};
            const SegmentLook last{c.seg.back().layer, c.seg.back().width};
            if (start)
                FollowMovedPin(*net, ic, false, first, keep_traces);
            if (end)
                FollowMovedPin(*net, ic, true, last, keep_traces);
        }
    }
}

// --- Another footprint -----------------------------------------------------------------------

bool CNetList::FollowNewFootprintPin(cnet& net, int ic, bool at_end, cpart& part) {
    const cconnect& c = Connection(net, ic);
    const cpin& pin = net.pin.at(at_end ? *c.end_pin : c.start_pin);
    const std::optional<int> index = m_plist->GetPinIndex(part, pin.pin_name);
    if (!index) {
        RemoveConnection(net, ic, false);
        return false;
    }
    m_plist->SetPinNet(part, *index, &net);
    const Point point = m_plist->GetPinPointByName(part, pin.pin_name);
    const int n = c.NumSegs();
    const cvertex& v = c.vtx[at_end ? n : 0];
    const cseg& s = c.seg[at_end ? n - 1 : 0];
    // A segment reaches the new pad through its hole or on the copper of the part's side;
    // the vertex keeps the pad layer it has.
    const int side_layer = m_plist->GetSide(part) == 0 ? LAY_TOP_COPPER : LAY_BOTTOM_COPPER;
    const bool reaches =
        m_plist->GetPinLayerByName(part, pin.pin_name) == LAY_PAD_THRU || s.layer == side_layer;
    if (point == Point{v.x, v.y} && reaches)
        return true;
    if (!s.IsRatline())
        UnrouteSegment(net, ic, at_end ? n - 1 : 0);
    MoveConnectionEnd(net, ic, at_end, point);
    return true;
}

void CNetList::OnPartFootprintChanged(cpart& part) {
    if (!m_plist)
        return;
    const int pins = m_plist->GetNumPins(part);
    for (int ip = 0; ip < pins; ++ip)
        m_plist->SetPinNet(part, ip, nullptr);
    const std::string ref_des = m_plist->GetRefDes(part);
    for (auto& [name, net] : m_map) {
        for (int ic = net->NumCons() - 1; ic >= 0; --ic) {
            const cconnect& c = net->connect[ic];
            if (c.seg.empty())
                continue;
            const bool end = c.end_pin && net->pin.at(*c.end_pin).part == &part;
            if (net->pin.at(c.start_pin).part == &part &&
                !FollowNewFootprintPin(*net, ic, false, part))
                continue;
            if (end)
                FollowNewFootprintPin(*net, ic, true, part);
        }
        // Net pins whose names the new footprint lacks stay in the net, unlinked.
        for (cpin& pin : net->pin)
            if (pin.ref_des == ref_des)
                if (const std::optional<int> index = m_plist->GetPinIndex(part, pin.pin_name)) {
                    m_plist->SetPinNet(part, *index, net.get());
                    pin.part = &part;
                }
        ResolveOrphanBranches(*net, 0, true);
    }
}
