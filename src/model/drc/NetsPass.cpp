// The nets pass, its traces and vias: every connection against the connections of the nets
// that come after its own by name. It reports
//   9  trace to trace,  10 trace to via pad,  11 trace to via hole,
//   12 via pad to via pad,  13 via pad to via hole,  14 via hole to via hole.
// The copper areas of the pass are in AreasPass.cpp.

#include "model/drc/DesignRuleCheck.h"

#include "model/nets/NetList.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace {

/// The via's pad on `layer` as this pass measures it; 0 for none or a layer off the board.
Length effective_pad(const DrcVia& via, int layer) {
    // Layer 14 gives position 2, which a board of two copper layers does not have, so the result
    // is 0. A layer numbered below the copper layers gives a negative position and also 0.
    const int i = layer - LAY_TOP_COPPER;
    if (i < 0 || i >= static_cast<int>(via.effective.size()))
        return 0;
    return via.effective[static_cast<std::size_t>(i)];
}

bool on_copper(const DrcSegment& s) {
    return s.layer >= LAY_TOP_COPPER;
}

} // namespace

// Compares the connections of each net only with those of later nets, so two nets meet once and a
// net is never measured against itself.
void DesignRuleCheck::NetsPass() {
    for (const DrcNet& net : m_board.nets) {
        for (int k = 0; k < net.connection_count; ++k)
            ConnectionToLaterNets(
                m_board.connections[static_cast<std::size_t>(net.first_connection + k)]);
        for (int k = 0; k < net.area_count; ++k)
            AreaToLaterNets(m_board.areas[static_cast<std::size_t>(net.first_area + k)]);
    }
}

// Works in two steps: it first collects all segment pairs that lie close enough, then measures
// them in report order. Collecting first also means that no query runs while its own results are
// being read.
void DesignRuleCheck::ConnectionToLaterNets(const DrcConnection& c) {
    // One query has to find candidates for each of the trace, via pad and hole rules, so it uses
    // the largest limit, 635000 with the default rules. The boxes already include widths and end
    // vias, so only the gap itself is added.
    const Length w = std::max({m_rules.hole_hole, m_rules.hole_copper, m_rules.trace_trace});
    // (connection of b, segment a, segment b): the order of the loops over later nets, their
    // connections and the two connections' segments.
    std::vector<std::tuple<int, int, int>> pairs;
    for (int a = c.first_segment; a < c.first_segment + c.segment_count; ++a) {
        m_board.segment_index.Query(m_board.segments[static_cast<std::size_t>(a)].box.Grown(w),
                                    m_found);
        for (int b : m_found) {
            const int other = m_board.segments[static_cast<std::size_t>(b)].connection;
            // Nets are numbered in name order, so a greater index means a later net. The test also
            // drops segments of the same net, which may touch.
            if (m_board.connections[static_cast<std::size_t>(other)].net_index > c.net_index)
                pairs.emplace_back(other, a, b);
        }
    }
    // The queries run segment by segment, but errors are reported by the other connection first.
    // If segment 4 finds connections 7 and 9 and segment 5 finds 7, sorting gives 7 with 4, 7 with
    // 5, then 9 with 4. Without it, the numbering of the errors would change.
    std::ranges::sort(pairs);
    for (const auto& [other, a, b] : pairs) {
        const DrcSegment& sa = m_board.segments[static_cast<std::size_t>(a)];
        const DrcSegment& sb = m_board.segments[static_cast<std::size_t>(b)];
        SegmentPair(sa, sb);
        if (sa.end_via >= 0 && sb.end_via >= 0)
            ViaPair(sa, sb);
    }
}

// Makes up to three comparisons: trace with trace, then each trace with the via that ends the
// other segment. Segment `a` must belong to the earlier net, because the order of names in the
// messages rests on it.
void DesignRuleCheck::SegmentPair(const DrcSegment& a, const DrcSegment& b) {
    // Two traces can clash only on the same copper layer.
    if (a.layer == b.layer && on_copper(a)) {
        const SideClearance sc =
            side_clearance(a.a.x, a.a.y, a.b.x, a.b.y, SideStyle::STRAIGHT, a.w, b.a.x, b.a.y,
                           b.b.x, b.b.y, SideStyle::STRAIGHT, b.w, m_rules.trace_trace);
        if (sc.clearance < m_rules.trace_trace) {
            const DrcConnection& ca = m_board.connections[static_cast<std::size_t>(a.connection)];
            const DrcConnection& cb = m_board.connections[static_cast<std::size_t>(b.connection)];
            const Point at = sc.point.value_or(a.a);
            m_report.Report({.type = DrcErrorType::SEG_SEG,
                             .message = fmt::format("\"{}\" trace to \"{}\" trace {}", NetName(ca),
                                                    NetName(cb), m_report.Gap(sc.clearance, at)),
                             .name1 = NetName(ca),
                             .name2 = NetName(cb),
                             .id1 = drc_segment_id(ca.ic, a.is),
                             .id2 = drc_segment_id(cb.ic, b.is),
                             .p1 = at,
                             .p2 = at,
                             .layer = a.layer});
        }
    }
    // There is no test for equal layers here, because a via's hole can be too close to a trace
    // whatever layer the via's own segment runs on.
    if (on_copper(a) && b.end_via >= 0)
        TraceToVia(a, b, true);
    if (on_copper(b) && a.end_via >= 0)
        TraceToVia(b, a, false);
}

// Measures one trace against the pad and then the hole of a via. The callers make sure that the
// trace lies on copper and that the other segment has an end via, whose index is used unchecked.
void DesignRuleCheck::TraceToVia(const DrcSegment& trace, const DrcSegment& ending,
                                 bool trace_first) {
    const DrcConnection& ct = m_board.connections[static_cast<std::size_t>(trace.connection)];
    const DrcConnection& cv = m_board.connections[static_cast<std::size_t>(ending.connection)];
    const DrcVia& via = m_board.vias[static_cast<std::size_t>(ending.end_via)];
    const std::string& tn = NetName(ct);
    const std::string& vn = NetName(cv);
    auto report = [&](DrcErrorType type, std::string text, Length d) {
        // The via is the vertex after its segment, hence `ending.is` + 1 in its id. With the
        // trace's net first, the error carries the trace's layer and no marker size; the other way
        // round, it carries layer 0 and a marker wider than the via.
        m_report.Report({.type = type,
                         .message = fmt::format("{} {}", text, m_report.Gap(d, via.at)),
                         .name1 = tn,
                         .name2 = vn,
                         .id1 = drc_segment_id(ct.ic, trace.is),
                         .id2 = drc_via_id(cv.ic, ending.is + 1),
                         .p1 = via.at,
                         .p2 = via.at,
                         .marker_size = trace_first ? 0 : via.w + DRC_MARKER_MARGIN,
                         .layer = trace_first ? trace.layer : 0});
    };
    // The pad matters only if the via has copper on the trace's layer; the hole test further down
    // does not depend on this.
    if (effective_pad(via, trace.layer) != 0) {
        const Length d = segment_pad_clearance(trace.a.x, trace.a.y, trace.b.x, trace.b.y, trace.w,
                                               drc_round_pad(via.at, via.w));
        // The earlier net by name comes first in the message either way.
        if (d < m_rules.trace_trace)
            report(DrcErrorType::SEG_VIA,
                   trace_first ? fmt::format("\"{}\" trace to \"{}\" via pad", tn, vn)
                               : fmt::format("\"{}\" via pad to \"{}\" trace", vn, tn),
                   d);
    }
    // Both tests can report the same via. A trace 254000 wide whose centre line passes 500000 from
    // the centre of a via with a hole of 300000 leaves 500000 - 127000 - 150000 = 223000, below
    // the default 381000.
    const Length d = segment_pad_clearance(trace.a.x, trace.a.y, trace.b.x, trace.b.y, trace.w,
                                           drc_round_pad(via.at, via.hole));
    if (d < m_rules.hole_copper)
        report(DrcErrorType::SEG_VIAHOLE, fmt::format("\"{}\" trace to \"{}\" via hole", tn, vn),
               d);
}

// Compares the end vias of two segments: pads and holes on each layer where both have copper, then
// hole with hole. Both segments must have an end via.
void DesignRuleCheck::ViaPair(const DrcSegment& a, const DrcSegment& b) {
    const DrcConnection& ca = m_board.connections[static_cast<std::size_t>(a.connection)];
    const DrcConnection& cb = m_board.connections[static_cast<std::size_t>(b.connection)];
    const std::string& r = NetName(ca);
    const std::string& n = NetName(cb);
    const DrcVia& va = m_board.vias[static_cast<std::size_t>(a.end_via)];
    const DrcVia& vb = m_board.vias[static_cast<std::size_t>(b.end_via)];
    const id ia = drc_via_id(ca.ic, a.is + 1);
    const id ib = drc_via_id(cb.ic, b.is + 1);
    // Messages give the place of the via of net r, markers sit between the two vias.
    auto report = [&](DrcErrorType type, std::string text, Length d, bool swapped, int layer) {
        m_report.Report({.type = type,
                         .message = fmt::format("{} {}", text, m_report.Gap(d, va.at)),
                         .name1 = swapped ? n : r,
                         .name2 = swapped ? r : n,
                         .id1 = swapped ? ib : ia,
                         .id2 = swapped ? ia : ib,
                         .p1 = va.at,
                         .p2 = vb.at,
                         .layer = layer});
    };
    const PadGeometry pad_a = drc_round_pad(va.at, va.w);
    const PadGeometry pad_b = drc_round_pad(vb.at, vb.w);
    const PadGeometry hole_a = drc_round_pad(va.at, va.hole);
    const PadGeometry hole_b = drc_round_pad(vb.at, vb.hole);
    // The shapes are fixed before the loop; a layer only decides whether the pad tests apply and
    // which layer the error names. A layer where either via lacks copper is passed over.
    for (int i = 0; i < m_board.copper_layers; ++i) {
        const int layer = LAY_TOP_COPPER + i;
        if (effective_pad(va, layer) == 0 || effective_pad(vb, layer) == 0)
            continue;
        Length d = pad_pad_clearance(pad_a, pad_b);
        if (d < m_rules.trace_trace)
            report(DrcErrorType::VIA_VIA, fmt::format("\"{}\" via pad to \"{}\" via pad", r, n), d,
                   false, layer);
        d = pad_pad_clearance(pad_a, hole_b);
        if (d < m_rules.hole_copper)
            report(DrcErrorType::VIA_VIAHOLE,
                   fmt::format("\"{}\" via pad to \"{}\" via hole", r, n), d, false, layer);
        // This is the mirror of the test before it, with the pad now on the later net's via. The
        // names are swapped so that the net with the pad again comes first.
        d = pad_pad_clearance(hole_a, pad_b);
        if (d < m_rules.hole_copper)
            report(DrcErrorType::VIA_VIAHOLE,
                   fmt::format("\"{}\" via pad to \"{}\" via hole", n, r), d, true, layer);
    }
    // Holes are compared once per pair, outside the loop, since this gap has nothing to do with
    // pads or layers. Two holes of 300000 with centres 900000 apart leave 600000, which breaks the
    // default rule of 635000.
    const Length d = pad_pad_clearance(hole_a, hole_b);
    if (d < m_rules.hole_hole)
        report(DrcErrorType::VIAHOLE_VIAHOLE,
               fmt::format("\"{}\" via hole to \"{}\" via hole", n, r), d, false, 0);
}
