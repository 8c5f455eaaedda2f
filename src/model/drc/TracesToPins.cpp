// The nets-and-parts pass, its second half: each connection's traces and the vias at their
// ends against the pads and holes of pins on other nets. It reports
//   3  trace to pad, and trace to pad hole,
//   5  via pad or via hole to pad or pad hole.

#include "model/drc/DesignRuleCheck.h"

#include "foundation/geometry/Geometry.h"
#include "model/nets/NetList.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

/// A gap between two circles given by their centres' distance, never below 0.
Length circle_gap(Point a, Point b, Length diameter_a, Length diameter_b) {
    // Each diameter is halved as an integer: centres 100 apart with diameters 41 and 30 give 100 -
    // 20 - 15 = 65. Circles that overlap would come out negative and are raised to 0.
    const double d = point_distance(a.x, a.y, b.x, b.y) - diameter_a / 2 - diameter_b / 2;
    return static_cast<Length>(std::max(0.0, d));
}

} // namespace

// Collects the pins near each segment of the connection, then hands every pair to SegmentToPin.
// Collecting first allows the pairs to be sorted before anything is reported.
void DesignRuleCheck::ConnectionToPins(const DrcConnection& c) {
    // The hole-to-hole rule counts here too, because the pins found also serve the test of the via
    // at the segment's end.
    const Length z = std::max({m_rules.pad_trace, m_rules.hole_copper, m_rules.hole_hole});
    // (pin, segment): the order of the loops over parts, their pins and the segments.
    std::vector<std::pair<int, int>> pairs;
    for (int is = c.first_segment; is < c.first_segment + c.segment_count; ++is) {
        // Only pins returned here are tested against this segment and its end via, so the box has
        // to cover the via as well as the trace.
        m_board.pin_index.Query(m_board.segments[static_cast<std::size_t>(is)].box.Grown(z),
                                m_found);
        for (int pin : m_found)
            pairs.emplace_back(pin, is);
    }
    // Pairs go by pin first, then by segment: (7, 2), (4, 3), (4, 2) become (4, 2), (4, 3), (7,
    // 2).
    std::ranges::sort(pairs);
    for (const auto& [pin, is] : pairs)
        SegmentToPin(m_board.segments[static_cast<std::size_t>(is)],
                     m_board.pins[static_cast<std::size_t>(pin)]);
}

// Walks all copper layers, because the via at the segment's end may meet the pin on layers the
// trace does not use. The trace itself is measured only on its own layer, where hole and pad are
// tested apart and may both be reported.
void DesignRuleCheck::SegmentToPin(const DrcSegment& seg, const DrcPin& pin) {
    const DrcConnection& c = m_board.connections[static_cast<std::size_t>(seg.connection)];
    if (pin.net == c.net)
        return; // every test below is between different nets
    auto report = [&](std::string_view what, Length d, const PinPad& pp, int layer) {
        m_report.Report(
            {.type = DrcErrorType::SEG_PAD,
             .message = fmt::format("\"{}\" trace to {}.{} {} = {}, x={}, y={}\r\n", NetName(c),
                                    pin.Ref(), pin.Name(), what, m_report.Len(d),
                                    m_report.Coord(pin.at.x), m_report.Coord(pin.at.y)),
             .name1 = NetName(c),
             .name2 = pin.Ref(),
             .id1 = drc_segment_id(c.ic, seg.is),
             .id2 = drc_pin_id(pin.pin),
             .p1 = pin.at,
             .p2 = pin.at,
             .marker_size = std::max(pp.pad.w, pp.pad.l) + DRC_MARKER_MARGIN,
             .layer = layer});
    };
    for (int i = 0; i < m_board.copper_layers; ++i) {
        const int layer = LAY_TOP_COPPER + i;
        const PinPad& pp = pin.pads[static_cast<std::size_t>(i)];
        if (seg.layer == layer) {
            // The hole is tested even where the pin has no pad on this layer, since the drill
            // passes through it all the same.
            if (pin.hole > 0) {
                const Length d = segment_pad_clearance(seg.a.x, seg.a.y, seg.b.x, seg.b.y, seg.w,
                                                       drc_round_pad(pin.at, pin.hole));
                if (d < m_rules.hole_copper)
                    report("pad hole", d, pp, layer);
            }
            // Bit i of the mask stands for copper layer i: a mask of binary 101 has pads on layers
            // 0 and 2, and not on 1.
            if ((pin.layers >> i & 1u) && pp.pad.shape != PadShape::NONE) {
                const Length d =
                    segment_pad_clearance(seg.a.x, seg.a.y, seg.b.x, seg.b.y, seg.w, pp.pad);
                if (d < m_rules.pad_trace)
                    report("pad", d, pp, layer);
            }
        }
        // A negative end_via means that the segment ends without a via. A via clash leaves the
        // loop, so one segment gives at most one via report for a pin.
        if (seg.end_via >= 0 && ViaToPin(seg, pin, i))
            return;
    }
}

// Tests the via against the pin on copper layer i and returns true as soon as one clash is
// reported, which tells SegmentToPin to stop. The via's pad comes before its hole, so where both
// are too close the report names the pad. The caller must have made sure that seg.end_via is a
// valid index and that the nets differ.
bool DesignRuleCheck::ViaToPin(const DrcSegment& seg, const DrcPin& pin, int i) {
    const DrcConnection& c = m_board.connections[static_cast<std::size_t>(seg.connection)];
    const DrcVia& via = m_board.vias[static_cast<std::size_t>(seg.end_via)];
    const PinPad& pp = pin.pads[static_cast<std::size_t>(i)];
    const int layer = LAY_TOP_COPPER + i;
    // "via pad to U1.3 pad hole": what of the via, then what of the pin.
    auto report = [&](std::string_view via_part, std::string_view pin_part, Length d) {
        m_report.Report(
            {.type = DrcErrorType::VIA_PAD,
             .message = fmt::format("\"{}\" {} to {}.{} {} = {}, x={}, y={}\r\n", NetName(c),
                                    via_part, pin.Ref(), pin.Name(), pin_part, m_report.Len(d),
                                    m_report.Coord(pin.at.x), m_report.Coord(pin.at.y)),
             .name1 = NetName(c),
             .name2 = pin.Ref(),
             .id1 = drc_via_id(c.ic, seg.is + 1),
             .id2 = drc_pin_id(pin.pin),
             .p1 = via.at,
             .p2 = pin.at,
             .layer = layer});
        // Returning true lets each test below report and leave in one statement.
        return true;
    };
    const bool pad = pp.pad.shape != PadShape::NONE;
    const Length via_pad = via.pad[static_cast<std::size_t>(i)];
    // A diameter of 0 means that the via has no pad on this layer; its hole is still tested
    // further down.
    if (via_pad != 0) {
        if (pad) {
            const Length d = pad_pad_clearance(drc_round_pad(via.at, via_pad), pp.pad);
            if (d < m_rules.pad_trace)
                return report("via pad", "pad", d);
        }
        if (pin.hole > 0) {
            const Length d = circle_gap(via.at, pin.at, via_pad, pin.hole);
            if (d < m_rules.hole_copper)
                return report("via pad", "pad hole", d);
        }
    }
    // The via's hole is held to the hole-to-copper rule, which may be wider than the pad rule, so
    // a via whose pad has passed can still fail here.
    if (pad) {
        const Length d = pad_pad_clearance(drc_round_pad(via.at, via.hole), pp.pad);
        if (d < m_rules.hole_copper)
            return report("via hole", "pad", d);
    }
    // The distance between two holes is the same on every layer, so it is measured only once, at
    // the top.
    if (layer == LAY_TOP_COPPER && pin.hole > 0) {
        const Length d = circle_gap(via.at, pin.at, pin.hole, via.hole);
        if (d < m_rules.hole_hole)
            return report("via hole", "pad hole", d);
    }
    return false;
}
