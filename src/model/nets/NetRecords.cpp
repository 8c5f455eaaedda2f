// Lifetime of the net list's records: each holds its unique id and its display elements and
// gives both back when it goes, so that removing anything from an array leaves nothing
// behind in the display list or the id pools.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"

#include <numeric>

FileLayerMap identity_layer_map() {
    FileLayerMap map{};
    std::iota(map.begin(), map.end(), 0);
    return map;
}

PooledId& PooledId::operator=(PooledId&& other) noexcept {
    // Without this test a self-move would release the id and then leave the holder empty.
    if (this != &other) {
        Release();
        m_pool = std::exchange(other.m_pool, nullptr);
        // The source keeps its number, but with its pool null it no longer holds the id and will
        // not release it.
        m_value = other.m_value;
    }
    return *this;
}

void PooledId::Release() {
    if (m_pool)
        m_pool->ReleaseId(m_value);
    // A null pool marks the holder as empty, so releasing again, as the destructor does, gives
    // nothing back twice.
    m_pool = nullptr;
}

namespace {

// Takes the pointer by reference so that the owner's field is null afterwards and a second call
// does nothing. Without a display list the pointer is just dropped.
void remove_element(CDisplayList* dlist, dl_element*& element) {
    if (dlist && element)
        dlist->Remove(element);
    element = nullptr;
}

} // namespace

// --- cseg ---------------------------------------------------------------------------------

cseg::cseg(CNetList& nlist)
    : m_uid(nlist.SegmentIds()), m_dlist(nlist.GetDisplayList()), m_nlist(&nlist) {}

// The element pointers are taken out of the source, so its destructor finds nothing to remove and
// the drawn line stays in the display list under its new owner.
cseg::cseg(cseg&& other) noexcept
    : m_uid(std::move(other.m_uid)), layer(other.layer), width(other.width),
      dl_el(std::exchange(other.dl_el, nullptr)), dl_sel(std::exchange(other.dl_sel, nullptr)),
      m_dlist(other.m_dlist), m_nlist(other.m_nlist), utility(other.utility) {}

cseg& cseg::operator=(cseg&& other) noexcept {
    if (this != &other) {
        // Must run while dl_el, dl_sel and m_dlist are still the old ones, or the replaced
        // segment's elements would stay in the list. Erasing segment 1 of three relies on this:
        // segment 2 is moved into its place, which first removes the old drawing and releases the
        // old id, and the emptied last segment is then destroyed without effect.
        Undraw();
        m_uid = std::move(other.m_uid);
        layer = other.layer;
        width = other.width;
        dl_el = std::exchange(other.dl_el, nullptr);
        dl_sel = std::exchange(other.dl_sel, nullptr);
        m_dlist = other.m_dlist;
        m_nlist = other.m_nlist;
        utility = other.utility;
    }
    return *this;
}

cseg::~cseg() {
    // Only the elements need removing here; the id goes back when m_uid is destroyed after this
    // body.
    Undraw();
}

void cseg::RemoveElements() {
    remove_element(m_dlist, dl_el);
    remove_element(m_dlist, dl_sel);
}

// --- cvertex ------------------------------------------------------------------------------

cvertex::cvertex(CNetList& nlist)
    : m_uid(nlist.VertexIds()), m_dlist(nlist.GetDisplayList()), m_nlist(&nlist) {}

cvertex::cvertex(cvertex&& other) noexcept
    : m_uid(std::move(other.m_uid)), x(other.x), y(other.y), pad_layer(other.pad_layer),
      force_via_flag(other.force_via_flag), via_w(other.via_w), via_hole_w(other.via_hole_w),
      dl_el(std::move(other.dl_el)), dl_sel(std::exchange(other.dl_sel, nullptr)),
      dl_hole(std::exchange(other.dl_hole, nullptr)), m_dlist(other.m_dlist),
      m_nlist(other.m_nlist), tee_ID(other.tee_ID), utility(other.utility),
      utility2(other.utility2) {
    // A pad pointer left behind would be removed by the source's destructor although this vertex
    // now owns the pad.
    other.dl_el.clear();
}

cvertex& cvertex::operator=(cvertex&& other) noexcept {
    if (this != &other) {
        Undraw();
        m_uid = std::move(other.m_uid);
        x = other.x;
        y = other.y;
        pad_layer = other.pad_layer;
        force_via_flag = other.force_via_flag;
        via_w = other.via_w;
        via_hole_w = other.via_hole_w;
        dl_el = std::move(other.dl_el);
        // Move assignment promises only that the source vector is valid, not that it is empty, so
        // it is emptied explicitly.
        other.dl_el.clear();
        dl_sel = std::exchange(other.dl_sel, nullptr);
        dl_hole = std::exchange(other.dl_hole, nullptr);
        m_dlist = other.m_dlist;
        m_nlist = other.m_nlist;
        tee_ID = other.tee_ID;
        utility = other.utility;
        utility2 = other.utility2;
    }
    return *this;
}

cvertex::~cvertex() {
    Undraw();
}

void cvertex::RemoveElements() {
    for (dl_element*& pad : dl_el)
        remove_element(m_dlist, pad);
    // Drops the nulled entries as well, since Undraw takes a non-empty vector to mean that pads
    // are drawn.
    dl_el.clear();
    remove_element(m_dlist, dl_sel);
    remove_element(m_dlist, dl_hole);
}

// --- cconnect -----------------------------------------------------------------------------

cconnect::cconnect(CNetList& nlist) : m_nlist(&nlist), m_uid(nlist.ConnectionIds()) {}

// --- carea --------------------------------------------------------------------------------

carea::carea() = default;

carea::carea(carea&& other) noexcept
    : poly(std::move(other.poly)), pins(std::move(other.pins)), vias(std::move(other.vias)),
      m_dlist(other.m_dlist), utility(other.utility), self_intersection(other.self_intersection) {
    other.pins.clear();
    other.vias.clear();
}

carea& carea::operator=(carea&& other) noexcept {
    if (this != &other) {
        // Removes the old thermals through the old m_dlist, so it has to come before the lists and
        // m_dlist are replaced.
        ClearContacts();
        poly = std::move(other.poly);
        pins = std::move(other.pins);
        vias = std::move(other.vias);
        other.pins.clear();
        other.vias.clear();
        m_dlist = other.m_dlist;
        utility = other.utility;
        self_intersection = other.self_intersection;
    }
    return *this;
}

carea::~carea() {
    ClearContacts();
}

// The contact records have no destructor of their own that removes a thermal, so emptying the
// lists without these loops would leave the marks in the display list with nobody owning them.
void carea::ClearContacts() {
    for (AreaPinContact& contact : pins)
        remove_element(m_dlist, contact.thermal);
    for (AreaViaContact& contact : vias)
        remove_element(m_dlist, contact.thermal);
    pins.clear();
    vias.clear();
}
