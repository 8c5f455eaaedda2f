// The net list as a whole: settings, nets and their pins, and the operations that walk
// every net (marking, extent, copying, shifting, renumbering display ids).

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"
#include "model/nets/PartPinLinks.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

// Either pointer is kept as given. Without a part list, nets and pins are still held by name, but
// no pin gets a part and the linking steps do nothing.
CNetList::CNetList(CDisplayList* dlist, PartPinLinks* plist) : m_dlist(dlist), m_plist(plist) {}

CNetList::~CNetList() {
    // Each net goes through RemoveNet, which clears its links in the part list, so a part list
    // given to the constructor has to outlive the net list.
    RemoveAllNets();
}

void CNetList::SetDefaultWidths(Length trace_w, Length via_w, Length via_hole_w) {
    m_def_w = trace_w;
    m_def_via_w = via_w;
    m_def_via_hole_w = via_hole_w;
}

// Zero in a net's width means "use the project default", and each of the three is settled on its
// own. With def_w 0, def_via_w 600000 and a default trace width of 250000, the result has trace
// width 250000 and via width 600000.
NetWidths CNetList::ResolveNetWidths(const cnet& net) const {
    return {net.def_w ? net.def_w : m_def_w, net.def_via_w ? net.def_via_w : m_def_via_w,
            net.def_via_hole_w ? net.def_via_hole_w : m_def_via_hole_w};
}

// --- Nets and pins --------------------------------------------------------------------------

cnet* CNetList::AddNet(std::string_view name, int /*expected_pins*/, Length trace_w, Length via_w,
                       Length via_hole_w) {
    // A net of the same name is replaced, not merged: its pins, connections and areas go, and
    // pointers to it become invalid.
    if (cnet* old = FindNet(name))
        RemoveNet(*old);
    auto net = std::make_unique<cnet>();
    net->name = std::string(name);
    net->def_w = trace_w;
    net->def_via_w = via_w;
    net->def_via_hole_w = via_hole_w;
    net->m_dlist = m_dlist;
    // The net lives on the heap, so this pointer stays good after ownership passes to the map,
    // until the net is removed.
    cnet* result = net.get();
    m_map.emplace(net->name, std::move(net));
    return result;
}

// Destroys the net, so the caller's reference is dead afterwards. The part pins are unlinked
// first, while the net still has its pin list and its address can be compared with what the parts
// hold.
void CNetList::RemoveNet(cnet& net) {
    for (const cpin& pin : net.pin)
        UnlinkPartPin(pin, net);
    auto it = m_map.find(net.name);
    // The entry counts only if it holds this very net. When the name leads nowhere or to another
    // net, the search goes by address, so a net whose name no longer matches its key is still
    // found.
    if (it == m_map.end() || it->second.get() != &net)
        it = std::find_if(m_map.begin(), m_map.end(),
                          [&](const auto& entry) { return entry.second.get() == &net; });
    if (it == m_map.end())
        return;
    // An open iteration standing on the net goes on with the next one.
    for (NetMap::iterator& position : m_pos)
        if (position == it)
            ++position;
    // Areas first: their thermals and contacts refer to the connections and pins.
    net.area.clear();
    net.connect.clear();
    net.pin.clear();
    m_map.erase(it);
}

void CNetList::RemoveAllNets() {
    // Starts from the beginning each time because RemoveNet erases the entry, which would
    // invalidate an iterator kept across the call.
    while (!m_map.empty())
        RemoveNet(*m_map.begin()->second);
}

cnet* CNetList::FindNet(std::string_view name) const {
    auto it = m_map.find(name);
    return it == m_map.end() ? nullptr : it->second.get();
}

// The pin is appended even if its part or footprint pin does not exist; it then has no link.
// Duplicates are not looked for. A caller adding many pins passes false for find_contacts and
// finds the area contacts once at the end.
void CNetList::AddPinToNet(cnet& net, std::string_view ref_des, std::string_view pin_name,
                           bool find_contacts) {
    cpin& pin = net.pin.emplace_back();
    pin.ref_des = std::string(ref_des);
    pin.pin_name = std::string(pin_name);
    if (m_plist)
        pin.part = m_plist->FindPart(ref_des);
    LinkPartPin(pin, net);
    if (find_contacts && !net.area.empty())
        FindNetAreaContacts(&net);
}

std::optional<int> CNetList::FindNetPinIndex(const cnet& net, std::string_view ref_des,
                                             std::string_view pin_name) const {
    for (int i = 0; i < net.NumPins(); ++i)
        if (net.pin[i].ref_des == ref_des && net.pin[i].pin_name == pin_name)
            return i;
    return std::nullopt;
}

// Translates two footprint pins into positions in this net's pin list, and gives a result only if
// both are found. Pins without a part are passed over, as there is no footprint to look the name
// up in. If a pin is listed twice, the later position wins.
std::optional<std::pair<int, int>> cnet::FindPinPairIndices(const PartPinLinks& parts,
                                                            const cpart* part_a, int pin_a,
                                                            const cpart* part_b, int pin_b) const {
    std::optional<int> found_a;
    std::optional<int> found_b;
    for (int i = 0; i < NumPins(); ++i) {
        const cpin& p = pin[i];
        if (!p.part)
            continue;
        const std::optional<int> index = parts.GetPinIndex(*p.part, p.pin_name);
        if (p.part == part_a && index == pin_a)
            found_a = i;
        if (p.part == part_b && index == pin_b)
            found_b = i;
    }
    if (found_a && found_b)
        return std::pair{*found_a, *found_b};
    return std::nullopt;
}

std::optional<CNetList::PinPlace> CNetList::GetPinPlace(const cpin& pin) const {
    if (!m_plist || !pin.part)
        return std::nullopt;
    // The pin is found by name once: the search walks the footprint's pins.
    const std::optional<int> index = m_plist->GetPinIndex(*pin.part, pin.pin_name);
    if (!index)
        return std::nullopt;
    return PinPlace{pin.part, m_plist->GetPinPoint(*pin.part, *index),
                    m_plist->GetPinLayer(*pin.part, *index)};
}

// Overwrites whatever net the part pin had, so the net linked last is the one the part reports.
void CNetList::LinkPartPin(const cpin& pin, cnet& net) {
    if (!m_plist || !pin.part)
        return;
    if (const std::optional<int> index = m_plist->GetPinIndex(*pin.part, pin.pin_name))
        m_plist->SetPinNet(*pin.part, *index, &net);
}

// Also matters for copies: CopyFrom takes pins over without linking them, so the part pins still
// name the nets of the source list, and removing the copy must not clear those links.
void CNetList::UnlinkPartPin(const cpin& pin, const cnet& net) {
    if (!m_plist || !pin.part)
        return;
    const std::optional<int> index = m_plist->GetPinIndex(*pin.part, pin.pin_name);
    // A part pin that another net has taken over since keeps that net.
    if (index && m_plist->GetPinNetByIndex(*pin.part, *index) == &net)
        m_plist->SetPinNet(*pin.part, *index, nullptr);
}

// --- Whole list -----------------------------------------------------------------------------

void CNetList::MarkAllNetItems(int value) {
    for (auto& [name, net] : m_map) {
        net->utility = value;
        for (cpin& pin : net->pin)
            pin.utility = value;
        for (cconnect& c : net->connect) {
            c.utility = value;
            for (cseg& s : c.seg)
                s.utility = value;
            for (cvertex& v : c.vtx)
                v.utility = value;
        }
        for (carea& a : net->area) {
            a.utility = value;
            if (!a.poly)
                continue;
            a.poly->SetUtility(value);
            for (int i = 0; i < a.poly->CountCorners(); ++i)
                a.poly->SetCornerUtility(i, value);
        }
    }
}

namespace {

// Sums are formed in 64 bits and then brought into range: 2147483000 + 1000 gives 2147484000,
// which becomes 2147483647 instead of wrapping to a negative coordinate.
Length clamp_length(std::int64_t value) {
    return static_cast<Length>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

// Covers connection vertices and area outlines; pins without connections and trace widths do not
// count. A vertex reaches its full via_w to each side, so x 1000 with via_w 600 spans 400 to 1600.
// Nullopt means there was nothing to measure.
std::optional<Rect> CNetList::GetNetsExtent() const {
    Rect r{INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX};
    bool found = false;
    for (const auto& [name, net] : m_map) {
        for (const cconnect& c : net->connect)
            for (const cvertex& v : c.vtx) {
                found = true;
                r.left = std::min(r.left, clamp_length(std::int64_t{v.x} - v.via_w));
                r.right = std::max(r.right, clamp_length(std::int64_t{v.x} + v.via_w));
                r.bottom = std::min(r.bottom, clamp_length(std::int64_t{v.y} - v.via_w));
                r.top = std::max(r.top, clamp_length(std::int64_t{v.y} + v.via_w));
            }
        for (const carea& a : net->area) {
            if (!a.poly || a.poly->CountCorners() == 0)
                continue;
            found = true;
            const Rect e = a.poly->GetExtent();
            r.left = std::min(r.left, e.left);
            r.right = std::max(r.right, e.right);
            r.bottom = std::min(r.bottom, e.bottom);
            r.top = std::max(r.top, e.top);
        }
    }
    if (!found)
        return std::nullopt;
    return r;
}

void CNetList::CopyFrom(const CNetList& other) {
    RemoveAllNets();
    for (const auto& [name, source] : other.m_map) {
        cnet& net = *AddNet(name, source->NumPins(), 0, 0, 0);
        // Pins come before connections because start_pin and end_pin are positions in this list;
        // copying it whole keeps them valid.
        net.pin = source->pin;
        for (const carea& sa : source->area) {
            if (!sa.poly || sa.poly->CountCorners() == 0)
                continue;
            // An area without corners is left out above, as corner 0 starts the new one. Area
            // numbers can therefore differ from the source, and the index returned here is the one
            // to use.
            const int ia = NewArea(net, sa.poly->GetLayerNumber(), sa.poly->GetCornerX(0),
                                   sa.poly->GetCornerY(0), sa.poly->GetHatch());
            carea& a = net.area[ia];
            a.poly->CopyFrom(*sa.poly);
            a.poly->SetOwnerPtr(&net);
            a.poly->AttachDisplayList(m_dlist);
            // Contacts are copied as indices only. The pointer stays null so that the copy does
            // not share the source's object.
            for (const AreaPinContact& p : sa.pins)
                a.pins.push_back({p.pin, nullptr});
            for (const AreaViaContact& v : sa.vias)
                a.vias.push_back({v.ic, v.iv, nullptr});
        }
        for (const cconnect& sc : source->connect)
            CopyConnection(net, sc, [](int tee) { return tee; });
        // Leaving a connection out moves the later ones down; the contacts must follow.
        if (net.NumCons() != source->NumCons())
            FindNetAreaContacts(&net);
        net.utility = source->utility;
    }
}

// Rebuilds a connection of another net in this one, with the same pin positions, and returns its
// index, or nullopt if it could not be added. The caller's tee_id maps each tee number: CopyFrom
// keeps them unchanged.
std::optional<int> CNetList::CopyConnection(cnet& net, const cconnect& source,
                                            const std::function<int(int)>& tee_id) {
    const std::optional<int> ic =
        source.IsStub() ? AddStubConnection(net, source.start_pin)
                        : AddPinToPinConnection(net, source.start_pin, *source.end_pin);
    if (!ic)
        return std::nullopt;
    cconnect& c = net.connect[static_cast<std::size_t>(*ic)];
    // Takes only the drawing away, before the segments and vertices it belongs to are replaced;
    // the connection itself stays and is drawn again at the end.
    EraseConnection(net, *ic);
    c.locked = source.locked;
    c.seg.clear();
    // The start vertex stays and each segment adds one more, which keeps one vertex more than
    // segments: 3 segments give 4 vertices.
    c.vtx.erase(c.vtx.begin() + 1, c.vtx.end());
    for (const cseg& ss : source.seg) {
        cseg& s = c.seg.emplace_back(*this);
        s.layer = ss.layer;
        s.width = ss.width;
        s.utility = ss.utility;
        c.vtx.emplace_back(*this);
    }
    for (std::size_t iv = 0; iv < source.vtx.size() && iv < c.vtx.size(); ++iv) {
        const cvertex& sv = source.vtx[iv];
        cvertex& v = c.vtx[iv];
        v.x = sv.x;
        v.y = sv.y;
        v.pad_layer = sv.pad_layer;
        v.force_via_flag = sv.force_via_flag;
        v.via_w = sv.via_w;
        v.via_hole_w = sv.via_hole_w;
        v.tee_ID = tee_id(sv.tee_ID);
    }
    DrawConnection(net, *ic);
    return ic;
}

void CNetList::MoveOrigin(Length dx, Length dy) {
    for (auto& [name, net] : m_map) {
        for (int ic = 0; ic < net->NumCons(); ++ic) {
            // Each connection is erased at its old place and redrawn at the new one. All
            // connections of a net move before its areas, so that contacts are sought with both
            // already shifted.
            EraseConnection(*net, ic);
            for (cvertex& v : net->connect[ic].vtx) {
                v.x += dx;
                v.y += dy;
            }
            DrawConnection(*net, ic);
        }
        for (int ia = 0; ia < net->NumAreas(); ++ia) {
            net->area[ia].poly->OffsetCorners(dx, dy);
            FindAreaContacts(*net, ia);
        }
    }
}

namespace {

// Changes just the two indices of the id and leaves its other fields alone. An item that is not
// drawn has no id to change.
void renumber(dl_element* el, int ic, int index) {
    if (!el || !el->dlist)
        return;
    id element_id = el->dlist->GetElementId(el);
    element_id.i = ic;
    element_id.ii = index;
    el->dlist->SetElementId(el, element_id);
}

} // namespace

// Display ids carry the connection's index and the segment's or vertex's own. If connection 5
// becomes 4, its segment 2 must get i = 4 and ii = 2, or the drawn item would still point to the
// old index.
void CNetList::RenumberConnectionItemIds(cnet& net, int ic) {
    cconnect& c = Connection(net, ic);
    for (int is = 0; is < c.NumSegs(); ++is) {
        renumber(c.seg[is].dl_el, ic, is);
        renumber(c.seg[is].dl_sel, ic, is);
    }
    for (int iv = 0; iv < static_cast<int>(c.vtx.size()); ++iv) {
        cvertex& v = c.vtx[iv];
        for (dl_element* pad : v.dl_el)
            renumber(pad, ic, iv);
        renumber(v.dl_sel, ic, iv);
        renumber(v.dl_hole, ic, iv);
    }
}

// Connections before `from` keep their ids; a value at or past the end changes nothing.
void CNetList::RenumberConnectionIds(cnet& net, int from) {
    for (int ic = from; ic < net.NumCons(); ++ic)
        RenumberConnectionItemIds(net, ic);
}
