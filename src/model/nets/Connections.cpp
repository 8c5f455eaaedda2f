// Creating and removing connections, and installing one from plain data: the single path by
// which the project file, undo, the clipboard and the router put traces into a net.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"

#include <algorithm>
#include <utility>

namespace {

/// Whether a stub of the net ends on the tee: the tee's branch is there.
bool has_branch_end(const cnet& net, int tee_id) {
    for (const cconnect& c : net.connect)
        if (c.IsStub() && c.NumSegs() > 0 && c.vtx.back().tee_ID == tee_id)
            return true;
    return false;
}

} // namespace

std::optional<int> CNetList::AddPinToPinConnection(cnet& net, int p1, int p2,
                                                   std::size_t route_segments) {
    const std::optional<PinPlace> start = GetPinPlace(net.pin.at(p1));
    const std::optional<PinPlace> end = GetPinPlace(net.pin.at(p2));
    if (!start || !end)
        return std::nullopt;
    cconnect c(*this);
    c.start_pin = p1;
    c.end_pin = p2;
    route_segments = std::max<std::size_t>(route_segments, 1);
    c.seg.reserve(route_segments);
    c.vtx.reserve(route_segments + 1);
    cseg& s = c.seg.emplace_back(*this);
    s.layer = LAY_RAT_LINE;
    for (const PinPlace& place : {*start, *end}) {
        cvertex& v = c.vtx.emplace_back(*this);
        v.x = place.point.x;
        v.y = place.point.y;
        v.pad_layer = place.layer;
    }
    net.connect.push_back(std::move(c));
    const int ic = net.NumCons() - 1;
    if (m_dlist)
        AddSegmentElements(net, ic, 0, net.visible, 0);
    return ic;
}

std::optional<int> CNetList::AddStubConnection(cnet& net, int p, std::size_t route_segments) {
    const cpin& pin = net.pin.at(p);
    if (!m_plist || !pin.part)
        return std::nullopt;
    cconnect c(*this);
    c.start_pin = p;
    c.seg.reserve(route_segments);
    c.vtx.reserve(route_segments + 1);
    cvertex& v = c.vtx.emplace_back(*this);
    const Point point = m_plist->GetPinPointByName(*pin.part, pin.pin_name);
    v.x = point.x;
    v.y = point.y;
    v.pad_layer = m_plist->GetPinLayerByName(*pin.part, pin.pin_name);
    net.connect.push_back(std::move(c));
    return net.NumCons() - 1;
}

void CNetList::AddSegmentElements(cnet& net, int ic, int is, bool visible, Length width) {
    cconnect& c = Connection(net, ic);
    cseg& s = c.seg.at(is);
    s.Undraw();
    s.m_dlist = m_dlist;
    if (!m_dlist)
        return;
    const cvertex& a = c.vtx.at(is);
    const cvertex& b = c.vtx.at(is + 1);
    s.dl_el = m_dlist->Add(connection_element_id(ic, ID_SEG, is), &net, s.layer, DL_LINE, visible,
                           width, 0, a.x, a.y, b.x, b.y, 0, 0);
    s.dl_sel = m_dlist->AddSelector(connection_element_id(ic, ID_SEL_SEG, is), &net, s.layer,
                                    DL_LINE, visible, width, 0, a.x, a.y, b.x, b.y, 0, 0);
}

void CNetList::EraseConnectionAt(cnet& net, int ic) {
    net.connect.erase(net.connect.begin() + ic);
    RenumberConnectionIds(net);
}

void CNetList::RemoveConnection(cnet& net, int ic, bool find_contacts) {
    cconnect& c = Connection(net, ic);
    if (c.IsStub() && c.vtx.back().tee_ID)
        DetachBranch(net, ic);
    // Branches that ended on a tee of this trace keep their id and become orphans, which
    // the net checks resolve.
    for (int iv = 1; iv < c.NumSegs(); ++iv)
        if (const int tee = net.connect[ic].vtx[iv].tee_ID)
            ClearTee(net, tee);
    EraseConnectionAt(net, ic);
    if (find_contacts && !net.area.empty())
        FindNetAreaContacts(&net);
}

void CNetList::DeleteSegment(cnet& net, int ic, int is, bool resolve_orphans, bool find_contacts) {
    cconnect& c = Connection(net, ic);
    const int n = c.NumSegs();
    if (is < 0 || is >= n)
        throw std::out_of_range("segment index");
    if (!c.IsStub()) {
        if (is != n - 1)
            AddStubConnection(net, *c.end_pin);
    } else {
        if (is != n - 1)
            return;
        if (c.vtx[n].tee_ID)
            DetachBranch(net, ic);
        cconnect& stub = net.connect[ic];
        const int tee = stub.vtx[n - 1].tee_ID;
        stub.seg.erase(stub.seg.begin() + is);
        stub.vtx.erase(stub.vtx.begin() + is + 1);
        if (stub.seg.empty()) {
            EraseConnectionAt(net, ic);
        } else {
            const cvertex& end = stub.vtx[is - 1];
            if (stub.seg[is - 1].IsRatline() && !end.HasVia() && !end.tee_ID) {
                stub.seg.erase(stub.seg.begin() + is - 1);
                stub.vtx.erase(stub.vtx.begin() + is);
                if (stub.seg.empty())
                    EraseConnectionAt(net, ic);
            }
        }
        if (tee && resolve_orphans)
            ResolveOrphanBranches(net, tee, false);
    }
    if (find_contacts && !net.area.empty())
        FindNetAreaContacts(&net);
}

std::optional<int> CNetList::InstallConnection(cnet& net, const ConnectionData& data,
                                               const ConnectionInstall& how) {
    if (how.draw || !m_dlist)
        return BuildConnection(net, data, how);
    // Every step below draws only while the list has a display list: without it they make
    // the same records and decide the same vias, and the records get the list back after.
    CDisplayList* const dlist = std::exchange(m_dlist, nullptr);
    std::optional<int> ic;
    try {
        ic = BuildConnection(net, data, how);
    } catch (...) {
        m_dlist = dlist;
        throw;
    }
    m_dlist = dlist;
    if (ic) {
        cconnect& c = net.connect[*ic];
        for (cseg& s : c.seg)
            s.m_dlist = dlist;
        for (cvertex& v : c.vtx)
            v.m_dlist = dlist;
    }
    return ic;
}

std::optional<int> CNetList::BuildConnection(cnet& net, const ConnectionData& data,
                                             const ConnectionInstall& how) {
    // Made with room for the whole route: its lists are allocated once.
    const std::optional<int> created =
        data.end_pin ? AddPinToPinConnection(net, data.start_pin, *data.end_pin, data.seg.size())
                     : AddStubConnection(net, data.start_pin, data.seg.size());
    if (!created)
        return std::nullopt;
    const int ic = *created;
    net.connect[ic].locked = data.locked;
    const int n = static_cast<int>(data.seg.size());
    for (int is = 0; is < n; ++is) {
        const ConnectionData::Segment& s = data.seg[is];
        const ConnectionData::Vertex& v = data.vtx.at(is + 1);
        if (data.end_pin) {
            Point to{v.x, v.y};
            if (is == n - 1) {
                const cpin& end_pin = net.pin[*data.end_pin];
                to = m_plist->GetPinPointByName(*end_pin.part, end_pin.pin_name);
            }
            // Once the route reaches the end pin, the data beyond it has nothing to build. The
            // connection is drawn once, when it is whole: drawing each step makes a long trace
            // cost the square of its length.
            if (!InsertSegment(net, ic, is, to.x, to.y, s.layer, s.width, RouteDirection::FromStart,
                               false)) {
                ApplyVertexData(net, ic, is, data, how, is == n - 1);
                break;
            }
        } else {
            AppendStubSegment(net, ic, v.x, v.y, s.layer, s.width);
        }
        ApplyVertexData(net, ic, is, data, how, is == n - 1);
    }
    cconnect& c = net.connect[ic];
    for (int iv = 1; iv < static_cast<int>(c.vtx.size()); ++iv)
        UpdateVia(net, ic, iv, false);
    DrawConnection(net, ic);
    // A tee whose branch is not in the net yet cannot tell whether it joins layers, and the
    // via rule has just cleared its via: it takes the given one back, and installing the
    // branch decides it. So the connections of a net may come in any order.
    for (int iv = 1; iv < net.connect[ic].NumSegs(); ++iv) {
        cvertex& v = net.connect[ic].vtx[iv];
        const ConnectionData::Vertex& given = data.vtx[iv];
        // The walk over the net for the branch comes last: most tees keep the given via.
        if (!v.tee_ID || (v.via_w == given.via_w && v.via_hole_w == given.via_hole_w) ||
            has_branch_end(net, v.tee_ID))
            continue;
        v.via_w = given.via_w;
        v.via_hole_w = given.via_hole_w;
        if (m_dlist)
            DrawVia(net, ic, iv);
    }
    return ic;
}

void CNetList::ApplyVertexData(cnet& net, int ic, int is, const ConnectionData& data,
                               const ConnectionInstall& how, bool last) {
    const ConnectionData::Vertex& v = data.vtx[is + 1];
    cconnect& c = net.connect[ic];
    if (c.IsStub()) {
        c.vtx[is + 1].via_w = v.via_w;
        c.vtx[is + 1].via_hole_w = v.via_hole_w;
    }
    if (v.force_via && ((c.IsStub() && last) || how.interior_forced_vias))
        SetForcedVia(net, ic, is + 1, true);
    c.vtx[is + 1].tee_ID = v.tee_id;
    TeeIndexVertexTagged(net, ic, v.tee_id);
    AddTeeId(v.tee_id);
    if (is > 0) {
        const ConnectionData::Vertex& own = data.vtx[is];
        c.vtx[is].via_w = own.via_w;
        c.vtx[is].via_hole_w = own.via_hole_w;
        if (m_dlist)
            DrawVia(net, ic, is);
    }
}

ConnectionData CNetList::GetConnectionData(const cnet& net, int ic) const {
    const cconnect& c = Connection(net, ic);
    ConnectionData data;
    data.start_pin = c.start_pin;
    data.end_pin = c.end_pin;
    data.locked = c.locked;
    for (const cseg& s : c.seg)
        data.seg.push_back({s.layer, s.width});
    for (const cvertex& v : c.vtx)
        data.vtx.push_back({v.x, v.y, v.force_via_flag, v.via_w, v.via_hole_w, v.tee_ID});
    return data;
}
