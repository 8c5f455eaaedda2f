// What a copper area joins of its net: the pins whose pad on the area's layer lies inside it,
// and the trace vertices inside it that reach it (vias on any layer, bends and free stub ends
// by a segment on its layer). Each contact is marked by a thermal on the rat line layer.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"
#include "model/nets/PartPinLinks.h"

namespace {

/// Added to a trace width for the thermal of a trace vertex without via inside an area, nm.
constexpr Length TRACE_END_CONTACT = 254000;

/// A thermal is two thirds of the contact's width.
constexpr Length thermal_width(Length contact_width) {
    return static_cast<Length>(std::int64_t{contact_width} * 2 / 3);
}

/// The X mark of one contact; null for an area without display list.
dl_element* add_thermal(const carea& a, cnet& net, id element_id, Point at, Length contact_width) {
    if (!a.m_dlist)
        return nullptr;
    return a.m_dlist->Add(element_id, &net, LAY_RAT_LINE, DL_X, net.visible,
                          thermal_width(contact_width), 0, at.x, at.y, 0, 0, at.x, at.y);
}

/// Whether the pad of a pin on an area's layer joins the area, given that the pin lies on
/// that layer or goes through.
bool pad_joins_area(const PinAreaPad& pad, bool smt_connect) {
    if (pad.area_connection == 1) // never
        return false;
    if (pad.area_connection == 0 && !pad.has_hole && !smt_connect)
        return false;
    return pad.has_hole || pad.has_pad;
}

/// The width of the trace by which vertex iv (which has no via) reaches copper on `layer`:
/// the segment ending at it when that lies on the layer, else the one leaving it; nullopt
/// when neither does, since a bend on another layer does not touch the area.
std::optional<Length> trace_width_on_layer(const cconnect& c, int iv, int layer) {
    if (c.seg[iv - 1].layer == layer)
        return c.seg[iv - 1].width;
    if (iv < c.NumSegs() && c.seg[iv].layer == layer)
        return c.seg[iv].width;
    return std::nullopt;
}

} // namespace

std::vector<std::optional<CNetList::PinPlace>> CNetList::GetPinPlaces(const cnet& net) const {
    std::vector<std::optional<PinPlace>> places;
    places.reserve(net.pin.size());
    for (const cpin& pin : net.pin)
        places.push_back(GetPinPlace(pin));
    return places;
}

void CNetList::FindAreaContacts(cnet& net, int ia) {
    FindAreaContacts(net, ia, GetPinPlaces(net));
}

void CNetList::FindAreaContacts(cnet& net, int ia,
                                const std::vector<std::optional<PinPlace>>& places) {
    carea& a = net.area.at(ia);
    a.ClearContacts();
    const CPolyLine& poly = *a.poly;
    const int layer = poly.GetLayerNumber();
    // Every side, arcs too, lies within the box of its two corners: a point outside the
    // corners' box is outside the area, and is passed over before the costlier tests.
    const Rect box = poly.GetCornerExtent();
    const auto in_box = [&](Length x, Length y) {
        return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
    };

    for (int ip = 0; ip < net.NumPins(); ++ip) {
        const cpin& pin = net.pin[ip];
        const std::optional<PinPlace>& place = places[ip];
        if (!place || (place->layer != LAY_PAD_THRU && place->layer != layer) ||
            !in_box(place->point.x, place->point.y))
            continue;
        if (!pad_joins_area(m_plist->GetPinAreaPad(*place->part, pin.pin_name, layer),
                            m_bSMT_connect) ||
            !poly.ContainsPoint(place->point.x, place->point.y))
            continue;
        const int k = static_cast<int>(a.pins.size());
        a.pins.push_back(
            {ip, add_thermal(a, net, {ID_NET, ID_AREA, ia, ID_PIN_THERMAL, k}, place->point,
                             m_plist->GetPinWidth(*place->part, pin.pin_name))});
    }

    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        // Interior vertices, and a stub's free end; a pin end is the pin's business.
        const int last = c.IsStub() ? c.NumSegs() : c.NumSegs() - 1;
        for (int iv = 1; iv <= last; ++iv) {
            const cvertex& v = c.vtx[iv];
            if (!in_box(v.x, v.y))
                continue;
            // A via joins every copper layer; a vertex without one only its traces' layers.
            std::optional<Length> width;
            if (v.HasVia())
                width = v.via_w;
            else if (const std::optional<Length> trace = trace_width_on_layer(c, iv, layer))
                width = *trace + TRACE_END_CONTACT;
            if (!width || !poly.ContainsPoint(v.x, v.y))
                continue;
            const int k = static_cast<int>(a.vias.size());
            a.vias.push_back({ic, iv,
                              add_thermal(a, net, {ID_NET, ID_AREA, ia, ID_VIA_THERMAL, k},
                                          {v.x, v.y}, *width)});
        }
    }
}

void CNetList::FindNetAreaContacts(cnet* net) {
    if (!net || net->NumAreas() == 0)
        return;
    const std::vector<std::optional<PinPlace>> places = GetPinPlaces(*net);
    for (int ia = 0; ia < net->NumAreas(); ++ia)
        FindAreaContacts(*net, ia, places);
}

void CNetList::FindAllAreaContacts() {
    for (const auto& [name, net] : m_map)
        FindNetAreaContacts(net.get());
}

std::optional<int> CNetList::FindAreaAtPoint(const cnet& net, Length x, Length y, int layer) const {
    for (int ia = 0; ia < net.NumAreas(); ++ia) {
        const CPolyLine& poly = *net.area[ia].poly;
        if ((layer == LAY_PAD_THRU || poly.GetLayerNumber() == layer) && poly.ContainsPoint(x, y))
            return ia;
    }
    return std::nullopt;
}
