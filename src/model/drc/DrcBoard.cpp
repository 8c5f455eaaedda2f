// Building the check's own picture of the board: pads per layer from the part list, via pads
// from the net list, outline sides, boxes and the indices over them.

#include "model/drc/DrcBoard.h"

#include "model/drc/DesignRules.h"

#include "foundation/display/DisplayList.h"
#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include <algorithm>

namespace {

/// Half of a length, rounded up, so that boxes never fall short of the copper.
std::int64_t half_up(std::int64_t length) {
    // Negative lengths count as 0. An odd length gains the missing half: 5 gives 3, while 4 gives
    // 2.
    return (std::max<std::int64_t>(length, 0) + 1) / 2;
}

/// The box of a pad as the pad's extents give it.
Box pad_box(const PadGeometry& pad) {
    // A quarter turn swaps the two dimensions: at 0 or 180 degrees the pad's `l` lies along x, at
    // 90 or 270 its `w` does.
    const bool turned = pad.angle == 90 || pad.angle == 270;
    const Length along_x = turned ? pad.w : pad.l;
    const Length along_y = turned ? pad.l : pad.w;
    return Box::Around(pad.x, pad.y, half_up(along_x), half_up(along_y));
}

// Gives one box per item in the same order, so that a position returned by an index query can be
// used directly as a position in the array the boxes came from.
std::vector<Box> extents_of(const auto& items, auto box_of) {
    std::vector<Box> boxes;
    boxes.reserve(items.size());
    for (const auto& item : items)
        boxes.push_back(box_of(item));
    return boxes;
}

} // namespace

const std::string& DrcPin::Name() const {
    return part->shape->pins[static_cast<std::size_t>(pin)].name;
}

// Makes one side per corner, so a side's index is also the index of its start corner. The end
// corner comes from the outline itself because the last side of a contour goes back to that
// contour's first corner: in a lone square, side 3 runs from corner 3 to corner 0, and k + 1 would
// leave the outline.
std::vector<DrcSide> outline_sides(const CPolyLine& poly) {
    std::vector<DrcSide> sides;
    const int n = poly.CountCorners();
    sides.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const CPolyPt& a = poly.GetCorner(k);
        const CPolyPt& b = poly.GetCorner(poly.GetSideEndCorner(k));
        sides.push_back({k,
                         {a.x, a.y},
                         {b.x, b.y},
                         effective_side_style(a.x, a.y, b.x, b.y, poly.GetSideStyle(k)),
                         Box::Spanning(a.x, a.y, b.x, b.y)});
    }
    return sides;
}

// The layer count is clamped so that 12 + i stays within the copper layers for each i below it.
// The net list alone may be null; the net arrays are then empty and the loops over nets do
// nothing.
DrcBoard::DrcBoard(const CPartList& part_list, const CNetList* net_list,
                   const std::vector<CPolyLine>& board_outlines, int layers,
                   const DesignRules& rules)
    : copper_layers(std::clamp(layers, 0, LAY_INNER16 - LAY_TOP_COPPER + 1)) {
    AddParts(part_list);
    if (net_list)
        AddNets(*net_list, rules);
    for (std::size_t i = 0; i < board_outlines.size(); ++i)
        for (const DrcSide& side : outline_sides(board_outlines[i])) {
            // These two arrays grow together: entry k of the second tells which outline side k of
            // the first belongs to.
            board_sides.push_back(side);
            board_side_outline.push_back(static_cast<int>(i));
        }
    // The indices come last because they are built from the finished arrays. An item added to an
    // array after this point would not be found by any query.
    pin_index = BoxIndex(extents_of(pins, [](const DrcPin& p) { return p.extent; }));
    segment_index = BoxIndex(extents_of(segments, [](const DrcSegment& s) { return s.box; }));
    board_side_index = BoxIndex(extents_of(board_sides, [](const DrcSide& s) { return s.box; }));
    area_index = BoxIndex(extents_of(areas, [](const DrcArea& a) { return a.box; }));
}

void DrcBoard::AddParts(const CPartList& part_list) {
    // How every pin is used on every layer, found at once: pin by pin it would take a sweep
    // over the pin's net each time.
    const auto statuses = part_list.GetAllPinConnectionStatus(copper_layers);
    for (const cpart& part : part_list.Parts()) {
        // A part without a footprint has no pins to measure and gets no entry, so positions in
        // `parts` can differ from positions in the part list.
        if (!part.shape)
            continue;
        const PartPinStatus& status = statuses.at(&part);
        DrcPart& dp = parts.emplace_back();
        dp.part = &part;
        // The part's pins lie side by side in `pins`, starting at the present end of that array,
        // so a start and a count are enough to find them.
        dp.first_pin = static_cast<int>(pins.size());
        dp.pin_count = static_cast<int>(part.shape->pins.size());
        for (int p = 0; p < dp.pin_count; ++p) {
            DrcPin& pin =
                pins.emplace_back(MakePin(part_list, part, p, status[static_cast<std::size_t>(p)]));
            // The part's own entry has already been added, so its index is the size less one.
            pin.part_index = static_cast<int>(parts.size()) - 1;
            // The part gathers the extent, holes and layers of its pins, which sums up in one
            // place what the part can touch.
            dp.extent.Add(pin.extent);
            dp.holes = dp.holes || pin.hole > 0;
            dp.layers |= pin.layers;
        }
    }
}

// Asks for the pad on each copper layer in turn and collects from the answers the pin's hole, its
// extent over all layers and the mask of layers that have a pad.
DrcPin DrcBoard::MakePin(const CPartList& part_list, const cpart& part, int p,
                         const std::vector<int>& status) const {
    DrcPin pin;
    pin.part = &part;
    pin.pin = p;
    pin.at = part_list.GetPinPoint(part, p);
    pin.net = part.m_arrPartPins.at(static_cast<std::size_t>(p)).net;
    for (int i = 0; i < copper_layers; ++i) {
        PinPad pp = part_list.GetPadGeometry(
            part, p, LAY_TOP_COPPER + i, status[static_cast<std::size_t>(i)], false, false, 0, 0);
        // The hole is added to the extent apart from the pad, so that a pin with a hole but no pad
        // on a layer still has a box that an index query can find.
        if (pp.present && pp.hole > 0) {
            pin.hole = pp.hole;
            pin.extent.Add(Box::Around(pin.at.x, pin.at.y, half_up(pp.hole), half_up(pp.hole)));
        }
        if (pp.present && pp.pad.shape != PadShape::NONE) {
            pin.extent.Add(pad_box(pp.pad));
            pin.layers |= 1u << i;
        }
        // Layers without a pad are stored too; otherwise pads[i] would no longer stand for layer
        // 12 + i.
        pin.pads.push_back(pp);
    }
    return pin;
}

// Adds each net's connections and areas as unbroken runs in the shared arrays, noting where each
// run starts. Nothing may be added for another net in between, or the start and count would take
// in foreign items.
void DrcBoard::AddNets(const CNetList& list, const DesignRules& rules) {
    for (const auto& [name, net] : list.Nets()) {
        DrcNet& dn = nets.emplace_back();
        dn.net = net.get();
        dn.first_connection = static_cast<int>(connections.size());
        dn.connection_count = net->NumCons();
        dn.first_area = static_cast<int>(areas.size());
        const int net_index = static_cast<int>(nets.size()) - 1;
        for (int ic = 0; ic < net->NumCons(); ++ic)
            AddConnection(list, *net, net_index, ic, rules);
        for (int ia = 0; ia < net->NumAreas(); ++ia) {
            const CPolyLine* poly = net->area[static_cast<std::size_t>(ia)].poly.get();
            if (!poly)
                continue;
            DrcArea& area = areas.emplace_back();
            area.net_index = net_index;
            area.ia = ia;
            area.poly = poly;
            area.layer = poly->GetLayerNumber();
            area.sides = outline_sides(*poly);
            for (const DrcSide& side : area.sides)
                area.box.Add(side.box);
        }
        // Areas without an outline were skipped, so the count is taken from the array's growth.
        // With three areas of which the middle one has no outline, it is 2, and the entries keep
        // `ia` 0 and 2.
        dn.area_count = static_cast<int>(areas.size()) - dn.first_area;
    }
}

DrcVia DrcBoard::MakeVia(const CNetList& list, const cnet& net, int ic, int iv,
                         const DesignRules& rules) const {
    const cvertex& v = net.connect[static_cast<std::size_t>(ic)].vtx[static_cast<std::size_t>(iv)];
    DrcVia via{{v.x, v.y}, v.via_w, v.via_hole_w};
    for (int i = 0; i < copper_layers; ++i) {
        const int layer = LAY_TOP_COPPER + i;
        const Length pad = list.GetViaPadOnLayer(net, ic, iv, layer).pad_w;
        via.pad.push_back(pad);
        if (pad > 0) {
            // Zero stands for "no pad yet", so the first real pad replaces it instead of losing to
            // it in the minimum. Pads of 0, 600000 and 500000 give a smallest of 500000 and a
            // largest of 600000.
            via.smallest = via.smallest == 0 ? pad : std::min(via.smallest, pad);
            via.largest = std::max(via.largest, pad);
        }
        // On an inner layer the via has copper only where something joins it there, and
        // where only an area does, the rule's own ring is what counts.
        Length effective = v.via_w;
        // The top and bottom layers keep the vertex's via width. On an inner layer joined only by
        // an area, a hole of 300000 with a ring rule of 127000 counts as 300000 + 2 * 127000 =
        // 554000; any other non-zero status keeps the via width.
        if (layer > LAY_BOTTOM_COPPER) {
            const int status = list.GetViaLayerStatus(net, ic, iv, layer);
            if (status == 0)
                effective = 0;
            else if (status == VIA_AREA)
                effective = static_cast<Length>(std::int64_t{v.via_hole_w} +
                                                2 * std::int64_t{rules.annular_ring_vias});
        }
        via.effective.push_back(effective);
    }
    return via;
}

void DrcBoard::AddConnection(const CNetList& list, const cnet& net, int net_index, int ic,
                             const DesignRules& rules) {
    const cconnect& c = net.connect[static_cast<std::size_t>(ic)];
    DrcConnection& dc = connections.emplace_back();
    dc.net = &net;
    dc.net_index = net_index;
    dc.ic = ic;
    dc.first_segment = static_cast<int>(segments.size());
    // Segment `is` needs vertices `is` and `is` + 1, so there can be no more segments than
    // vertices less one.
    dc.segment_count = std::min(c.NumSegs(), static_cast<int>(c.vtx.size()) - 1);
    // The vias must exist before the segments are built, since each segment looks up its end via
    // and sizes its box by it.
    for (int iv = 0; iv < static_cast<int>(c.vtx.size()); ++iv) {
        if (!c.vtx[static_cast<std::size_t>(iv)].HasVia()) {
            // The -1 keeps this list in step with the vertices, so that it can be indexed by
            // vertex number.
            dc.vertex_via.push_back(-1);
            continue;
        }
        dc.vertex_via.push_back(static_cast<int>(vias.size()));
        vias.push_back(MakeVia(list, net, ic, iv, rules));
    }
    const int connection = static_cast<int>(connections.size()) - 1;
    for (int is = 0; is < dc.segment_count; ++is) {
        const cseg& s = c.seg[static_cast<std::size_t>(is)];
        const cvertex& v1 = c.vtx[static_cast<std::size_t>(is)];
        const cvertex& v2 = c.vtx[static_cast<std::size_t>(is) + 1];
        DrcSegment& ds = segments.emplace_back();
        ds.connection = connection;
        ds.is = is;
        ds.a = {v1.x, v1.y};
        ds.b = {v2.x, v2.y};
        ds.layer = s.layer;
        ds.w = s.width;
        ds.end_via = dc.vertex_via[static_cast<std::size_t>(is) + 1];
        // The box must hold all copper and holes that the checks measure for this segment, or an
        // index query would miss a real clash. A trace 254000 wide that ends in a via 600000 wide
        // grows its box by 300000. That margin applies along the whole segment, so a query may
        // return too much; the exact clearance then decides.
        std::int64_t reach = half_up(s.width);
        if (ds.end_via >= 0) {
            const DrcVia& via = vias[static_cast<std::size_t>(ds.end_via)];
            Length widest = std::max({via.w, via.hole, via.largest});
            for (Length e : via.effective)
                widest = std::max(widest, e);
            reach = std::max(reach, half_up(widest));
        }
        ds.box = Box::Spanning(v1.x, v1.y, v2.x, v2.y).Grown(reach);
    }
}
