// Nets following a part that was given another footprint: connection ends move to the new
// pins, traces that no longer reach their pin become ratlines, and connections to pins the new
// footprint lacks go.

#include "model/nets/NetList.h"

#include "model/footprints/Shape.h"
#include "model/nets/PartPinLinks.h"

namespace {

/// Moves one end vertex of a connection onto its pin and the touching segment's elements with
/// it; the vertex's pad layer stays as it was.
void move_end_to_pin(CDisplayList* dlist, const cnet& net, cconnect& c, bool at_end, Point pin) {
    cvertex& v = at_end ? c.vtx.back() : c.vtx.front();
    v.x = pin.x;
    v.y = pin.y;
    cseg& s = at_end ? c.seg.back() : c.seg.front();
    if (!dlist)
        return;
    for (dl_element* el : {s.dl_el, s.dl_sel}) {
        if (!el)
            continue;
        if (at_end) {
            dlist->SetElementX2(el, pin.x);
            dlist->SetElementY2(el, pin.y);
        } else {
            dlist->SetElementX(el, pin.x);
            dlist->SetElementY(el, pin.y);
        }
        dlist->SetElementVisible(el, net.visible);
    }
}

} // namespace

void CNetList::OnPartFootprintChanged(cpart& part) {
    PartPinLinks& parts = *m_plist;
    const CShape* shape = parts.GetFootprint(part);
    const int pin_count = shape ? shape->GetNumPins() : 0;
    for (int i = 0; i < pin_count; ++i)
        parts.SetPinNet(part, i, nullptr);
    const int side_layer = parts.GetSide(part) == 0 ? LAY_TOP_COPPER : LAY_BOTTOM_COPPER;
    const std::string ref_des = parts.GetRefDes(part);

    for (auto& [name, net_ptr] : m_map) {
        cnet& net = *net_ptr;
        for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
            if (net.connect[ic].NumSegs() == 0)
                continue;
            for (const bool at_end : {false, true}) {
                cconnect& c = net.connect[ic];
                const std::optional<int> pin_index =
                    at_end ? c.end_pin : std::optional<int>(c.start_pin);
                if (!pin_index || net.pin[*pin_index].part != &part)
                    continue;
                const std::string& pin_name = net.pin[*pin_index].pin_name;
                const std::optional<int> fp_pin = parts.GetPinIndex(part, pin_name);
                if (!fp_pin) {
                    RemoveConnection(net, ic, false);
                    break;
                }
                parts.SetPinNet(part, *fp_pin, &net);
                const Point pin = parts.GetPinPointByName(part, pin_name);
                const int is = at_end ? c.NumSegs() - 1 : 0;
                const bool reaches =
                    c.seg[is].layer == side_layer || shape->pins[*fp_pin].hole != 0;
                const cvertex& v = at_end ? c.vtx.back() : c.vtx.front();
                if (v.x == pin.x && v.y == pin.y && reaches)
                    continue;
                if (!c.seg[is].IsRatline())
                    UnrouteSegment(net, ic, is);
                move_end_to_pin(m_dlist, net, net.connect[ic], at_end, pin);
            }
        }
        for (cpin& p : net.pin) {
            if (p.ref_des != ref_des)
                continue;
            if (const std::optional<int> fp_pin = parts.GetPinIndex(part, p.pin_name)) {
                parts.SetPinNet(part, *fp_pin, &net);
                p.part = &part;
            }
        }
        ResolveOrphanBranches(net, 0, true);
    }
}
