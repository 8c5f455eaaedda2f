// The nets-and-parts pass, net by net: copper areas, traces and vias against the board edge,
// trace widths and via rings, then each connection against the pins of other nets
// (TracesToPins.cpp). Of its errors this file reports
//   15 trace narrower than the rule,  17 via annular ring,
//   20 via pad to board edge,  21 via hole to board edge,  22 trace to board edge,
//   23 copper area to board edge.

#include "model/drc/DesignRuleCheck.h"

#include "foundation/geometry/Geometry.h"
#include "model/nets/NetList.h"

#include <fmt/format.h>

namespace {

/// Where a side clearance was measured; sides that clash always have the point.
Point clash_point(const SideClearance& sc, Point fallback) {
    return sc.point.value_or(fallback);
}

Point midpoint(Point a, Point b) {
    // The sum is made in 64 bits so that two large coordinates cannot overflow before they are
    // halved. Division drops the fraction: 3 and 6 give 4.
    return {static_cast<Length>((std::int64_t{a.x} + b.x) / 2),
            static_cast<Length>((std::int64_t{a.y} + b.y) / 2)};
}

} // namespace

// Handles one net completely before the next: areas, then for each connection its segments, its
// vias and the pins. This order decides the numbers that the errors get in the log.
void DesignRuleCheck::NetsAndPartsPass() {
    for (const DrcNet& net : m_board.nets) {
        for (int k = 0; k < net.area_count; ++k)
            AreaToBoardEdge(m_board.areas[static_cast<std::size_t>(net.first_area + k)]);
        for (int k = 0; k < net.connection_count; ++k) {
            const DrcConnection& c =
                m_board.connections[static_cast<std::size_t>(net.first_connection + k)];
            for (int is = 0; is < c.segment_count; ++is)
                SegmentChecks(m_board.segments[static_cast<std::size_t>(c.first_segment + is)]);
            // Goes by vertices and not by segment ends, so a via on the connection's first vertex
            // is checked as well.
            for (int iv = 0; iv < static_cast<int>(c.vertex_via.size()); ++iv)
                if (c.vertex_via[static_cast<std::size_t>(iv)] >= 0)
                    ViaChecks(c, iv);
            ConnectionToPins(c);
        }
    }
}

// Compares each side of the area with the board sides near it. One area side can give several
// errors, one for each board side that it comes too close to.
void DesignRuleCheck::AreaToBoardEdge(const DrcArea& area) {
    const Length limit = m_rules.board_edge_copper;
    for (const DrcSide& side : area.sides) {
        // Growing the box by the limit makes it meet the box of each board side that could be too
        // close. `m_found` is shared by the passes' queries, so nothing called inside the loop
        // below may run another query into it.
        m_board.board_side_index.Query(side.box.Grown(limit), m_found);
        for (int k : m_found) {
            const DrcSide& edge = m_board.board_sides[static_cast<std::size_t>(k)];
            const SideClearance sc =
                side_clearance(edge.a.x, edge.a.y, edge.b.x, edge.b.y, edge.style, 0, side.a.x,
                               side.a.y, side.b.x, side.b.y, side.style, 0, limit);
            // A gap equal to the limit passes: under a rule of 635000, 635000 is accepted and
            // 634999 is reported.
            if (sc.clearance >= limit)
                continue;
            const Point at = clash_point(sc, side.a);
            // The board edge is given no id, so both ids name the area's side.
            m_report.Report(
                {.type = DrcErrorType::BOARDEDGE_COPPERAREA,
                 .message = fmt::format("\"{}\" copper area to board edge = {}, x={}, y={}\r\n",
                                        NetName(area), m_report.Len(sc.clearance),
                                        m_report.Coord(at.x), m_report.Coord(at.y)),
                 .name1 = NetName(area),
                 .id1 = drc_area_side_id(area.ia, side.index),
                 .id2 = drc_area_side_id(area.ia, side.index),
                 .p1 = at});
        }
    }
}

// Tests the segment's own width first and then its distance to the board edge. A segment without
// width is no trace and is left out of both.
void DesignRuleCheck::SegmentChecks(const DrcSegment& seg) {
    if (seg.w <= 0)
        return;
    const DrcConnection& c = m_board.connections[static_cast<std::size_t>(seg.connection)];
    const id self = drc_segment_id(c.ic, seg.is);
    // With the default rule of 254000, a trace 200000 wide is reported once, at the middle of the
    // segment.
    if (seg.w < m_rules.trace_width) {
        const Point mid = midpoint(seg.a, seg.b);
        m_report.Report({.type = DrcErrorType::TRACE_WIDTH,
                         .message = fmt::format("\"{}\" trace width = {}, x={}, y={}\r\n",
                                                NetName(c), m_report.Len(seg.w),
                                                m_report.Coord(mid.x), m_report.Coord(mid.y)),
                         .name1 = NetName(c),
                         .id1 = self,
                         .id2 = self,
                         .p1 = mid,
                         .layer = seg.layer});
    }
    const Length limit = m_rules.board_edge_copper;
    // Halving drops the fraction of an odd width, and the extra 1 makes up for it: a width of 5
    // reaches out 2.5 and gets 2 + 1 = 3.
    m_board.board_side_index.Query(
        Box::Spanning(seg.a.x, seg.a.y, seg.b.x, seg.b.y).Grown(seg.w / 2 + 1 + limit), m_found);
    for (int k : m_found) {
        const DrcSide& edge = m_board.board_sides[static_cast<std::size_t>(k)];
        // The board side has width 0 and the trace its full width, so the result is the gap from
        // the board line to the trace's copper and not to its centre line.
        const SideClearance sc =
            side_clearance(edge.a.x, edge.a.y, edge.b.x, edge.b.y, edge.style, 0, seg.a.x, seg.a.y,
                           seg.b.x, seg.b.y, SideStyle::STRAIGHT, seg.w, limit);
        if (sc.clearance >= limit)
            continue;
        const Point at = clash_point(sc, seg.a);
        m_report.Report({.type = DrcErrorType::BOARDEDGE_TRACE,
                         .message = fmt::format("\"{}\" trace to board edge = {}, x={}, y={}\r\n",
                                                NetName(c), m_report.Len(sc.clearance),
                                                m_report.Coord(at.x), m_report.Coord(at.y)),
                         .name1 = NetName(c),
                         .id1 = self,
                         .id2 = self,
                         .p1 = at,
                         .layer = seg.layer});
    }
}

// Measures the ring of one via, then its pad and its hole against the board sides nearby. The
// caller must pass a vertex that has a via, because the -1 of other vertices is no valid index
// here.
void DesignRuleCheck::ViaChecks(const DrcConnection& c, int iv) {
    const DrcVia& via = m_board.vias[static_cast<std::size_t>(c.vertex_via[iv])];
    const id self = drc_via_id(c.ic, iv);
    // All errors of this via share its place, its id and a marker wider than the via; only the
    // type, the wording and the measured length differ.
    auto report = [&](DrcErrorType type, std::string_view what, Length d) {
        m_report.Report({.type = type,
                         .message = fmt::format("\"{}\" {} = {}, x={}, y={}\r\n", NetName(c), what,
                                                m_report.Len(d), m_report.Coord(via.at.x),
                                                m_report.Coord(via.at.y)),
                         .name1 = NetName(c),
                         .id1 = self,
                         .id2 = self,
                         .p1 = via.at,
                         .marker_size = via.w + DRC_MARKER_MARGIN});
    };
    // A via that has a pad on no layer has no ring to measure.
    if (via.smallest > 0) {
        // The smallest pad leaves the thinnest ring, so it stands for all layers. A hole of 300000
        // in a pad of 500000 leaves (500000 - 300000) / 2 = 100000, which is below the default
        // rule of 127000.
        const Length ring = (via.smallest - via.hole) / 2;
        if (ring < m_rules.annular_ring_vias)
            report(DrcErrorType::RING_VIA, "via annular ring", ring);
    }
    // Here the largest pad is taken, since it comes closest to the edge.
    const PadGeometry pad = drc_round_pad(via.at, via.largest);
    const PadGeometry hole = drc_round_pad(via.at, via.hole);
    // One query serves both tests below, so it reaches out by the larger radius and the larger of
    // the two limits. Using the smaller of either could miss a board side.
    const std::int64_t reach = std::max(via.largest, via.hole) / 2 + 1;
    m_board.board_side_index.Query(
        Box::Around(via.at.x, via.at.y, reach, reach)
            .Grown(std::max(m_rules.board_edge_copper, m_rules.board_edge_hole)),
        m_found);
    for (int k : m_found) {
        const DrcSide& edge = m_board.board_sides[static_cast<std::size_t>(k)];
        if (edge.style != SideStyle::STRAIGHT)
            continue;
        const Length d = segment_pad_clearance(edge.a.x, edge.a.y, edge.b.x, edge.b.y, 0, pad);
        // The pad and the hole are judged apart, each by its own rule. With a pad of 600000, a
        // hole of 300000 and the edge 800000 from the centre, the pad's gap of 500000 breaks the
        // default 635000, while the hole's gap of 650000 passes.
        if (d < m_rules.board_edge_copper)
            report(DrcErrorType::BOARDEDGE_VIA, "via to board edge", d);
        const Length dh = segment_pad_clearance(edge.a.x, edge.a.y, edge.b.x, edge.b.y, 0, hole);
        if (dh < m_rules.board_edge_hole)
            report(DrcErrorType::BOARDEDGE_VIAHOLE, "via hole to board edge", dh);
    }
}
