// Copper areas: making, shaping and deleting them, keeping their display ids in step with
// their places in the net's array, and the thin selection and drag calls on their outlines.
// What an area joins is found in AreaContacts.cpp; its undo record is in AreaUndo.cpp.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Outline parameters of every area, nm.
constexpr Length AREA_LINE_WIDTH = 1;
constexpr Length AREA_SELECTOR_SIZE = 254000;

constexpr id area_owner_id(int ia) {
    return id(ID_NET, ID_AREA, ia);
}

/// Gives a freshly constructed area its outline, started with its first corner.
void start_area(carea& area, CDisplayList* dlist, cnet& net, int ia, int layer, Length x, Length y,
                int hatch) {
    area.m_dlist = dlist;
    area.poly = std::make_unique<CPolyLine>(dlist);
    area.poly->BeginPolyline(layer, AREA_LINE_WIDTH, AREA_SELECTOR_SIZE, x, y, hatch,
                             area_owner_id(ia), &net);
}

/// Writes the area index into the id of one thermal, keeping its kind and position.
void renumber_thermal(CDisplayList& dlist, dl_element* thermal, int ia) {
    if (!thermal)
        return;
    id element_id = dlist.GetElementId(thermal);
    element_id.i = ia;
    dlist.SetElementId(thermal, element_id);
}

} // namespace

// --- Creating and deleting ----------------------------------------------------------------

int CNetList::NewArea(cnet& net, int layer, Length x, Length y, int hatch) {
    const int ia = net.NumAreas();
    start_area(net.area.emplace_back(), m_dlist, net, ia, layer, x, y, hatch);
    return ia;
}

void CNetList::InsertAreaAt(cnet& net, int index, int layer, Length x, Length y, int hatch) {
    if (index < 0)
        throw std::out_of_range("area index");
    const int at = std::min(index, net.NumAreas());
    // The areas above keep their old ids until the caller renumbers them.
    start_area(*net.area.emplace(net.area.begin() + at), m_dlist, net, at, layer, x, y, hatch);
}

void CNetList::DeleteArea(cnet& net, int ia) {
    if (ia < 0 || ia >= net.NumAreas())
        throw std::out_of_range("area index");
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
        for (const AreaPinContact& contact : a.pins)
            renumber_thermal(*a.m_dlist, contact.thermal, ia);
        for (const AreaViaContact& contact : a.vias)
            renumber_thermal(*a.m_dlist, contact.thermal, ia);
    }
}

// --- Shaping the outline --------------------------------------------------------------------

void CNetList::AddAreaCorner(cnet& net, int ia, Length x, Length y, int side_style, bool draw) {
    net.area.at(ia).poly->AddCorner(x, y, side_style_from_int(side_style), draw);
}

void CNetList::InsertAreaCorner(cnet& net, int ia, int ic, Length x, Length y, int side_style) {
    CPolyLine& poly = *net.area.at(ia).poly;
    if (ic == poly.CountCorners() && !poly.IsClosed()) {
        poly.AddCorner(x, y, side_style_from_int(side_style), true);
        return;
    }
    // The style goes to the side that leads into the new corner, so corner 0, which has
    // none before it, cannot be inserted here.
    if (ic < 1 || ic > poly.CountCorners())
        throw std::out_of_range("area corner index");
    poly.InsertCorner(ic, x, y);
    poly.SetSideStyle(ic - 1, side_style_from_int(side_style));
}

void CNetList::MoveAreaCorner(cnet& net, int ia, int ic, Length x, Length y) {
    net.area.at(ia).poly->MoveCorner(ic, x, y);
}

bool CNetList::CloseArea(cnet& net, int ia, int side_style, bool find_contacts) {
    CPolyLine& poly = *net.area.at(ia).poly;
    if (poly.CountCorners() < 3) {
        DeleteArea(net, ia);
        return false;
    }
    poly.CloseContour(side_style_from_int(side_style), true);
    if (find_contacts)
        FindAreaContacts(net, ia);
    return true;
}

Point CNetList::GetAreaCornerPoint(const cnet& net, int ia, int ic) const {
    const CPolyPt& corner = net.area.at(ia).poly->GetCorner(ic);
    return {corner.x, corner.y};
}

// --- Selection and drags --------------------------------------------------------------------

void CNetList::HighlightAreaCorner(cnet& net, int ia, int ic) {
    net.area.at(ia).poly->HighlightCornerBox(ic);
}

void CNetList::SelectAreaCorner(cnet& net, int ia, int ic) {
    CPolyLine& poly = *net.area.at(ia).poly;
    if (m_dlist)
        m_dlist->CancelHighlight();
    poly.HighlightCornerBox(ic);
}

void CNetList::SelectAreaSide(cnet& net, int ia, int is) {
    CPolyLine& poly = *net.area.at(ia).poly;
    if (m_dlist)
        m_dlist->CancelHighlight();
    poly.HighlightSideLine(is);
}

void CNetList::SetAreaSideStyle(cnet& net, int ia, int is, int style) {
    CPolyLine& poly = *net.area.at(ia).poly;
    if (m_dlist)
        m_dlist->CancelHighlight();
    poly.SetSideStyle(is, side_style_from_int(style));
    poly.HighlightSideLine(is);
}

void CNetList::BeginMoveAreaCorner(cnet& net, int ia, int ic, Length x, Length y, int crosshair) {
    net.area.at(ia).poly->BeginMoveCornerDrag(ic, x, y, crosshair);
}

void CNetList::BeginInsertAreaCorner(cnet& net, int ia, int is, Length x, Length y, int crosshair) {
    net.area.at(ia).poly->BeginInsertCornerDrag(is, x, y, crosshair);
}

void CNetList::AbortMoveAreaCorner(cnet& net, int ia, int ic) {
    net.area.at(ia).poly->CancelMoveCornerDrag(ic);
}

void CNetList::AbortInsertAreaCorner(cnet& net, int ia, int is) {
    net.area.at(ia).poly->CancelInsertCornerDrag(is);
}
