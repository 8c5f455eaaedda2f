// Trace editing: growing stubs, routing and unrouting segments, changing their layers and
// widths, and moving vertices and connection ends. Every operation keeps the display elements
// of what it changes in step and re-decides the vias at the vertices it touches.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"

#include <cstdlib>
#include <stdexcept>

namespace {

/// A point this close (Manhattan, nm) to a vertex reaches it.
constexpr std::int64_t REACH_DISTANCE = 10;

// Does nothing when the list or the element is null, so callers can pass the pointers of an
// undrawn segment as they are.
void set_first_point(CDisplayList* dlist, dl_element* el, Length x, Length y) {
    if (!dlist || !el)
        return;
    dlist->SetElementX(el, x);
    dlist->SetElementY(el, y);
}

void set_second_point(CDisplayList* dlist, dl_element* el, Length x, Length y) {
    if (!dlist || !el)
        return;
    dlist->SetElementX2(el, x);
    dlist->SetElementY2(el, y);
}

} // namespace

// A ratline may end on any pad, and a pad with a hole takes every layer; a surface pad takes
// copper on its own layer only. SegmentEndsAllowLayer, by contrast, makes no exception for
// ratlines.
bool CNetList::PinAllowsLayer(int pad_layer, int layer) {
    return pad_layer == LAY_PAD_THRU || layer == LAY_RAT_LINE || pad_layer == layer;
}

// Returns the index of the new segment, which is the segment count before the call. A stub with 2
// segments has vertices 0 to 2; it gains segment 2 and end vertex 3, and the call returns 2.
int CNetList::AppendStubSegment(cnet& net, int ic, Length x, Length y, int layer, Length width) {
    cconnect& c = Connection(net, ic);
    const int n = c.NumSegs();
    cseg& s = c.seg.emplace_back(*this);
    s.layer = layer;
    s.width = width;
    cvertex& end = c.vtx.emplace_back(*this);
    end.x = x;
    end.y = y;
    if (m_dlist) {
        EraseVia(net, ic, n + 1);
        AddSegmentElements(net, ic, n, true, width);
        cvertex& v = net.connect[ic].vtx[n + 1];
        v.dl_sel = m_dlist->AddSelector(connection_element_id(ic, ID_SEL_VERTEX, n + 1), &net,
                                        layer, DL_HOLLOW_RECT, true, 0, 0, x - VERTEX_SELECTOR_HALF,
                                        y - VERTEX_SELECTOR_HALF, x + VERTEX_SELECTOR_HALF,
                                        y + VERTEX_SELECTOR_HALF, 0, 0);
    }
    // The former end vertex now lies between two segments whose layers may differ, so its via has
    // to be decided again.
    UpdateVia(net, ic, n, true);
    return n;
}

// Routes part or all of segment `is`: FromStart lays the piece from vertex `is` to the point, the
// other direction from the point to vertex `is` + 1. Returns true when a segment was added and
// false when the existing one was rerouted whole. With `draw` false the caller redraws, as
// LayChain does once after its last piece.
bool CNetList::InsertSegment(cnet& net, int ic, int is, Length x, Length y, int layer, Length width,
                             RouteDirection dir, bool draw) {
    // Element ids are built from segment and vertex positions, which an insertion shifts, so the
    // old elements go first and all are drawn anew at the end.
    if (draw)
        EraseConnection(net, ic);
    cconnect& c = Connection(net, ic);
    const int n = c.NumSegs();
    if (is < 0 || is >= n)
        throw std::out_of_range("segment index");
    bool route = false;
    if (dir == RouteDirection::FromStart) {
        // A point off by 4 and 5 nm reaches the next vertex (9 < 10), one off by 5 and 5 does not.
        // Reaching it is not enough: the following segment must be on the same layer, or the end
        // pad must allow it. Otherwise a piece is inserted and the old segment stays as the short
        // remainder.
        const cvertex& next = c.vtx[is + 1];
        if (std::llabs(std::int64_t{x} - next.x) + std::llabs(std::int64_t{y} - next.y) <
            REACH_DISTANCE)
            route =
                is < n - 1 ? layer == c.seg[is + 1].layer : PinAllowsLayer(next.pad_layer, layer);
    } else if (x == c.vtx[is].x && y == c.vtx[is].y) {
        // From this side the point must match the vertex exactly; the reach distance does not
        // apply.
        route = is > 0 ? layer == c.seg[is - 1].layer : PinAllowsLayer(c.vtx[0].pad_layer, layer);
    }
    if (route) {
        c.seg[is].layer = layer;
        c.seg[is].width = width;
    } else {
        // The routed piece is a new segment; the rest keeps the old one with its id.
        const int at = dir == RouteDirection::FromStart ? is : is + 1;
        cseg piece(*this);
        piece.layer = layer;
        piece.width = width;
        // With `is` = 1 from the start, the piece becomes segment 1, the old segment moves to 2,
        // the point becomes vertex 2 and the old vertex 2 becomes 3. From the other end the old
        // segment stays at 1 and the piece becomes 2.
        c.seg.insert(c.seg.begin() + at, std::move(piece));
        cvertex v(*this);
        v.x = x;
        v.y = y;
        v.pad_layer = c.vtx[is + 1].pad_layer;
        v.via_w = c.vtx[is + 1].via_w;
        v.via_hole_w = c.vtx[is + 1].via_hole_w;
        c.vtx.insert(c.vtx.begin() + is + 1, std::move(v));
    }
    UpdateVia(net, ic, is, false);
    UpdateVia(net, ic, is + 1, false);
    // After an insertion this vertex is the former `is` + 1. After a reroute of the last segment
    // it does not exist, hence the check.
    if (is + 2 < static_cast<int>(net.connect[ic].vtx.size()))
        UpdateVia(net, ic, is + 2, false);
    if (draw)
        DrawConnection(net, ic);
    return !route;
}

static bool ends_allow_layer(const cconnect& c, int is, int layer) {
    return CNetList::SegmentEndsAllowLayer(c, is, layer);
}

// Returns false and changes nothing when a pad at either end refuses the layer; an index out of
// range throws.
bool CNetList::RouteSegment(cnet& net, int ic, int is, int layer, Length width) {
    cconnect& c = Connection(net, ic);
    cseg& s = c.seg.at(is);
    if (!ends_allow_layer(c, is, layer))
        return false;
    s.Undraw();
    s.layer = layer;
    s.width = width;
    if (m_dlist)
        AddSegmentElements(net, ic, is, true, width);
    UpdateVia(net, ic, is, true);
    UpdateVia(net, ic, is + 1, true);
    return true;
}

// Keeps the width, and redraws only a segment that was already drawn, with the visibility it had.
bool CNetList::ChangeSegmentLayer(cnet& net, int ic, int is, int layer) {
    cconnect& c = Connection(net, ic);
    cseg& s = c.seg.at(is);
    if (!ends_allow_layer(c, is, layer))
        return false;
    s.layer = layer;
    if (m_dlist && s.dl_el)
        AddSegmentElements(net, ic, is, s.dl_el->visible, s.width);
    UpdateVia(net, ic, is, true);
    UpdateVia(net, ic, is + 1, true);
    const cconnect& after = net.connect[ic];
    // A branch shares its tee with a vertex of another trace, and the via there depends on the
    // branch's layer too.
    if (after.IsStub() && is == after.NumSegs() - 1 && after.vtx.back().tee_ID)
        if (const auto tee = FindTeeVertexInNet(net, after.vtx.back().tee_ID))
            UpdateVia(net, tee->first, tee->second, true);
    return true;
}

void CNetList::UnrouteSegmentOnly(cnet& net, int ic, int is) {
    cseg& s = Connection(net, ic).seg.at(is);
    s.layer = LAY_RAT_LINE;
    s.width = 0;
    // A drawn ratline is one unit wide, so that it shows at every zoom.
    if (m_dlist && s.dl_el)
        AddSegmentElements(net, ic, is, net.visible, 1);
    // Undrawn lists decide their vias too, so that a copy never keeps a stale one.
    UpdateVia(net, ic, is, true);
    UpdateVia(net, ic, is + 1, true);
}

// Returns the id of the joined segment, the one nearest the start if several runs were joined, or
// an empty id if none was. Vertices with a tee or a forced via stay.
id CNetList::MergeRatlineSegments(cnet& net, int ic) {
    cconnect& c = Connection(net, ic);
    std::optional<int> merged;
    if (m_dlist)
        EraseConnection(net, ic);
    // Runs downward so that an erase does not shift vertices still to be visited. With ratlines at
    // 1, 2 and 3, vertex 3 goes first, then vertex 2, and `merged` ends at 1.
    for (int a = c.NumSegs() - 1; a >= 1; --a) {
        const cvertex& v = c.vtx[a];
        if (c.seg[a].IsRatline() && c.seg[a - 1].IsRatline() && !v.tee_ID && !v.force_via_flag) {
            c.seg.erase(c.seg.begin() + a);
            c.vtx.erase(c.vtx.begin() + a);
            merged = a - 1;
        }
    }
    if (m_dlist)
        DrawConnection(net, ic);
    return merged ? connection_element_id(ic, ID_SEL_SEG, *merged) : id();
}

// Merging can renumber segments, so indices held from before the call may be stale; use the
// returned id.
id CNetList::UnrouteSegment(cnet& net, int ic, int is) {
    UnrouteSegmentOnly(net, ic, is);
    const id merged = MergeRatlineSegments(net, ic);
    return merged == id() ? connection_element_id(ic, ID_SEG, is) : merged;
}

// A width of 0 means leave as is. A ratline keeps its width, but vias at its ends are still
// resized.
void CNetList::SetSegmentWidths(cnet& net, int ic, int is, Length width, Length via_w,
                                Length via_hole_w) {
    cconnect& c = Connection(net, ic);
    cseg& s = c.seg.at(is);
    if (!s.IsRatline() && width != 0) {
        s.width = width;
        if (s.m_dlist) {
            s.m_dlist->SetElementWidth(s.dl_el, width);
            s.m_dlist->SetElementWidth(s.dl_sel, width);
        }
    }
    for (int iv : {is, is + 1}) {
        cvertex& v = c.vtx[iv];
        // Without a via width the hole width is ignored as well.
        if (!v.HasVia() || via_w == 0)
            continue;
        v.via_w = via_w;
        if (via_hole_w != 0)
            v.via_hole_w = via_hole_w;
        DrawVia(net, ic, iv);
    }
}

void CNetList::SetConnectionWidths(cnet& net, int ic, Length width, Length via_w,
                                   Length via_hole_w) {
    for (int is = 0; is < Connection(net, ic).NumSegs(); ++is)
        SetSegmentWidths(net, ic, is, width, via_w, via_hole_w);
}

void CNetList::SetNetWidths(cnet& net, Length width, Length via_w, Length via_hole_w) {
    for (int ic = 0; ic < net.NumCons(); ++ic)
        SetConnectionWidths(net, ic, width, via_w, via_hole_w);
}

void CNetList::MoveVertex(cnet& net, int ic, int iv, Length x, Length y) {
    if (m_dlist)
        m_dlist->StopDragging();
    cconnect& c = Connection(net, ic);
    cvertex& v = c.vtx.at(iv);
    const int n = c.NumSegs();
    v.x = x;
    v.y = y;
    if (iv > 0 && c.seg[iv - 1].dl_el) {
        const cseg& s = c.seg[iv - 1];
        set_second_point(s.m_dlist, s.dl_el, x, y);
        set_second_point(s.m_dlist, s.dl_sel, x, y);
        s.m_dlist->SetElementVisible(s.dl_el, true);
    }
    if (iv < n && c.seg[iv].dl_el) {
        const cseg& s = c.seg[iv];
        set_first_point(s.m_dlist, s.dl_el, x, y);
        set_first_point(s.m_dlist, s.dl_sel, x, y);
        s.m_dlist->SetElementVisible(s.dl_el, true);
    }
    UpdateVia(net, ic, iv, true);
    const int tee = net.connect[ic].vtx[iv].tee_ID;
    // The end vertex of a branch carries the tee's id too. Stopping here keeps the recursive call
    // below from moving the other branches, which would call back without end.
    if (!tee || iv >= n)
        return;
    // The branches that end on the tee follow it; a branch end on a tee has no selector.
    for (int ib = 0; ib < net.NumCons(); ++ib) {
        cconnect& branch = net.connect[ib];
        if (ib == ic || !branch.IsStub() || branch.vtx.back().tee_ID != tee)
            continue;
        MoveVertex(net, ib, branch.NumSegs(), x, y);
        cvertex& end = net.connect[ib].vtx.back();
        if (end.m_dlist && end.dl_sel)
            end.m_dlist->Remove(end.dl_sel);
        end.dl_sel = nullptr;
    }
}

// Adjusts only the segment leading into the vertex, and neither a following segment nor branches
// on a tee, so it suits the last vertex. Area contacts are recomputed because the end may have
// entered or left an area.
void CNetList::MoveEndVertex(cnet& net, int ic, int iv, Length x, Length y) {
    if (m_dlist)
        m_dlist->StopDragging();
    cconnect& c = Connection(net, ic);
    cvertex& v = c.vtx.at(iv);
    v.x = x;
    v.y = y;
    if (iv > 0) {
        const cseg& s = c.seg[iv - 1];
        set_second_point(s.m_dlist, s.dl_el, x, y);
        set_second_point(s.m_dlist, s.dl_sel, x, y);
        if (s.m_dlist)
            s.m_dlist->SetElementVisible(s.dl_el, true);
    }
    UpdateVia(net, ic, iv, true);
    for (int ia = 0; ia < net.NumAreas(); ++ia)
        FindAreaContacts(net, ia);
}

void CNetList::ChangeConnectionEndPin(cnet& net, int ic, bool at_end, const cpart& part,
                                      std::string_view pin_name) {
    cconnect& c = Connection(net, ic);
    int ip = 0;
    while (ip < net.NumPins() && !(net.pin[ip].part == &part && net.pin[ip].pin_name == pin_name))
        ++ip;
    // Both checks come before the first change, so a throw leaves the connection as it was.
    if (ip == net.NumPins() || !m_plist)
        throw std::out_of_range("the pin is not in the net");
    const Point point = m_plist->GetPinPointByName(part, pin_name);
    const int layer = m_plist->GetPinLayerByName(part, pin_name);
    const int n = c.NumSegs();
    cvertex& v = at_end ? c.vtx.back() : c.vtx.front();
    v.x = point.x;
    v.y = point.y;
    v.pad_layer = layer;
    if (at_end) {
        c.end_pin = ip;
        if (n > 0) {
            set_second_point(c.seg[n - 1].m_dlist, c.seg[n - 1].dl_el, point.x, point.y);
            set_second_point(c.seg[n - 1].m_dlist, c.seg[n - 1].dl_sel, point.x, point.y);
        }
    } else {
        c.start_pin = ip;
        if (n > 0) {
            set_first_point(c.seg[0].m_dlist, c.seg[0].dl_el, point.x, point.y);
            set_first_point(c.seg[0].m_dlist, c.seg[0].dl_sel, point.x, point.y);
        }
    }
}
