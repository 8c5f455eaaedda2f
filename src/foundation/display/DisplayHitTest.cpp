// Hit testing of the selection layer, and the highlight layer that shows a selection.

#include "foundation/display/DisplayList.h"

#include "foundation/display/ElementGrid.h"
#include "foundation/display/ElementShapes.h"
#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

/// The candidate store of a click holds at most this many hits; later ones are ignored.
constexpr std::size_t MAX_HIT_CANDIDATES = 10000;
/// A click whose reach spans more cells of the index than this walks the whole layer.
constexpr std::int64_t MAX_CELLS_PER_HIT_QUERY = 256;

bool strictly_between(int v, int a, int b) {
    return (a < v && v < b) || (b < v && v < a);
}

bool element_hit(const dl_element& el, QPoint p, int p4) {
    switch (el.gtype) {
    case DL_HOLLOW_RECT:
    case DL_RECT_X:
    case DL_ARC_CW:
    case DL_ARC_CCW:
    case DL_CURVE_CW:
    case DL_CURVE_CCW:
        return strictly_between(p.x(), el.x, el.x2) && strictly_between(p.y(), el.y, el.y2);
    case DL_LINE:
        return point_near_segment(el.x, el.y, el.x2, el.y2, p.x(), p.y(), std::max(el.w / 2, p4));
    case DL_HOLLOW_CIRC:
        return std::abs(el.w / 2 - point_distance(p.x(), p.y(), el.x, el.y)) < p4;
    default:
        return false;
    }
}

} // namespace

std::optional<ElementBox> element_hit_box(const dl_element& el) {
    switch (el.gtype) {
    case DL_HOLLOW_RECT:
    case DL_RECT_X:
    case DL_ARC_CW:
    case DL_ARC_CCW:
    case DL_CURVE_CW:
    case DL_CURVE_CCW:
        return ElementBox{std::min(el.x, el.x2), std::min(el.y, el.y2), std::max(el.x, el.x2),
                          std::max(el.y, el.y2)};
    case DL_LINE: {
        const std::int64_t h = std::abs(std::int64_t(el.w)) / 2;
        return ElementBox{std::min(el.x, el.x2) - h, std::min(el.y, el.y2) - h,
                          std::max(el.x, el.x2) + h, std::max(el.y, el.y2) + h};
    }
    case DL_HOLLOW_CIRC: {
        const std::int64_t h = std::abs(std::int64_t(el.w)) / 2;
        return ElementBox{el.x - h, el.y - h, el.x + h, el.y + h};
    }
    default:
        return std::nullopt;
    }
}

namespace {

/// The candidate gets a bonus point over other items of its layer: a part's reference or
/// value text, or a corner of a board outline or of a copper area.
bool has_bonus(const id& i) {
    return (i.type == ID_PART && (i.st == 9 || i.st == 10)) ||
           (i.type == ID_BOARD && i.st == 1 && i.sst == ID_SEL_CORNER) ||
           (i.type == ID_NET && i.st == 2 && i.sst == ID_SEL_CORNER);
}

/// An include entry's type must match; its further fields match anything when 0.
bool included(const id& c, std::span<const id> include) {
    auto field = [](std::int32_t want, std::int32_t have) { return want == 0 || want == have; };
    return std::any_of(include.begin(), include.end(), [&](const id& e) {
        return e.type == c.type && field(e.st, c.st) && field(e.i, c.i) && field(e.sst, c.sst) &&
               field(e.ii, c.ii);
    });
}

} // namespace

std::vector<const dl_element*> CDisplayList::SelectionCandidates(QPoint p, int p4) const {
    const std::int64_t margin = std::abs(std::int64_t{p4}) + 1;
    const ElementBox near{p.x() - margin, p.y() - margin, p.x() + margin, p.y() + margin};
    std::vector<const dl_element*> walk;
    FileWaitingElements();
    if (auto found = m_grids[LAY_SELECTION]->Query(near, MAX_CELLS_PER_HIT_QUERY)) {
        walk = std::move(*found);
    } else {
        for (const dl_element* el : m_layers[LAY_SELECTION].elements)
            if (el)
                walk.push_back(el);
    }
    std::vector<const dl_element*> hits;
    for (const dl_element* el : walk) {
        if (!el->visible || !GetLayerVisible(el->layer) || !element_hit(*el, p, p4))
            continue;
        hits.push_back(el);
        if (hits.size() == MAX_HIT_CANDIDATES)
            break;
    }
    return hits;
}

HitResult CDisplayList::HitTest(int x, int y, const std::optional<id>& exclude_id,
                                const void* exclude_owner,
                                std::optional<std::span<const id>> include) const {
    const QPoint p(ToWorld(x), ToWorld(y));
    const int p4 = int(4.0 * m_map.world_per_pixel);
    HitResult best;
    int best_score = -1;
    for (const dl_element* el : SelectionCandidates(p, p4)) {
        if (exclude_id && el->m_id == *exclude_id && el->ptr == exclude_owner)
            continue;
        if (include && !included(el->m_id, *include))
            continue;
        const int score =
            10 * (MAX_LAYERS - m_position_of_layer[el->layer]) + (has_bonus(el->m_id) ? 1 : 0);
        if (score >= best_score) {
            best_score = score;
            best = HitResult{el->ptr, el->m_id, el->layer};
        }
    }
    return best;
}

int CDisplayList::Highlight(int shape, int x, int y, int x2, int y2, int w, int visibility_layer) {
    Add(id{}, nullptr, LAY_HILITE, shape, true, w, 0, x, y, x2, y2, x, y, 0, visibility_layer);
    return 0;
}

int CDisplayList::CancelHighlight() {
    RemoveAllFromLayer(LAY_HILITE);
    return 0;
}
