// Moving traces and copper areas to other copper layers when the project's layer count
// changes: what lies on a layer that goes away becomes ratline or is deleted.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"

#include <optional>
#include <vector>

namespace {

/// Where a copper layer goes: its entry in the map (indexed by layer - LAY_TOP_COPPER) plus
/// LAY_TOP_COPPER; none when the layer goes away. A layer past the map's end, or an entry
/// outside the new layers, goes away too.
std::optional<int> remapped_layer(int layer, const std::vector<int>& map, int new_layers) {
    const int index = layer - LAY_TOP_COPPER;
    if (index < 0 || index >= static_cast<int>(map.size()))
        return std::nullopt;
    const int to = map[index];
    if (to < 0 || to >= new_layers)
        return std::nullopt;
    return to + LAY_TOP_COPPER;
}

/// Whether a trace on `layer` may end on a pin vertex of this pad layer.
bool pin_takes_layer(int pad_layer, int layer) {
    return pad_layer == 0 || pad_layer == LAY_PAD_THRU || pad_layer == layer;
}

/// Moves the connection's copper segments to their new layers, unroutes those whose layer
/// goes away and those that a pad-only pin no longer holds, and merges the ratlines.
void remap_connection_layers(CNetList& nlist, cnet& net, int ic, const std::vector<int>& map,
                             int new_layers) {
    cconnect& c = net.connect[ic];
    const int n = c.NumSegs();
    if (n == 0)
        return;
    for (int is = 0; is < n; ++is) {
        cseg& s = c.seg[is];
        if (s.layer < LAY_TOP_COPPER)
            continue;
        if (const std::optional<int> to = remapped_layer(s.layer, map, new_layers))
            s.layer = *to;
        else
            nlist.UnrouteSegmentOnly(net, ic, is);
    }
    if (!c.seg[0].IsRatline() && !pin_takes_layer(c.vtx[0].pad_layer, c.seg[0].layer))
        nlist.UnrouteSegmentOnly(net, ic, 0);
    if (!c.IsStub() && !c.seg[n - 1].IsRatline() &&
        !pin_takes_layer(c.vtx[n].pad_layer, c.seg[n - 1].layer))
        nlist.UnrouteSegmentOnly(net, ic, n - 1);
    nlist.MergeRatlineSegments(net, ic);
}

/// Decides every via of the net again once all its traces have their layers (a tee's via
/// depends on its branches).
void update_net_vias(CNetList& nlist, cnet& net) {
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        const int last = c.IsStub() ? c.NumSegs() : c.NumSegs() - 1;
        for (int iv = 1; iv <= last; ++iv)
            nlist.UpdateVia(net, ic, iv, false);
    }
}

/// Moves the net's areas to their new layers, from the last to the first; an area whose layer
/// goes away is deleted.
void remap_area_layers(CNetList& nlist, cnet& net, const std::vector<int>& map, int new_layers) {
    for (int ia = net.NumAreas() - 1; ia >= 0; --ia) {
        CPolyLine* poly = net.area[ia].poly.get();
        if (!poly || poly->GetLayerNumber() < LAY_TOP_COPPER)
            continue;
        if (const std::optional<int> to = remapped_layer(poly->GetLayerNumber(), map, new_layers)) {
            poly->SetLayerNumber(*to);
            if (poly->GetDisplayList())
                poly->ShowOnDisplayList();
        } else {
            nlist.DeleteArea(net, ia);
        }
    }
}

} // namespace

void CNetList::RemapCopperLayers(int new_layers, const std::vector<int>& layer_map,
                                 Prompter* prompter) {
    for (auto& [name, net_ptr] : m_map) {
        cnet& net = *net_ptr;
        for (int ic = 0; ic < net.NumCons(); ++ic)
            remap_connection_layers(*this, net, ic, layer_map, new_layers);
        update_net_vias(*this, net);
        // Tidying draws every connection again, which decides the vias of a drawn list.
        TidyConnection(net, nullptr);
        remap_area_layers(*this, net, layer_map, new_layers);
        MergeIntersectingAreas(net, true, false, prompter);
        // The contacts hold indices of pins and vertices, which tidying may have moved.
        FindNetAreaContacts(&net);
    }
    m_layers = new_layers;
}
