// Keeping copper areas usable: an outline must not cross itself, and two areas of one net on
// one layer must not overlap. A self-crossing outline is rebuilt through the clipper, which
// may split it into several areas; overlapping areas are united. Arc sides survive where the
// clipper's result lets them be found again; a crossing that involves an arc is refused,
// because the arc would be lost.

#include "model/nets/NetList.h"

#include "foundation/geometry/Geometry.h"
#include "foundation/outlines/GpcClip.h"
#include "foundation/outlines/PolyLine.h"
#include "platform/Prompter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// One side of an outline as the crossing test takes it; an arc style on an axis-parallel
/// side already reads as straight.
struct Side {
    Length x1, y1, x2, y2;
    SideStyle style;

    bool IsArc() const { return style != SideStyle::STRAIGHT; }
};

/// The sides of one contour in order; an open contour has no closing side.
std::vector<Side> contour_sides(const CPolyLine& poly, int contour) {
    std::vector<Side> sides;
    const int first = poly.GetContourFirstCorner(contour);
    int last = poly.GetContourLastCorner(contour);
    if (!poly.IsContourEnd(last))
        --last;
    for (int i = first; i <= last; ++i) {
        const CPolyPt& a = poly.GetCorner(i);
        const CPolyPt& b = poly.GetCorner(poly.GetSideEndCorner(i));
        sides.push_back(
            {a.x, a.y, b.x, b.y, effective_side_style(a.x, a.y, b.x, b.y, poly.GetSideStyle(i))});
    }
    return sides;
}

std::vector<std::vector<Side>> outline_sides(const CPolyLine& poly) {
    std::vector<std::vector<Side>> contours;
    for (int k = 0; k < poly.CountContours(); ++k)
        contours.push_back(contour_sides(poly, k));
    return contours;
}

bool cross(const Side& a, const Side& b) {
    return side_intersections(a.x1, a.y1, a.x2, a.y2, a.style, b.x1, b.y1, b.x2, b.y2, b.style)
               .count > 0;
}

/// Touching counts as overlapping; the extent of an empty outline overlaps nothing.
bool rects_overlap(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

/// Sides i and j (i != j) of one contour of `count` sides meet at a corner.
bool adjacent(int i, int j, int count, bool closed) {
    if (j == i + 1 || i == j + 1)
        return true;
    return closed && ((i == 0 && j == count - 1) || (j == 0 && i == count - 1));
}

constexpr id area_owner_id(int ia) {
    return id(ID_NET, ID_AREA, ia);
}

int count_outer_contours(const GpcPolygon& polygon) {
    int outers = 0;
    for (const GpcContour& contour : polygon.contours)
        outers += contour.hole ? 0 : 1;
    return outers;
}

/// Shows the message with its "don't show again" box; ticking it switches the message off.
void show(Prompter* prompter, bool wanted, bool& switched_on, const std::string& text) {
    if (!prompter || !wanted)
        return;
    MessageSwitch message{switched_on};
    prompter->AskUnlessSwitchedOff(text, PromptButtons::Ok, message);
    switched_on = message.show;
}

} // namespace

// --- Crossing tests -------------------------------------------------------------------------

SelfIntersection CNetList::CheckAreaSelfIntersection(cnet& net, int ia) {
    carea& area = net.area.at(ia);
    const CPolyLine& poly = *area.poly;
    const std::vector<std::vector<Side>> contours = outline_sides(poly);
    const int count = static_cast<int>(contours.size());
    std::vector<Rect> extent;
    for (int k = 0; k < count; ++k)
        extent.push_back(poly.GetContourExtent(k));

    bool straight = false;
    for (int c1 = 0; c1 < count; ++c1) {
        const bool closed = poly.IsContourEnd(poly.GetContourLastCorner(c1));
        const int n1 = static_cast<int>(contours[c1].size());
        for (int s1 = 0; s1 < n1; ++s1) {
            for (int c2 = c1; c2 < count; ++c2) {
                if (!rects_overlap(extent[c1], extent[c2]))
                    continue;
                const int n2 = static_cast<int>(contours[c2].size());
                for (int s2 = 0; s2 < n2; ++s2) {
                    if (c1 == c2 && (s1 == s2 || adjacent(s1, s2, n1, closed)))
                        continue;
                    const Side& a = contours[c1][s1];
                    const Side& b = contours[c2][s2];
                    if (!cross(a, b))
                        continue;
                    if (a.IsArc() || b.IsArc()) {
                        area.self_intersection = SelfIntersection::Arc;
                        return area.self_intersection;
                    }
                    straight = true;
                }
            }
        }
    }
    area.self_intersection = straight ? SelfIntersection::Straight : SelfIntersection::None;
    return area.self_intersection;
}

bool CNetList::AreaIntersectsOthers(const cnet& net, int ia) const {
    const CPolyLine& poly = *net.area.at(ia).poly;
    const Rect extent = poly.GetCornerExtent();
    const std::vector<std::vector<Side>> mine = outline_sides(poly);
    for (int other = 0; other < net.NumAreas(); ++other) {
        const CPolyLine& them = *net.area[other].poly;
        if (other == ia || them.GetLayerNumber() != poly.GetLayerNumber() ||
            !rects_overlap(extent, them.GetCornerExtent()))
            continue;
        const std::vector<std::vector<Side>> theirs = outline_sides(them);
        for (const std::vector<Side>& c1 : mine)
            for (const Side& a : c1)
                for (const std::vector<Side>& c2 : theirs)
                    for (const Side& b : c2)
                        if (cross(a, b))
                            return true;
    }
    return false;
}

AreaPairIntersection CNetList::CheckAreaPairIntersection(const cnet& net, int ia1, int ia2) const {
    const CPolyLine& poly1 = *net.area.at(ia1).poly;
    const CPolyLine& poly2 = *net.area.at(ia2).poly;
    if (poly1.GetLayerNumber() != poly2.GetLayerNumber() ||
        !rects_overlap(poly1.GetCornerExtent(), poly2.GetCornerExtent()))
        return AreaPairIntersection::None;
    const std::vector<std::vector<Side>> sides2 = outline_sides(poly2);
    bool straight = false;
    for (const std::vector<Side>& c1 : outline_sides(poly1)) {
        for (const Side& a : c1) {
            for (const std::vector<Side>& c2 : sides2) {
                for (const Side& b : c2) {
                    if (!cross(a, b))
                        continue;
                    if (a.IsArc() || b.IsArc())
                        return AreaPairIntersection::Arc;
                    // One straight crossing settles this contour for this side.
                    straight = true;
                    break;
                }
            }
        }
    }
    return straight ? AreaPairIntersection::Straight : AreaPairIntersection::None;
}

// --- Clipping one outline -------------------------------------------------------------------

ClipResult CNetList::ClipArea(cnet& net, int ia, bool arc_message, bool clip_message,
                              Prompter* prompter) {
    const SelfIntersection crossing = CheckAreaSelfIntersection(net, ia);
    if (crossing == SelfIntersection::Arc) {
        show(prompter, arc_message, m_area_messages.clip_arcs,
             fmt::format("Area {} of net \"{}\" has arcs intersecting other sides.\n"
                         "This may cause problems with other editing operations,\n"
                         "such as adding cutouts. It can't be fixed automatically.\n"
                         "Manual correction is recommended.\n",
                         ia + 1, net.name));
        return ClipResult::ArcsCross;
    }
    for (carea& a : net.area)
        a.utility = 0;
    net.area[ia].utility = 1;
    if (crossing == SelfIntersection::Straight)
        show(prompter, clip_message, m_area_messages.clip,
             fmt::format("Area {} of net \"{}\" is self-intersecting and will be clipped.\n"
                         "This may result in splitting the area.\n"
                         "If the area is complex, this may take a few seconds.",
                         ia + 1, net.name));

    std::vector<std::unique_ptr<CPolyLine>> split_off;
    const bool closed = net.area[ia].poly->IsClosed();
    if (net.area[ia].poly->RebuildWithGpc(&split_off, true) == 0 && closed) {
        // Nothing is left of it; an outline of no area would only trip later work.
        DeleteArea(net, ia);
        return ClipResult::Vanished;
    }
    const int layer = net.area[ia].poly->GetLayerNumber();
    const int hatch = net.area[ia].poly->GetHatch();
    for (std::unique_ptr<CPolyLine>& outline : split_off) {
        const int new_ia = NewArea(net, 0, 0, 0, CPolyLine::NO_HATCH);
        carea& added = net.area[new_ia];
        added.poly = std::move(outline);
        added.poly->SetHatch(hatch);
        added.poly->SetLayerNumber(layer);
        added.poly->SetOwnerPtr(&net);
        added.poly->SetOwnerId(area_owner_id(new_ia));
        added.poly->ShowOnDisplayList(m_dlist);
        added.utility = 1;
    }
    net.area[ia].poly->ShowOnDisplayList();
    return crossing == SelfIntersection::Straight ? ClipResult::Clipped : ClipResult::NoCrossing;
}

// --- Uniting two areas ----------------------------------------------------------------------

bool CNetList::CombineAreaPair(cnet& net, int ia1, int ia2) {
    if (ia1 < 0 || ia1 >= ia2 || ia2 >= net.NumAreas())
        throw std::out_of_range("area pair");
    CPolyLine& poly1 = *net.area[ia1].poly;
    CPolyLine& poly2 = *net.area[ia2].poly;
    // Uniting across layers would move copper from one layer to the other.
    if (poly1.GetLayerNumber() != poly2.GetLayerNumber())
        return false;
    std::optional<std::vector<CArc>> arcs1 = poly1.BuildGpcPolygon(-1);
    std::optional<std::vector<CArc>> arcs2 = poly2.BuildGpcPolygon(-1);
    const GpcPolygon united = arcs1 && arcs2 ? gpc_polygon_clip(GpcOp::UNION, poly1.GetGpcPolygon(),
                                                                poly2.GetGpcPolygon())
                                             : GpcPolygon{};
    const int outers =
        count_outer_contours(poly1.GetGpcPolygon()) + count_outer_contours(poly2.GetGpcPolygon());
    poly1.ReleaseGpcPolygon();
    poly2.ReleaseGpcPolygon();
    // An open outline encloses nothing to unite; the same count means that nothing merged.
    if (!arcs1 || !arcs2 || count_outer_contours(united) == outers)
        return false;

    // Each outer contour is followed by its own holes. A contour of fewer than three corners
    // encloses nothing; such an outer contour takes its holes with it.
    auto usable = [](const GpcContour& contour) { return contour.vertices.size() >= 3; };
    if (std::ranges::none_of(united.contours,
                             [&](const GpcContour& c) { return !c.hole && usable(c); }))
        return false;
    const int layer = poly1.GetLayerNumber();
    const int hatch = poly1.GetHatch();
    DeleteArea(net, ia2);
    DeleteArea(net, ia1);
    bool taking = false; // the latest outer contour became the area at ia1
    for (const GpcContour& contour : united.contours) {
        if (!contour.hole)
            taking = usable(contour);
        if (!taking || !usable(contour))
            continue;
        const std::vector<PointD>& v = contour.vertices;
        std::size_t first = 0;
        if (!contour.hole) {
            InsertAreaAt(net, ia1, layer, static_cast<Length>(v[0].x), static_cast<Length>(v[0].y),
                         hatch);
            first = 1;
        }
        for (std::size_t i = first; i < v.size(); ++i)
            AddAreaCorner(net, ia1, static_cast<Length>(v[i].x), static_cast<Length>(v[i].y), 0,
                          false);
        CloseArea(net, ia1, 0);
        if (!contour.hole)
            RenumberAreaIds(net);
    }
    carea& combined = net.area[ia1];
    combined.utility = 1;
    combined.poly->RecoverArcSides(*arcs1);
    combined.poly->RecoverArcSides(*arcs2);
    combined.poly->ShowOnDisplayList();
    return true;
}

void CNetList::MergeIntersectingAreas(cnet& net, bool message, bool only_modified,
                                      Prompter* prompter) {
    if (net.NumAreas() < 2)
        return;
    for (int ia = 0; ia < net.NumAreas(); ++ia)
        CheckAreaSelfIntersection(net, ia);
    // Every union leaves fewer outer contours among the net's areas, so the repeats end.
    for (int i1 = 0; i1 < net.NumAreas() - 1;) {
        bool changed = false;
        for (int i2 = net.NumAreas() - 1; i2 > i1; --i2) {
            if (i2 >= net.NumAreas())
                continue;
            const carea& a1 = net.area[i1];
            const carea& a2 = net.area[i2];
            if (a1.poly->GetLayerNumber() != a2.poly->GetLayerNumber() ||
                a1.self_intersection == SelfIntersection::Arc ||
                a2.self_intersection == SelfIntersection::Arc ||
                !rects_overlap(a1.poly->GetCornerExtent(), a2.poly->GetCornerExtent()) ||
                (only_modified && a1.utility == 0 && a2.utility == 0))
                continue;
            const AreaPairIntersection crossing = CheckAreaPairIntersection(net, i1, i2);
            if (crossing == AreaPairIntersection::Straight && CombineAreaPair(net, i1, i2)) {
                show(prompter, message, m_area_messages.combine,
                     fmt::format("Areas {} and {} of net \"{}\" intersect and will be combined.\n"
                                 "If they are complex, this may take a few seconds.",
                                 i1 + 1, i2 + 1, net.name));
                changed = true;
            } else if (crossing == AreaPairIntersection::Arc) {
                show(prompter, message, m_area_messages.combine_arcs,
                     fmt::format("Areas {} and {} of net \"{}\" intersect, but some of the "
                                 "intersecting sides are arcs.\n"
                                 "Therefore, these areas can't be combined.",
                                 i1 + 1, i2 + 1, net.name));
            }
        }
        if (!changed)
            ++i1;
    }
}

ClipResult CNetList::AreaOutlineChanged(cnet& net, int ia, bool arc_message, bool clip_message,
                                        Prompter* prompter) {
    const ClipResult result = ClipArea(net, ia, arc_message, clip_message, prompter);
    if (result == ClipResult::ArcsCross)
        return result;
    // A vanished area is gone; the areas it leaves did not change among themselves.
    if (result == ClipResult::Clipped ||
        (result != ClipResult::Vanished && AreaIntersectsOthers(net, ia)))
        MergeIntersectingAreas(net, clip_message, true, prompter);
    FindNetAreaContacts(&net);
    return result;
}

// --- Clearances -------------------------------------------------------------------------------

void CNetList::ApplyClearancesToArea(cnet& net, int ia) {
    CPolyLine& poly = *net.area.at(ia).poly;
    cnet* other = nullptr;
    for (auto& [name, candidate] : m_map)
        if (candidate.get() != &net && !candidate->area.empty())
            other = candidate.get();
    if (other)
        poly.CombineByClipper(1, *other->area[0].poly);
}
