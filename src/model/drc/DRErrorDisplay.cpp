// The error markers on the DRC error layer: drawing them, enlarging them while the marker key
// is down, moving them with the board's origin, and highlighting an error with its objects.

#include "model/drc/DRErrorList.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Geometry.h"
#include "foundation/outlines/PolyLine.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include <algorithm>

namespace {

/// Marker radius of a one-object error, nm.
constexpr Length MARKER_RADIUS = 635000;
/// Least marker diameter of a two-object error, nm.
constexpr Length MARKER_PAIR_DIAMETER = 1270000;
/// Diameter of an enlarged marker, nm.
constexpr Length MARKER_ENLARGED = 6350000;

// For size 3, indices 0 to 2 pass; an empty container refuses them all.
bool in_range(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// Adds an element like `el` (world values) at `offset` world units away.
dl_element* add_like(CDisplayList& dl, const dl_element& el, id ident, void* owner, int layer,
                     int dx, int dy, bool selector) {
    // Elements hold world units while the display list is given nm, so the offset is added first
    // and the sum scaled: with scale 10, x 100 and dx 3 give 1030. Widths and the radius are
    // scaled but not shifted.
    const int s = dl.GetScale();
    const int x = (el.x + dx) * s, y = (el.y + dy) * s;
    const int x2 = (el.x2 + dx) * s, y2 = (el.y2 + dy) * s;
    const int xc = (el.xc + dx) * s, yc = (el.yc + dy) * s;
    if (selector)
        return dl.AddSelector(ident, owner, layer, el.gtype, el.visible, el.w * s, el.holew * s, x,
                              y, x2, y2, xc, yc, el.radius * s);
    return dl.Add(ident, owner, layer, el.gtype, el.visible, el.w * s, el.holew * s, x, y, x2, y2,
                  xc, yc, el.radius * s);
}

} // namespace

// The elements name this error as their owner, so they must go with it. The display list has to
// outlive the error, as it is called here.
DRError::~DRError() {
    if (m_dlist) {
        m_dlist->Remove(dl_el);
        m_dlist->Remove(dl_sel);
    }
}

void DRError::MoveOrigin(int dx, int dy) {
    if (!m_dlist)
        return;
    // The error's centre is in nm and the offset in world units: with scale 10, a dx of 5 moves x
    // by 50.
    const int s = m_dlist->GetScale();
    x += dx * s;
    y += dy * s;
    // Elements are put back at their new place, so that the hit test finds them there.
    for (dl_element** el : {&dl_el, &dl_sel}) {
        if (!*el || ((*el)->gtype != DL_HOLLOW_CIRC && (*el)->gtype != DL_CIRC))
            continue;
        // Copied by value because the element is removed before its replacement is built from it.
        // Shape, width and hole width are passed on, so a marker moved while enlarged keeps its
        // large form and the normal width stored in its hole width.
        const dl_element old = **el;
        m_dlist->Remove(*el);
        *el = add_like(*m_dlist, old, old.m_id, this, LAY_DRC_ERROR, dx, dy, el == &dl_sel);
    }
}

void DRErrorList::AddMarker(DRError& e, Length marker_size, Point p1, Point p2) {
    Length r = MARKER_RADIUS;
    // The centre is the midpoint of the two points, so a circle as wide as their distance passes
    // through both. Points 2000000 nm apart give radius 1000000; points 1000000 apart fall under
    // the least diameter and give 635000.
    if (e.name2) {
        const auto d = static_cast<Length>(point_distance(p1.x, p1.y, p2.x, p2.y));
        r = std::max(d, MARKER_PAIR_DIAMETER) / 2;
    }
    // A requested size can widen the circle but not shrink it: 3000000 raises a radius of 635000
    // to 1500000, while 1000000 changes nothing.
    if (marker_size != 0)
        r = std::max(r, marker_size / 2);
    // Setting this makes the error responsible for its elements; without it the destructor and
    // MoveOrigin would leave them alone.
    e.m_dlist = m_dlist;
    // The marker's id differs from the selector's in the sub-type alone, so both lead to the same
    // error number and type.
    id marker = e.m_id;
    marker.st = ID_DRC_MARKER;
    // The elements keep the address of `e`, which stays valid because the list holds errors by
    // unique_ptr and moves the pointer, not the error.
    e.dl_el = m_dlist->Add(marker, &e, LAY_DRC_ERROR, DL_HOLLOW_CIRC, true, 2 * r, 0, e.x, e.y, e.x,
                           e.y, e.x, e.y);
    e.dl_sel = m_dlist->AddSelector(e.m_id, &e, LAY_DRC_ERROR, DL_HOLLOW_CIRC, true, 2 * r, 0, e.x,
                                    e.y, e.x, e.y, e.x, e.y);
}

void DRErrorList::ShowMarkersEnlarged() {
    if (!m_dlist)
        return;
    for (const auto& e : m_list) {
        // Skipping filled circles makes a repeated call harmless: a second pass would otherwise
        // store the enlarged width as the normal one.
        if (!e->dl_el || e->dl_el->gtype != DL_HOLLOW_CIRC)
            continue;
        m_dlist->SetElementShape(e->dl_el, DL_CIRC);
        // The hole width, 0 on a normal marker, stores the normal width until the key is released,
        // so it must be set before the width is overwritten. A width of 1270000 becomes hole width
        // 1270000 and width 6350000.
        m_dlist->SetElementHoleWidth(e->dl_el, m_dlist->GetElementWidth(e->dl_el));
        m_dlist->SetElementWidth(e->dl_el, MARKER_ENLARGED);
    }
}

void DRErrorList::ShowMarkersNormal() {
    if (!m_dlist)
        return;
    for (const auto& e : m_list) {
        // Errors added while the others were enlarged are still hollow and have no stored width;
        // restoring them would set their width to 0.
        if (!e->dl_el || e->dl_el->gtype != DL_CIRC)
            continue;
        m_dlist->SetElementShape(e->dl_el, DL_HOLLOW_CIRC);
        // The width is read back before the hole width is cleared, the reverse of
        // ShowMarkersEnlarged.
        m_dlist->SetElementWidth(e->dl_el, m_dlist->GetElementHoleWidth(e->dl_el));
        m_dlist->SetElementHoleWidth(e->dl_el, 0);
    }
}

void DRErrorList::MoveOrigin(int dx, int dy) {
    for (const auto& e : m_list)
        e->MoveOrigin(dx, dy);
}

// --- Highlight --------------------------------------------------------------------------

void DRErrorList::CopyToHighlight(const DRError& error, const dl_element* el) const {
    // The copy names the error as its owner; nothing changes the error through it.
    if (el)
        add_like(*m_dlist, *el, error.m_id, const_cast<DRError*>(&error), LAY_HILITE, 0, 0, false);
}

// Looks up the part by reference, then the pin by the index in the id. The result may be null,
// which CopyToHighlight ignores.
const dl_element* DRErrorList::FindPinElement(const std::string& ref, const id& obj,
                                              int layer) const {
    const cpart* part = m_plist ? m_plist->FindPart(ref) : nullptr;
    if (!part || !in_range(obj.i, part->m_arrPartPins.size()))
        return nullptr;
    const part_pin& pin = part->m_arrPartPins[static_cast<std::size_t>(obj.i)];
    // Pad elements are indexed from the top copper layer, which is pad 0. A clash tied to no
    // layer, or a pin without a pad on that layer, falls back to the hole element.
    const int pad = layer - LAY_TOP_COPPER;
    if (layer != 0 && in_range(pad, pin.dl_els.size()) && pin.dl_els[pad])
        return pin.dl_els[pad];
    return pin.dl_hole;
}

// The id gives the connection in `i` and the segment or vertex in `ii`; `sst` decides which of the
// two `ii` counts.
const dl_element* DRErrorList::FindNetElement(const std::string& net_name, const id& obj) const {
    const cnet* net = m_nlist ? m_nlist->FindNet(net_name) : nullptr;
    if (!net || obj.st != ID_CONNECT || !in_range(obj.i, net->connect.size()))
        return nullptr;
    const cconnect& c = net->connect[static_cast<std::size_t>(obj.i)];
    if (obj.sst == ID_SEG)
        return in_range(obj.ii, c.seg.size()) ? c.seg[obj.ii].dl_el : nullptr;
    // The range test must precede the look at the vertex. A via may have several elements, and the
    // first stands for it.
    if (obj.sst != DRC_VIA || !in_range(obj.ii, c.vtx.size()) || c.vtx[obj.ii].dl_el.empty())
        return nullptr;
    return c.vtx[obj.ii].dl_el.front();
}

// Unlike pins and traces, a side is not copied here: the area's own outline draws the highlight.
// The corner count bounds the side index.
void DRErrorList::HighlightAreaSide(const std::string& net_name, const id& obj) const {
    cnet* net = m_nlist ? m_nlist->FindNet(net_name) : nullptr;
    if (!net || obj.st != ID_AREA || !in_range(obj.i, net->area.size()))
        return;
    CPolyLine* poly = net->area[static_cast<std::size_t>(obj.i)].poly.get();
    if (poly && in_range(obj.ii, static_cast<std::size_t>(poly->CountCorners())))
        poly->HighlightSideLine(obj.ii);
}

void DRErrorList::HighlightError(const DRError& e) {
    if (!m_dlist)
        return;
    CopyToHighlight(e, e.dl_el);
    // One-object errors fall back to the first name, so the reference is valid whatever the type.
    const std::string& second = e.name2 ? *e.name2 : e.name1;
    using enum DrcErrorType;
    switch (e.Type()) {
    case PAD_PAD:
    case PADHOLE_PAD:
    case PADHOLE_PADHOLE:
        CopyToHighlight(e, FindPinElement(e.name1, e.id1, e.layer));
        CopyToHighlight(e, FindPinElement(second, e.id2, e.layer));
        break;
    // The lookups rely on the order of the names: the net comes first and the part second. An
    // error reported the other way round would search the nets for a part reference.
    case SEG_PAD:
    case VIA_PAD:
        CopyToHighlight(e, FindNetElement(e.name1, e.id1));
        CopyToHighlight(e, FindPinElement(second, e.id2, e.layer));
        break;
    case SEG_SEG:
    case SEG_VIA:
    case SEG_VIAHOLE:
    case VIA_VIA:
    case VIA_VIAHOLE:
    case VIAHOLE_VIAHOLE:
        CopyToHighlight(e, FindNetElement(e.name1, e.id1));
        CopyToHighlight(e, FindNetElement(second, e.id2));
        break;
    // These involve one net object, so the second id, zero in such errors, is not looked up.
    case TRACE_WIDTH:
    case RING_VIA:
    case BOARDEDGE_VIA:
    case BOARDEDGE_VIAHOLE:
    case BOARDEDGE_TRACE:
        CopyToHighlight(e, FindNetElement(e.name1, e.id1));
        break;
    case RING_PAD:
    case BOARDEDGE_PAD:
    case BOARDEDGE_PADHOLE:
        CopyToHighlight(e, FindPinElement(e.name1, e.id1, e.layer));
        break;
    // Areas are named by side, so the side at fault lights up rather than the whole outline.
    case BOARDEDGE_COPPERAREA:
        HighlightAreaSide(e.name1, e.id1);
        break;
    case COPPERAREA_COPPERAREA:
        HighlightAreaSide(e.name1, e.id1);
        HighlightAreaSide(second, e.id2);
        break;
    case COPPERAREA_INSIDE_COPPERAREA:
    case UNROUTED:
        break; // the marker alone
    }
}
