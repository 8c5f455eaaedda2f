// How an outline shows itself in a display list: one element per side, the selectors that
// the hit test finds, highlights and visibility. Hatching is in PolyLineHatch.cpp.

#include "foundation/outlines/PolyLine.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int SideShape(SideStyle style) {
    switch (style) {
    case SideStyle::ARC_CW:
        return DL_ARC_CW;
    case SideStyle::ARC_CCW:
        return DL_ARC_CCW;
    case SideStyle::STRAIGHT:
        break;
    }
    return DL_LINE;
}

} // namespace

// The first three parts come from m_id, so elements of one outline differ only in sub_type and
// sub_index. SetOwnerId relies on this when it relabels them.
id CPolyLine::ElementId(int sub_type, int sub_index) const {
    return id(m_id.type, m_id.st, m_id.i, sub_type, sub_index);
}

// A side carries the number of the corner it starts from. The end corner is passed in because the
// closing side of a contour goes back to the contour's first corner, not to side + 1. The selector
// has the same shape and ends as the drawn side but another sub type.
dl_element* CPolyLine::AddSideElement(int side, int end, SideStyle style, bool selector) {
    const CPolyPt& a = m_corner[side];
    const CPolyPt& b = m_corner[end];
    const int shape = SideShape(style);
    if (selector) {
        return m_dlist->AddSelector(ElementId(ID_SEL_SIDE, side), m_ptr, m_layer, shape, true, m_w,
                                    0, a.x, a.y, b.x, b.y, 0, 0);
    }
    return m_dlist->Add(ElementId(ID_SIDE, side), m_ptr, m_layer, shape, true, m_w, 0, a.x, a.y,
                        b.x, b.y, 0, 0);
}

dl_element* CPolyLine::AddCornerSelector(int corner) {
    const CPolyPt& c = m_corner[corner];
    // The sums are done in 64 bits, so they cannot overflow before at() clamps them. m_sel_box is
    // half the box's width: with 10, a corner at (100, 50) gets a box from (90, 40) to (110, 60).
    const std::int64_t s = m_sel_box;
    // A corner at the edge of the coordinate range keeps its box within the range.
    const auto at = [](std::int64_t v) {
        return Length(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                               std::numeric_limits<Length>::max()));
    };
    return m_dlist->AddSelector(ElementId(ID_SEL_CORNER, corner), m_ptr, m_layer, DL_HOLLOW_RECT,
                                true, 0, 0, at(c.x - s), at(c.y - s), at(c.x + s), at(c.y + s), 0,
                                0);
}

// A null dlist keeps the list already attached. The old elements are removed before m_dlist
// changes, as they can only be taken out of the list that holds them. Calling this on an outline
// already shown therefore rebuilds it without duplicates.
void CPolyLine::ShowOnDisplayList(CDisplayList* dlist) {
    RemoveFromDisplayList();
    if (dlist != nullptr) {
        m_dlist = dlist;
    }
    if (m_dlist == nullptr) {
        m_drawn = true;
        return;
    }
    const int n = CountCorners();
    const bool selectors = m_sel_box != 0;
    // There is one slot per corner, so that slot i belongs to side or corner i. A slot whose
    // corner starts no side stays null, and without a selection box both selector arrays stay
    // empty; code that indexes them has to allow for both.
    m_side_el.assign(n, nullptr);
    m_side_sel.assign(selectors ? n : 0, nullptr);
    m_corner_sel.assign(selectors ? n : 0, nullptr);
    int contour_first = 0;
    for (int i = 0; i < n; ++i) {
        // The last corner also ends its contour when it is not marked so. With contours of corners
        // 0 to 3 and 4 to 6, side 3 ends at corner 0, contour_first becomes 4, and side 6 ends at
        // corner 4.
        const bool closes = m_corner[i].end_contour || i == n - 1;
        const int end = closes ? contour_first : i + 1;
        if (selectors) {
            m_corner_sel[i] = AddCornerSelector(i);
        }
        if (!(i == n - 1 && !m_corner[i].end_contour)) { // an open outline's end starts no side
            const CPolyPt& a = m_corner[i];
            const CPolyPt& b = m_corner[end];
            // The style is written back, so drawing can change the stored style; the element, its
            // selector and a later corner drag then all use the same one.
            m_side_style[i] = effective_side_style(a.x, a.y, b.x, b.y, m_side_style[i]);
            m_side_el[i] = AddSideElement(i, end, m_side_style[i], false);
            if (selectors) {
                m_side_sel[i] = AddSideElement(i, end, m_side_style[i], true);
            }
        }
        if (closes) {
            contour_first = i + 1;
        }
    }
    if (m_hatch != NO_HATCH) {
        DrawHatch();
    }
    m_drawn = true;
}

// m_dlist stays set, so an outline taken off for an edit, as in CombineByClipper, can be shown
// again in the same list.
void CPolyLine::RemoveFromDisplayList() {
    // The arrays hold exactly the elements that are in the list, whatever the drawn flag.
    if (m_dlist != nullptr) {
        for (auto* elements : {&m_side_el, &m_side_sel, &m_corner_sel, &m_hatch_el}) {
            for (dl_element* el : *elements) {
                if (el != nullptr) {
                    m_dlist->Remove(el);
                }
            }
        }
    }
    m_side_el.clear();
    m_side_sel.clear();
    m_corner_sel.clear();
    m_hatch_el.clear();
    m_drawn = false;
}

// Unlike ShowOnDisplayList, a null list here detaches the outline: its elements go from the old
// list and later calls find none to draw in.
void CPolyLine::AttachDisplayList(CDisplayList* dlist) {
    RemoveFromDisplayList();
    m_dlist = dlist;
    if (m_dlist != nullptr) {
        ShowOnDisplayList();
    }
}

// Relabels the elements in place instead of redrawing them. m_id has to change first because
// ElementId reads it, and k is the sub index each element was created with, so only the owner's
// part of the id differs.
void CPolyLine::SetOwnerId(id owner_id) {
    m_id = owner_id;
    if (m_dlist == nullptr) {
        return;
    }
    const std::pair<std::vector<dl_element*>*, int> arrays[] = {
        {&m_side_el, ID_SIDE},
        {&m_side_sel, ID_SEL_SIDE},
        {&m_corner_sel, ID_SEL_CORNER},
        {&m_hatch_el, ID_HATCH},
    };
    for (const auto& [elements, sub_type] : arrays) {
        for (int k = 0; k < static_cast<int>(elements->size()); ++k) {
            m_dlist->SetElementId((*elements)[k], ElementId(sub_type, k));
        }
    }
}

void CPolyLine::SetSidesVisible(bool visible) {
    if (m_dlist == nullptr) {
        return;
    }
    // While the outline is off the list m_side_el is empty although it still has sides, so the
    // smaller count bounds the loop.
    const int sides = std::min(CountSides(), static_cast<int>(m_side_el.size()));
    for (int i = 0; i < sides; ++i) {
        m_dlist->SetElementVisible(m_side_el[i], visible);
    }
    for (dl_element* el : m_hatch_el) {
        m_dlist->SetElementVisible(el, visible);
    }
}

// A bad index, a missing list or an outline without selectors is silently ignored. The geometry is
// read back from the selector, and its gtype makes an arc highlight as an arc.
void CPolyLine::HighlightSideLine(int side) {
    if (side < 0 || side >= CountSides() || m_dlist == nullptr ||
        side >= static_cast<int>(m_side_sel.size()) || m_side_sel[side] == nullptr) {
        return;
    }
    const dl_element* sel = m_side_sel[side];
    m_dlist->Highlight(sel->gtype, m_dlist->GetElementX(sel), m_dlist->GetElementY(sel),
                       m_dlist->GetElementX2(sel), m_dlist->GetElementY2(sel),
                       m_dlist->GetElementWidth(sel), 0);
}

void CPolyLine::HighlightCornerBox(int corner) {
    CheckCornerIndex(corner);
    if (m_dlist == nullptr || corner >= static_cast<int>(m_corner_sel.size()) ||
        m_corner_sel[corner] == nullptr) {
        return;
    }
    const dl_element* sel = m_corner_sel[corner];
    m_dlist->Highlight(DL_HOLLOW_RECT, m_dlist->GetElementX(sel), m_dlist->GetElementY(sel),
                       m_dlist->GetElementX2(sel), m_dlist->GetElementY2(sel),
                       m_dlist->GetElementWidth(sel), 0);
}
