// The parts pass: every pin's annular ring and its pads and hole against the straight sides
// of the board outlines, then the pins of every two parts against each other. It reports
//   0  pad to pad,  1  pad hole to pad,  2  pad hole to pad hole (pins of two parts),
//   16 pin annular ring,  18 pad to board edge,  19 pad hole to board edge.

#include "model/drc/DesignRuleCheck.h"

#include "foundation/geometry/Clearance.h"
#include "foundation/geometry/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

// Measures pin pads and holes against the straight board sides and against the pins of other
// parts, and reports each clearance below its rule. All single-pin checks run first, then the
// pairs of parts. Both stages ask a spatial index for nearby candidates, then compute exact
// clearances on what it returns. The index results land in the shared member m_found, so no query
// may start while a loop over an earlier result is still running. A clearance equal to its rule
// passes, since the comparisons are strict.
void DesignRuleCheck::PartsPass() {
    for (const DrcPin& pin : m_board.pins)
        PinChecks(pin);
    for (const DrcPart& part : m_board.parts)
        PartPairs(part);
}

// Takes the pads one by one: hole to board edge first, then annular ring, then pad to board edge.
// The hole test comes before the shape test, so a hole without copper on a layer is still held
// against the edge.
void DesignRuleCheck::PinChecks(const DrcPin& pin) {
    const std::string label = fmt::format("{}.{}", pin.Ref(), pin.Name());
    auto report = [&](DrcErrorType type, std::string_view what, Length d, const PinPad& pp) {
        m_report.Report(
            {.type = type,
             .message = fmt::format("{} {} = {}, x={}, y={}\r\n", label, what, m_report.Len(d),
                                    m_report.Coord(pin.at.x), m_report.Coord(pin.at.y)),
             .name1 = pin.Ref(),
             .id1 = drc_pin_id(pin.pin),
             .id2 = drc_pin_id(pin.pin),
             .p1 = pin.at,
             .marker_size = pp.pad.w + DRC_MARKER_MARGIN});
    };
    for (const PinPad& pp : pin.pads) {
        if (!pp.present)
            continue;
        if (pp.hole > 0) {
            const PadGeometry hole = drc_round_pad(pin.at, pp.hole);
            // Halving drops the odd unit, and the +1 makes up for it: a hole of 7 gives 3 + 1 = 4,
            // which covers the true radius of 3.5. Growing the box by the rule brings in sides
            // that lie outside the hole but too close to it.
            m_board.board_side_index.Query(
                Box::Around(pin.at.x, pin.at.y, pp.hole / 2 + 1, pp.hole / 2 + 1)
                    .Grown(m_rules.board_edge_hole),
                m_found);
            for (int k : m_found) {
                const DrcSide& side = m_board.board_sides[static_cast<std::size_t>(k)];
                if (side.style != SideStyle::STRAIGHT)
                    continue;
                // The side is passed as a segment of width 0, so the clearance runs from the
                // outline's own line.
                const Length d =
                    segment_pad_clearance(side.a.x, side.a.y, side.b.x, side.b.y, 0, hole);
                if (d < m_rules.board_edge_hole)
                    report(DrcErrorType::BOARDEDGE_PADHOLE, "pad hole to board edge", d, pp);
            }
        }
        if (pp.pad.shape == PadShape::NONE)
            continue;
        // The ring matters only for a drilled pad on a pin that has a net.
        if (pp.hole > 0 && pin.net) {
            // The narrower side of the pad decides: a 60 by 80 pad with a hole of 36 leaves (60 -
            // 36) / 2 = 12. A hole wider than the pad gives a negative ring, which falls below any
            // rule of 0 or more.
            const Length ring = (std::min(pp.pad.w, pp.pad.l) - pp.hole) / 2;
            if (ring < m_rules.annular_ring_pins)
                report(DrcErrorType::RING_PAD, "annular ring", ring, pp);
        }
        // This call refills m_found, so it has to stay after the loop over the hole's sides.
        PadToBoardEdge(pin, pp);
    }
}

void DesignRuleCheck::PadToBoardEdge(const DrcPin& pin, const PinPad& pp) {
    const PadGeometry& pad = pp.pad;
    // Half the longer side is used in both directions, so the box covers the pad whichever way its
    // length lies.
    const std::int64_t reach = std::max(pad.w, pad.l) / 2 + 1;
    m_board.board_side_index.Query(
        Box::Around(pad.x, pad.y, reach, reach).Grown(m_rules.board_edge_copper), m_found);
    for (int k : m_found) {
        const DrcSide& side = m_board.board_sides[static_cast<std::size_t>(k)];
        if (side.style != SideStyle::STRAIGHT)
            continue;
        const Length d = segment_pad_clearance(side.a.x, side.a.y, side.b.x, side.b.y, 0, pad);
        if (d >= m_rules.board_edge_copper)
            continue;
        m_report.Report({.type = DrcErrorType::BOARDEDGE_PAD,
                         .message = fmt::format("{}.{} pad to board edge = {}, x={}, y={}\r\n",
                                                pin.Ref(), pin.Name(), m_report.Len(d),
                                                m_report.Coord(pin.at.x), m_report.Coord(pin.at.y)),
                         .name1 = pin.Ref(),
                         .id1 = drc_pin_id(pin.pin),
                         .id2 = drc_pin_id(pin.pin),
                         .p1 = pin.at,
                         .marker_size = pad.w + DRC_MARKER_MARGIN});
    }
}

void DesignRuleCheck::PartPairs(const DrcPart& part) {
    // The index comes from the element's address, so the argument must be a reference into
    // m_board.parts, never a copy.
    const int index = static_cast<int>(&part - m_board.parts.data());
    // The largest of the three rules widens the search, so one query per pin finds the candidates
    // for all three tests.
    const Length z = std::max({m_rules.pad_pad, m_rules.hole_copper, m_rules.hole_hole});
    // (part of b, pin a, pin b): the order of the loops over later parts and their pins.
    std::vector<std::tuple<int, int, int>> pairs;
    for (int a = part.first_pin; a < part.first_pin + part.pin_count; ++a) {
        m_board.pin_index.Query(m_board.pins[static_cast<std::size_t>(a)].extent.Grown(z), m_found);
        for (int b : m_found) {
            const int other = m_board.pins[static_cast<std::size_t>(b)].part_index;
            // Pairs are kept only from the part with the lower index: parts 2 and 5 meet while 2
            // is handled, not again at 5. This also drops the pin itself and the other pins of its
            // own part.
            if (other > index)
                pairs.emplace_back(other, a, b);
        }
    }
    // Sorting makes the order of reports independent of the order in which the index returns pins:
    // (3, 2, 7) is handled before (5, 1, 9).
    std::ranges::sort(pairs);
    for (const auto& [other, a, b] : pairs)
        PinPair(m_board.pins[static_cast<std::size_t>(a)],
                m_board.pins[static_cast<std::size_t>(b)]);
}

// Hole to hole is tested once, without a layer, and does not end the method. The layer loop after
// it adds at most one more report, so a pair of pins gives two at most.
void DesignRuleCheck::PinPair(const DrcPin& a, const DrcPin& b) {
    auto report = [&](DrcErrorType type, std::string message, int layer) {
        m_report.Report({.type = type,
                         .message = std::move(message),
                         .name1 = a.Ref(),
                         .name2 = b.Ref(),
                         .id1 = drc_pin_id(a.pin),
                         .id2 = drc_pin_id(b.pin),
                         .p1 = b.at,
                         .p2 = a.at,
                         .layer = layer});
    };
    const std::string xy =
        fmt::format("x={}, y={}", m_report.Coord(b.at.x), m_report.Coord(b.at.y));
    if (a.hole > 0 && b.hole > 0) {
        const double centres = point_distance(b.at.x, b.at.y, a.at.x, a.at.y);
        // The diameters are added in 64 bits before halving, so large holes cannot overflow the
        // sum. Centres 100 apart with holes of 30 and 40 leave 100 - 35 = 65; overlapping holes
        // give 0.
        const auto d =
            static_cast<Length>(std::max(0.0, centres - (std::int64_t{a.hole} + b.hole) / 2));
        if (d < m_rules.hole_hole)
            report(DrcErrorType::PADHOLE_PADHOLE,
                   fmt::format("{}.{} pad hole to {}.{} pad hole = {}, {}\r\n", b.Ref(), b.Name(),
                               a.Ref(), a.Name(), m_report.Len(d), xy),
                   0);
    }
    const Length z = std::max({m_rules.pad_pad, m_rules.hole_copper, m_rules.hole_hole});
    // Pins that share no copper layer can clash only through a hole, so without one there is
    // nothing left to measure.
    if (!((a.layers & b.layers) || a.hole > 0 || b.hole > 0) || !a.extent.Near(b.extent, z))
        return;
    // A hole against the other pin's pad, then the pads; the first clash ends the layers.
    auto hole_to_pad = [&](const DrcPin& holed, const DrcPin& other, const PinPad& pad) {
        if (holed.hole <= 0)
            return false;
        const Length d = pad_pad_clearance(pad.pad, drc_round_pad(holed.at, holed.hole));
        if (d >= m_rules.hole_copper)
            return false;
        // The layer is worked out from the pad's position in other.pads, so the pad must be passed
        // by reference from that very vector: element 2 gives LAY_TOP_COPPER + 2.
        report(DrcErrorType::PADHOLE_PAD,
               fmt::format("{}.{} pad hole to {}.{} pad = {}, {}\r\n", holed.Ref(), holed.Name(),
                           other.Ref(), other.Name(), m_report.Len(d), xy),
               LAY_TOP_COPPER + static_cast<int>(&pad - other.pads.data()));
        return true;
    };
    for (std::size_t i = 0; i < a.pads.size(); ++i) {
        const PinPad& pa = a.pads[i];
        // The same index serves both pins, so b.pads must be at least as long as a.pads.
        const PinPad& pb = b.pads[i];
        if (!pa.present || !pb.present)
            continue;
        // Both directions are needed, because either pin may be the drilled one. The second is
        // skipped once the first has reported.
        if (hole_to_pad(a, b, pb) || hole_to_pad(b, a, pa))
            return;
        const Length d = pad_pad_clearance(pa.pad, pb.pad);
        if (d < m_rules.pad_pad) {
            report(DrcErrorType::PAD_PAD,
                   fmt::format("{}.{} pad to {}.{} pad = {}, {}\r\n", b.Ref(), b.Name(), a.Ref(),
                               a.Name(), m_report.Len(d), xy),
                   LAY_TOP_COPPER + static_cast<int>(i));
            return;
        }
    }
}
