// Vias and tees. Whether a trace vertex has a via is never asked of the user: it follows from
// the vertex's segments, its forced-via flag and the tee it belongs to, and every operation
// that changes one of those asks UpdateVia again.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"
#include "platform/Error.h"

#include <algorithm>
#include <chrono>
#include <functional>

void CNetList::UpdateVia(cnet& net, int ic, int iv, bool draw) {
    cconnect& c = Connection(net, ic);
    cvertex& v = c.vtx.at(iv);
    const int n = c.NumSegs();
    bool needs_via = false;
    if (v.force_via_flag) {
        needs_via = true;
    } else if (c.IsStub() && iv == n) {
        // A branch end has no via of its own; the tee's trace vertex decides for both.
        if (v.tee_ID)
            if (const auto tee = FindTeeVertexInNet(net, v.tee_ID))
                UpdateVia(net, tee->first, tee->second, true);
    } else if (iv == 0 || iv == n) {
        // A pin vertex has a via exactly while it is forced: clearing the force takes it away.
        if (v.HasVia()) {
            v.via_w = 0;
            v.via_hole_w = 0;
            if (draw)
                EraseVia(net, ic, iv);
        }
        return;
    } else if (v.tee_ID) {
        needs_via = TeeJoinsLayers(net, v.tee_ID);
    } else {
        v.pad_layer = 0;
        const cseg& before = c.seg[iv - 1];
        const cseg& after = c.seg[iv];
        needs_via = before.layer != after.layer && !before.IsRatline() && !after.IsRatline();
    }
    if (!needs_via) {
        v.via_w = 0;
        v.via_hole_w = 0;
    } else if (v.via_w == 0 || v.via_hole_w == 0) {
        const NetWidths widths = ResolveNetWidths(net);
        v.via_w = widths.via_w;
        v.via_hole_w = widths.via_hole_w;
    }
    if (draw && m_dlist)
        DrawVia(net, ic, iv);
}

void CNetList::SetForcedVia(cnet& net, int ic, int iv, bool find_contacts) {
    Connection(net, ic).vtx.at(iv).force_via_flag = true;
    UpdateVia(net, ic, iv, true);
    if (find_contacts)
        FindNetAreaContacts(&net);
}

void CNetList::ClearForcedVia(cnet& net, int ic, int iv, bool find_contacts) {
    Connection(net, ic).vtx.at(iv).force_via_flag = false;
    UpdateVia(net, ic, iv, true);
    if (find_contacts)
        FindNetAreaContacts(&net);
}

int CNetList::GetViaLayerStatus(const cnet& net, int ic, int iv, int layer) const {
    const cconnect& c = Connection(net, ic);
    const cvertex& v = c.vtx.at(iv);
    const int n = c.NumSegs();
    if (iv == 0 || (!v.HasVia() && !v.tee_ID))
        return 0;
    // A branch end on a tee that joins no layers is plain trace copper on its own layer.
    if (iv == n && v.tee_ID && c.seg[n - 1].layer == layer && !TeeJoinsLayers(net, v.tee_ID))
        return 0;
    int status = 0;
    if (c.seg[iv - 1].layer == layer || (iv < n && c.seg[iv].layer == layer))
        status |= VIA_TRACE;
    for (const carea& a : net.area) {
        if (a.poly->GetLayerNumber() != layer)
            continue;
        for (const AreaViaContact& contact : a.vias)
            if (contact.ic == ic && contact.iv == iv)
                status |= VIA_AREA;
    }
    return status;
}

ViaPad CNetList::GetViaPadOnLayer(const cnet& net, int ic, int iv, int layer) const {
    const cconnect& c = Connection(net, ic);
    const cvertex& v = c.vtx.at(iv);
    ViaPad pad{v.via_w, v.via_hole_w, GetViaLayerStatus(net, ic, iv, layer)};
    if (layer <= LAY_BOTTOM_COPPER)
        return pad;
    // On an inner layer a via has a pad only where a trace or an area joins it there.
    if (pad.status == 0) {
        pad.pad_w = 0;
        return pad;
    }
    if (c.IsStub() && iv == c.NumSegs() && v.tee_ID)
        if (const auto tee = FindTeeVertexInNet(net, v.tee_ID)) {
            const cvertex& trace = net.connect[tee->first].vtx[tee->second];
            pad.pad_w = trace.via_w;
            pad.hole_w = trace.via_hole_w;
            return pad;
        }
    pad.pad_w = static_cast<Length>(std::int64_t{pad.hole_w} + 2 * std::int64_t{m_annular_ring});
    return pad;
}

template <class Visit>
std::optional<bool> CNetList::VisitIndexedTeeConnections(const cnet& net, int tee_id,
                                                         Visit visit) const {
    if (m_tee_index.net != &net)
        return std::nullopt;
    const auto it = m_tee_index.connections.find(tee_id);
    if (it == m_tee_index.connections.end())
        return false;
    // Each erase was at or below every connection erased before it, so it moved only those
    // above it down by one, and a connection's position now is its position then less the
    // erases below it.
    const std::vector<int>& erased = m_tee_index.erased;
    for (const int ic : it->second) {
        if (std::binary_search(erased.begin(), erased.end(), ic, std::greater<>()))
            continue;
        const auto below =
            erased.end() - std::upper_bound(erased.begin(), erased.end(), ic, std::greater<>());
        if (visit(ic - static_cast<int>(below)))
            return true;
    }
    return false;
}

bool CNetList::TeeJoinsLayers(const cnet& net, int tee_id) const {
    std::optional<int> first;
    // Whether the segments on either side of vertex j of c bring a second copper layer.
    const auto joins = [&first](const cconnect& c, int j) {
        const int n = c.NumSegs();
        for (int is : {j - 1, j}) {
            if (is >= n || c.seg[is].layer <= LAY_PAD_THRU)
                continue;
            if (!first)
                first = c.seg[is].layer;
            else if (*first != c.seg[is].layer)
                return true;
        }
        return false;
    };
    const std::optional<bool> indexed = VisitIndexedTeeConnections(net, tee_id, [&](int ic) {
        const cconnect& c = net.connect[ic];
        for (int j = 1; j <= c.NumSegs(); ++j)
            if (c.vtx[j].tee_ID == tee_id && joins(c, j))
                return true;
        return false;
    });
    if (indexed)
        return *indexed;
    for (const cconnect& c : net.connect) {
        const int n = c.NumSegs();
        for (int j = 1; j <= n; ++j)
            if (c.vtx[j].tee_ID == tee_id && joins(c, j))
                return true;
    }
    return false;
}

void CNetList::BuildTeeIndex(const cnet& net) {
    TeeIndex& index = m_tee_index;
    index.Clear();
    index.net = &net;
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        for (int j = 1; j <= c.NumSegs(); ++j) {
            if (!c.vtx[j].tee_ID)
                continue;
            std::vector<int>& holders = index.connections[c.vtx[j].tee_ID];
            if (holders.empty() || holders.back() != ic)
                holders.push_back(ic);
        }
    }
}

void CNetList::TeeIndexVertexTagged(const cnet& net, int ic, int tee_id) {
    if (m_tee_index.net != &net || tee_id == 0)
        return;
    std::vector<int>& holders = m_tee_index.connections[tee_id];
    if (!holders.empty() && holders.back() == ic)
        return;
    // The lists hold positions at the time of filing in rising order, which a new last
    // connection keeps only while no erase has moved the others.
    if (!m_tee_index.erased.empty() || ic != net.NumCons() - 1 ||
        (!holders.empty() && holders.back() > ic)) {
        DropTeeIndex();
        return;
    }
    holders.push_back(ic);
}

void CNetList::TeeIndexConnectionErased(int ic) {
    if (m_tee_index.net)
        m_tee_index.erased.push_back(ic);
}

std::optional<int> CNetList::FindTeeId(int tee_id) const {
    const auto it = std::find(m_tee.begin(), m_tee.end(), tee_id);
    if (it == m_tee.end())
        return std::nullopt;
    return static_cast<int>(it - m_tee.begin());
}

int CNetList::NewTeeId() {
    // Tee ids lie in 1 .. PoolRandom::MAX, drawn from a generator of the call's own, so that
    // making a tee never disturbs the sequences of the id pools.
    if (static_cast<int>(m_tee.size()) >= PoolRandom::MAX)
        throw CorvaneError("Unable to create a new tee: all tee ids are in use");
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    PoolRandom random(static_cast<std::uint32_t>(seconds.count()));
    int tee_id = 0;
    do
        tee_id = random.next();
    while (tee_id == 0 || m_tee_in_use.contains(tee_id));
    m_tee.push_back(tee_id);
    m_tee_in_use.insert(tee_id);
    return tee_id;
}

void CNetList::AddTeeId(int tee_id) {
    if (tee_id != 0 && m_tee_in_use.insert(tee_id).second)
        m_tee.push_back(tee_id);
}

void CNetList::DropTeeId(int tee_id) {
    if (m_tee_in_use.erase(tee_id) == 0)
        return;
    if (const std::optional<int> index = FindTeeId(tee_id))
        m_tee.erase(m_tee.begin() + *index);
}

std::optional<std::pair<int, int>> CNetList::FindTeeVertexInNet(const cnet& net, int tee_id) const {
    std::optional<std::pair<int, int>> found;
    const std::optional<bool> indexed = VisitIndexedTeeConnections(net, tee_id, [&](int ic) {
        const cconnect& c = net.connect[ic];
        for (int iv = 1; iv < c.NumSegs(); ++iv)
            if (c.vtx[iv].tee_ID == tee_id) {
                found = std::pair{ic, iv};
                return true;
            }
        return false;
    });
    if (indexed)
        return found;
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        for (int iv = 1; iv < c.NumSegs(); ++iv)
            if (c.vtx[iv].tee_ID == tee_id)
                return std::pair{ic, iv};
    }
    return std::nullopt;
}

std::optional<VertexRef> CNetList::FindTeeVertex(int tee_id) const {
    for (const auto& [name, net] : m_map)
        if (const auto found = FindTeeVertexInNet(*net, tee_id))
            return VertexRef{net.get(), found->first, found->second};
    return std::nullopt;
}

std::optional<int> CNetList::ClearTee(cnet& net, int tee_id) {
    std::optional<int> lowest;
    for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
        cconnect& c = net.connect[ic];
        for (int j = 0; j < c.NumSegs(); ++j) {
            if (c.vtx[j].tee_ID != tee_id)
                continue;
            c.vtx[j].tee_ID = 0;
            UpdateVia(net, ic, j, true);
            lowest = ic;
        }
    }
    DropTeeId(tee_id);
    return lowest;
}

bool CNetList::ClearTeeIfUnused(cnet& net, int tee_id) {
    for (const cconnect& c : net.connect)
        if (c.vtx.back().tee_ID == tee_id)
            return true;
    if (const std::optional<int> ic = ClearTee(net, tee_id))
        MergeRatlineSegments(net, *ic);
    return false;
}

bool CNetList::DetachBranch(cnet& net, int ic) {
    cconnect& c = Connection(net, ic);
    const int tee = c.vtx.back().tee_ID;
    if (!tee)
        return false;
    c.vtx.back().tee_ID = 0;
    UpdateVia(net, ic, c.NumSegs(), true);
    if (const auto trace = FindTeeVertexInNet(net, tee))
        UpdateVia(net, trace->first, trace->second, true);
    return ClearTeeIfUnused(net, tee);
}
