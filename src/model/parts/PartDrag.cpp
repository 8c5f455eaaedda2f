// Dragging a part or one of its texts: the part's elements are hidden and the display list
// draws a drag image of its outline box and pads, with ratlines from the traces at its pins
// to where the pins will be. Cancelling shows everything again.

#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include "foundation/display/DisplayList.h"

#include <unordered_set>

namespace {

/// Whether net pin `pin` is a pin of `part` that its footprint has.
bool is_part_pin(const cnet& net, int pin, const cpart& part) {
    const cpin& p = net.pin.at(static_cast<std::size_t>(pin));
    return p.part == &part && part.shape && part.shape->GetPinIndexByName(p.pin_name);
}

/// Shows or hides the first segment and the via of vertex 1 (at_start), or the last segment
/// and the via of the vertex before the end.
void show_connection_end(CDisplayList& dl, cconnect& c, bool at_start, bool visible) {
    const int n = c.NumSegs();
    if (n < 1)
        return;
    cseg& s = c.seg[static_cast<std::size_t>(at_start ? 0 : n - 1)];
    cvertex& v = c.vtx[static_cast<std::size_t>(at_start ? 1 : n - 1)];
    dl.SetElementVisible(s.dl_el, visible);
    for (dl_element* el : v.dl_el)
        dl.SetElementVisible(el, visible);
    dl.SetElementVisible(v.dl_hole, visible);
}

/// Calls visit(net, connection, starts_here, ends_here) for every connection of the part's
/// shown nets (each net once) that has a segment and an end at one of the part's pins.
template <typename Visit>
void for_each_part_connection(const cpart& part, bool limit_by_pins, int pin_limit, Visit&& visit) {
    std::unordered_set<const cnet*> seen;
    for (const part_pin& pin : part.m_arrPartPins) {
        cnet* net = pin.net;
        if (!net || !seen.insert(net).second || !net->visible)
            continue;
        if (limit_by_pins && net->NumPins() > pin_limit)
            continue;
        for (cconnect& c : net->connect) {
            if (c.NumSegs() < 1)
                continue;
            const bool starts_here = is_part_pin(*net, c.start_pin, part);
            const bool ends_here = c.end_pin && is_part_pin(*net, *c.end_pin, part);
            if (starts_here || ends_here)
                visit(*net, c, starts_here, ends_here);
        }
    }
}

} // namespace

std::vector<PartDragRatline> CPartList::GetDragRatlines(const cpart& part, bool limit_by_pins,
                                                        int pin_limit) const {
    std::vector<PartDragRatline> ratlines;
    const auto pin_offset = [&](const cnet& net, int pin) {
        const Point at =
            GetPinPointByName(part, net.pin.at(static_cast<std::size_t>(pin)).pin_name);
        return Point{at.x - part.x, at.y - part.y};
    };
    for_each_part_connection(
        part, limit_by_pins, pin_limit,
        [&](const cnet& net, const cconnect& c, bool starts_here, bool ends_here) {
            const int n = c.NumSegs();
            // A short trace between two pins of the part moves with it.
            const bool own_short_trace = starts_here && ends_here && n <= 2;
            const bool lone_stub_segment = c.IsStub() && n == 1 && c.vtx[1].tee_ID == 0;
            if (starts_here && !own_short_trace && !lone_stub_segment)
                ratlines.push_back({{c.vtx[1].x, c.vtx[1].y}, pin_offset(net, c.start_pin)});
            if (ends_here && !own_short_trace) {
                const cvertex& v = c.vtx[static_cast<std::size_t>(n - 1)];
                ratlines.push_back({{v.x, v.y}, pin_offset(net, *c.end_pin)});
            }
        });
    return ratlines;
}

void CPartList::ShowDraggedConnections(cpart& part, bool visible, bool limit_by_pins,
                                       int pin_limit) {
    for_each_part_connection(part, limit_by_pins, pin_limit,
                             [&](cnet&, cconnect& c, bool starts_here, bool ends_here) {
                                 if (starts_here)
                                     show_connection_end(*m_dlist, c, true, visible);
                                 if (ends_here)
                                     show_connection_end(*m_dlist, c, false, visible);
                             });
}

void CPartList::StartDraggingPart(cpart& part, bool with_ratlines, bool limit_by_pins,
                                  int pin_limit) {
    if (!m_dlist || !part.shape)
        return;
    MakePartVisible(part, false);
    m_dlist->CancelHighlight();
    const PartPlacement where = part.Placement();
    const auto offset = [&](Length x, Length y) {
        return footprint_offset_to_board(where, {x, y});
    };

    const std::vector<padstack>& pins = part.shape->pins;
    m_dlist->MakeDragLineArray(2 * static_cast<int>(pins.size()) + 4);
    const Rect& s = part.shape->sel_rect;
    const Point corner[4] = {offset(s.left, s.bottom), offset(s.right, s.bottom),
                             offset(s.right, s.top), offset(s.left, s.top)};
    for (int i = 0; i < 4; ++i)
        m_dlist->AddDragLine(corner[i].x, corner[i].y, corner[(i + 1) % 4].x,
                             corner[(i + 1) % 4].y);
    for (const padstack& ps : pins) {
        const Length h = ps.top.width / 2;
        for (const auto& [a, b] :
             {std::pair{offset(ps.x - h, ps.y - h), offset(ps.x + h, ps.y + h)},
              std::pair{offset(ps.x - h, ps.y + h), offset(ps.x + h, ps.y - h)}})
            m_dlist->AddDragLine(a.x, a.y, b.x, b.y);
    }

    std::vector<PartDragRatline> ratlines;
    if (with_ratlines) {
        ratlines = GetDragRatlines(part, limit_by_pins, pin_limit);
        ShowDraggedConnections(part, false, limit_by_pins, pin_limit);
    }
    // Room for every connection end found, however many connections a pin has.
    m_dlist->MakeDragRatlineArray(static_cast<int>(ratlines.size()), 1);
    for (const PartDragRatline& r : ratlines)
        m_dlist->AddDragRatline(r.fixed.x, r.fixed.y, r.offset.x, r.offset.y);

    const int turn = normalize_angle(part.angle) / 90;
    m_dlist->BeginDrag(part.x, part.y, turn % 2, LAY_SELECTION, CROSSHAIR_PLUS);
}

void CPartList::CancelDraggingPart(cpart& part) {
    if (!m_dlist)
        return;
    MakePartVisible(part, true);
    ShowDraggedConnections(part, true, false, 0);
    m_dlist->StopDragging();
}

void CPartList::StartDraggingText(std::vector<stroke>& strokes, const dl_element* box) {
    if (!m_dlist || !box)
        return;
    for (stroke& s : strokes)
        m_dlist->SetElementVisible(s.dl_el, false);
    m_dlist->CancelHighlight();
    // The rectangle is dragged by its first corner, which is the box's centre point.
    const int xc = m_dlist->GetElementXc(box);
    const int yc = m_dlist->GetElementYc(box);
    m_dlist->BeginDragRectangle(m_dlist->GetElementX(box), m_dlist->GetElementY(box),
                                m_dlist->GetElementX(box) - xc, m_dlist->GetElementY(box) - yc,
                                m_dlist->GetElementX2(box) - xc, m_dlist->GetElementY2(box) - yc, 0,
                                LAY_SELECTION);
}

void CPartList::CancelDraggingText(std::vector<stroke>& strokes) {
    if (!m_dlist)
        return;
    for (stroke& s : strokes)
        m_dlist->SetElementVisible(s.dl_el, true);
    m_dlist->StopDragging();
}

void CPartList::StartDraggingRefText(cpart& part) {
    StartDraggingText(part.ref_text_stroke, part.dl_ref_sel);
}

void CPartList::StartDraggingValue(cpart& part) {
    StartDraggingText(part.value_stroke, part.dl_value_sel);
}

void CPartList::CancelDraggingRefText(cpart& part) {
    CancelDraggingText(part.ref_text_stroke);
}

void CPartList::CancelDraggingValue(cpart& part) {
    CancelDraggingText(part.value_stroke);
}

void CPartList::StopDragging() {
    if (m_dlist)
        m_dlist->StopDragging();
}
