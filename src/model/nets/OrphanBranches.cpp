// Branches whose tee has lost its trace vertex: two orphans of one tee are joined into one
// connection between their start pins, a single orphan is released or removed.

#include "model/nets/NetList.h"

#include <unordered_set>

namespace {

/// Whether a stub of the net ends on a tee (the given one, or any for 0) that no vertex
/// inside a trace carries, found in one pass over the net.
bool has_orphan_branch(const cnet& net, int tee_id) {
    std::unordered_set<int> in_traces;
    for (const cconnect& c : net.connect)
        for (int iv = 1; iv < c.NumSegs(); ++iv)
            if (c.vtx[iv].tee_ID)
                in_traces.insert(c.vtx[iv].tee_ID);
    for (const cconnect& c : net.connect) {
        const int tee = c.vtx.back().tee_ID;
        if (c.IsStub() && tee && (!tee_id || tee == tee_id) && !in_traces.contains(tee))
            return true;
    }
    return false;
}

} // namespace

void CNetList::JoinBranches(cnet& net, int ic, int other_ic) {
    const int m = net.connect[other_ic].NumSegs();
    const cvertex& other_start = net.connect[other_ic].vtx[0];
    AppendStubSegment(net, ic, other_start.x, other_start.y, LAY_RAT_LINE, 0);
    cconnect& c = net.connect[ic];
    c.end_pin = net.connect[other_ic].start_pin;
    c.vtx.back().pad_layer = net.connect[other_ic].vtx[0].pad_layer;
    for (int k = m - 1; k >= 1; --k) {
        cconnect& other = net.connect[other_ic];
        cvertex& from = other.vtx[k];
        const int is = net.connect[ic].NumSegs() - 1;
        InsertSegment(net, ic, is, from.x, from.y, other.seg[k].layer, other.seg[k].width,
                      RouteDirection::FromStart, true);
        cvertex& to = net.connect[ic].vtx[is + 1];
        to.pad_layer = from.pad_layer;
        to.force_via_flag = from.force_via_flag;
        to.via_w = from.via_w;
        to.via_hole_w = from.via_hole_w;
        to.tee_ID = from.tee_ID;
        from.tee_ID = 0;
    }
    const cseg& first = net.connect[other_ic].seg.at(0);
    RouteSegment(net, ic, net.connect[ic].NumSegs() - 1, first.layer, first.width);
    AddTeeId(net.connect[other_ic].vtx.back().tee_ID);
    RemoveConnection(net, other_ic, true);
    net.connect[ic].utility = 0;
}

bool CNetList::ResolveOrphanBranches(cnet& net, int tee_id, bool remove) {
    if (tee_id && FindTeeVertexInNet(net, tee_id))
        return false;
    // Most nets have no orphan; the search below walks the net for every branch.
    if (!has_orphan_branch(net, tee_id)) {
        for (cconnect& c : net.connect)
            c.utility = 0;
        return false;
    }
    bool found = false;
    bool removed = false;
    do {
        removed = false;
        for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
            cconnect& c = net.connect[ic];
            c.utility = 0;
            const int tee = c.vtx.back().tee_ID;
            if (!c.IsStub() || !tee || (tee_id && tee != tee_id) || FindTeeVertexInNet(net, tee))
                continue;
            c.utility = 1;
            found = true;
            for (int other = ic + 1; other < net.NumCons(); ++other) {
                const cconnect& o = net.connect[other];
                if (o.IsStub() && o.vtx.back().tee_ID == tee) {
                    JoinBranches(net, ic, other);
                    break;
                }
            }
        }
        for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
            cconnect& c = net.connect[ic];
            if (!c.utility)
                continue;
            c.vtx.back().tee_ID = 0;
            if (remove) {
                RemoveConnection(net, ic, false);
                removed = true;
                tee_id = 0;
            } else {
                UpdateVia(net, ic, c.NumSegs(), true);
            }
        }
    } while (removed);
    return found;
}
