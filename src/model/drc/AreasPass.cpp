// The nets pass, its copper areas: every area against the areas on its layer of the nets that
// come after its own by name. It reports
//   24 copper area to copper area,  25 copper area corner inside a copper area.

#include "model/drc/DesignRuleCheck.h"

#include "foundation/outlines/PolyLine.h"

#include <fmt/format.h>

namespace {

bool box_holds(const Box& box, Point p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
}

} // namespace

void DesignRuleCheck::AreaToLaterNets(const DrcArea& p) {
    m_board.area_index.Query(p.box.Grown(m_rules.copper_copper), m_found);
    // The query's buffer is reused below the loop.
    const std::vector<int> found = m_found;
    for (int q : found) {
        const DrcArea& area = m_board.areas[static_cast<std::size_t>(q)];
        if (area.net_index > p.net_index && area.layer == p.layer)
            AreaPair(p, area);
    }
}

void DesignRuleCheck::AreaPair(const DrcArea& p, const DrcArea& q) {
    const std::string& r = NetName(p);
    const std::string& n = NetName(q);
    // Each corner of one area inside the other; `p_inside_q` tells which way round.
    auto corners_inside = [&](const DrcArea& inner, const DrcArea& outer, bool p_inside_q) {
        for (const DrcSide& corner : inner.sides) {
            if (!box_holds(outer.box, corner.a) ||
                !outer.poly->ContainsPoint(corner.a.x, corner.a.y))
                continue;
            const id self = drc_area_corner_id(inner.ia, corner.index);
            m_report.Report(
                {.type = DrcErrorType::COPPERAREA_INSIDE_COPPERAREA,
                 .message =
                     p_inside_q
                         ? fmt::format("\"{}\" copper area inside \"{}\" inside copper area\r\n", r,
                                       n)
                         : fmt::format("\"{}\" copper area inside \"{}\" copper area\r\n", n, r),
                 .name1 = p_inside_q ? r : n,
                 .name2 = p_inside_q ? n : r,
                 .id1 = self,
                 .id2 = self,
                 .p1 = corner.a,
                 .p2 = corner.a});
        }
    };
    corners_inside(p, q, true);
    corners_inside(q, p, false);
    const Length limit = m_rules.copper_copper;
    for (const DrcSide& sp : p.sides) {
        if (!sp.box.Near(q.box, limit))
            continue;
        for (const DrcSide& sq : q.sides) {
            if (!sp.box.Near(sq.box, limit))
                continue;
            const SideClearance sc =
                side_clearance(sq.a.x, sq.a.y, sq.b.x, sq.b.y, sq.style, 0, sp.a.x, sp.a.y, sp.b.x,
                               sp.b.y, sp.style, 0, limit);
            if (sc.clearance >= limit)
                continue;
            const Point at = sc.point.value_or(sp.a);
            m_report.Report(
                {.type = DrcErrorType::COPPERAREA_COPPERAREA,
                 .message = fmt::format(
                     "\"{}\" copper area to \"{}\" copper area = {}, x={}, y={}\r\n", r, n,
                     m_report.Len(sc.clearance), m_report.Coord(at.x), m_report.Coord(at.y)),
                 .name1 = r,
                 .name2 = n,
                 .id1 = drc_area_side_id(p.ia, sp.index),
                 .id2 = drc_area_side_id(q.ia, sq.index),
                 .p1 = at,
                 .p2 = at});
        }
    }
}
