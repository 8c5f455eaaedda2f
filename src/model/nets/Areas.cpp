// Copper areas: making, shaping and deleting them, and finding what of their net they
// join, each contact marked by a thermal on the rat line layer.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"
#include "model/nets/PartPinLinks.h"

namespace {

/// Outline parameters of every area, nm.
constexpr Length AREA_LINE_WIDTH = 1;
constexpr Length AREA_SELECTOR_SIZE = 254000;
/// Added to a trace width for the thermal of a trace end inside an area, nm.
constexpr Length TRACE_END_CONTACT = 254000;

/// A thermal is two thirds of the contact's width.
constexpr Length thermal_width(Length contact_width) {
    return static_cast<Length>(std::int64_t{contact_width} * 2 / 3);
}

} // namespace

int CNetList::NewArea(cnet& net, int layer, Length x, Length y, int hatch) {
    const int ia = net.NumAreas();
    carea& a = net.area.emplace_back();
    a.m_dlist = m_dlist;
    a.poly = std::make_unique<CPolyLine>(m_dlist);
    a.poly->BeginPolyline(layer, AREA_LINE_WIDTH, AREA_SELECTOR_SIZE, x, y, hatch,
                          id(ID_NET, ID_AREA, ia), &net);
    return ia;
}

void CNetList::AddAreaCorner(cnet& net, int ia, Length x, Length y, int side_style, bool draw) {
    net.area.at(ia).poly->AddCorner(x, y, side_style_from_int(side_style), draw);
}

bool CNetList::CloseArea(cnet& net, int ia, int side_style) {
    CPolyLine& poly = *net.area.at(ia).poly;
    if (poly.CountCorners() < 3) {
        DeleteArea(net, ia);
        return false;
    }
    poly.CloseContour(side_style_from_int(side_style), true);
    FindAreaContacts(net, ia);
    return true;
}

void CNetList::DeleteArea(cnet& net, int ia) {
    net.area.at(ia);
    net.area.erase(net.area.begin() + ia);
    RenumberAreaIds(net);
}

void CNetList::RenumberAreaIds(cnet& net) {
    for (int ia = 0; ia < net.NumAreas(); ++ia) {
        carea& a = net.area[ia];
        id owner = a.poly->GetOwnerId();
        owner.i = ia;
        a.poly->SetOwnerId(owner);
        if (!a.m_dlist)
            continue;
        for (AreaPinContact& contact : a.pins)
            if (contact.thermal)
                a.m_dlist->SetElementId(contact.thermal,
                                        {ID_NET, ID_AREA, ia, ID_PIN_THERMAL,
                                         a.m_dlist->GetElementId(contact.thermal).ii});
        for (AreaViaContact& contact : a.vias)
            if (contact.thermal)
                a.m_dlist->SetElementId(contact.thermal,
                                        {ID_NET, ID_AREA, ia, ID_VIA_THERMAL,
                                         a.m_dlist->GetElementId(contact.thermal).ii});
    }
}

void CNetList::FindNetAreaContacts(cnet* net) {
    if (!net)
        return;
    for (int ia = 0; ia < net->NumAreas(); ++ia)
        FindAreaContacts(*net, ia);
}

void CNetList::FindAreaContacts(cnet& net, int ia) {
    carea& a = net.area.at(ia);
    a.ClearContacts();
    const CPolyLine& poly = *a.poly;
    const int layer = poly.GetLayerNumber();
    auto thermal = [&](id element_id, Length x, Length y, Length contact_width) -> dl_element* {
        if (!a.m_dlist)
            return nullptr;
        return a.m_dlist->Add(element_id, &net, LAY_RAT_LINE, DL_X, net.visible,
                              thermal_width(contact_width), 0, x, y, 0, 0, x, y);
    };
    for (int ip = 0; ip < net.NumPins(); ++ip) {
        const cpin& pin = net.pin[ip];
        const std::optional<PinPlace> place = GetPinPlace(pin);
        if (!place || (place->layer != LAY_PAD_THRU && place->layer != layer))
            continue;
        const PinAreaPad pad = m_plist->GetPinAreaPad(*place->part, pin.pin_name, layer);
        if (pad.area_connection == 1 ||
            (pad.area_connection == 0 && !pad.has_hole && !m_bSMT_connect) ||
            (!pad.has_hole && !pad.has_pad))
            continue;
        if (!poly.ContainsPoint(place->point.x, place->point.y))
            continue;
        const int k = static_cast<int>(a.pins.size());
        a.pins.push_back(
            {ip, thermal({ID_NET, ID_AREA, ia, ID_PIN_THERMAL, k}, place->point.x, place->point.y,
                         m_plist->GetPinWidth(*place->part, pin.pin_name))});
    }
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        const int last = c.IsStub() ? c.NumSegs() : c.NumSegs() - 1;
        for (int iv = 1; iv <= last; ++iv) {
            const cvertex& v = c.vtx[iv];
            // A trace end or bend counts on the layer of the connection's last segment.
            if ((!v.HasVia() && c.seg.back().layer != layer) || !poly.ContainsPoint(v.x, v.y))
                continue;
            const int k = static_cast<int>(a.vias.size());
            const Length width = v.HasVia() ? v.via_w : c.seg[iv - 1].width + TRACE_END_CONTACT;
            a.vias.push_back(
                {ic, iv, thermal({ID_NET, ID_AREA, ia, ID_VIA_THERMAL, k}, v.x, v.y, width)});
        }
    }
}
