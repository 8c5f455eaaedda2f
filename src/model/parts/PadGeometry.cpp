// Which pad a placed part's pin has on a board layer, the opening that the solder mask and
// the paste stencil get over it, how the pin joins a copper area there, and whether a point
// hits it. The screen, the rule check and the Gerber writer all take pads from here.

#include "model/parts/PartList.h"

#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_set>

namespace {

enum class PadLayerKind { Copper, Mask, Paste };

/// The mask and paste layers: the board side each lies on and the footprint's own opening
/// pads, the one of its top side and the one of its bottom side.
struct Opening {
    int layer;
    PadLayerKind kind;
    bool board_top;
    pad padstack::*top_side;
    pad padstack::*bottom_side;
};

constexpr Opening OPENINGS[] = {
    {LAY_MASK_TOP, PadLayerKind::Mask, true, &padstack::top_mask, &padstack::bottom_mask},
    {LAY_MASK_BOTTOM, PadLayerKind::Mask, false, &padstack::top_mask, &padstack::bottom_mask},
    {LAY_PASTE_TOP, PadLayerKind::Paste, true, &padstack::top_paste, &padstack::bottom_paste},
    {LAY_PASTE_BOTTOM, PadLayerKind::Paste, false, &padstack::top_paste, &padstack::bottom_paste},
};

struct ChosenPad {
    const pad* p = nullptr;
    PadLayerKind kind = PadLayerKind::Copper;
    bool defaulted = false; ///< a mask or paste opening that follows the copper pad
};

/// The footprint pad that `layer` of the board sees. A part on the bottom side turns the
/// footprint's top pads to the board's bottom.
std::optional<ChosenPad> choose_pad(const padstack& ps, int side, int layer) {
    if (layer >= LAY_TOP_COPPER) {
        if (const pad* copper = copper_pad_on_layer(ps, side, layer))
            return ChosenPad{copper};
        return std::nullopt;
    }
    if (side != 0 && side != 1)
        return std::nullopt;
    for (const Opening& o : OPENINGS) {
        if (o.layer != layer)
            continue;
        const bool footprint_top = o.board_top == (side == 0);
        const pad& copper = footprint_top ? ps.top : ps.bottom;
        const pad& own = ps.*(footprint_top ? o.top_side : o.bottom_side);
        if (own.shape == PadShape::DEFAULT)
            return ChosenPad{&copper, o.kind, true};
        return ChosenPad{&own, o.kind, false};
    }
    return std::nullopt;
}

bool is_elongated(PadShape shape) {
    return shape == PadShape::RECT || shape == PadShape::RRECT || shape == PadShape::OVAL;
}

/// The placement that turns a pin's own frame (its pads at pin angle 0) about the pin.
PartPlacement pin_turn(const padstack& ps) {
    return {{0, 0}, 0, ps.angle};
}

/// 0 or 90: whether the pin's axis runs along x or y on the board, counting whole quarter
/// turns of the pin and of the part (a mirror keeps an axis where it is).
int axis_angle(const PartPlacement& where, const padstack& ps) {
    const int quarter_turns = normalize_angle(ps.angle) / 90 + normalize_angle(where.angle) / 90;
    return quarter_turns % 2 * 90;
}

bool is_pin(const cnet& net, int index, const cpart& part, std::string_view pin_name) {
    if (index < 0 || index >= net.NumPins())
        return false;
    const cpin& p = net.pin[index];
    return p.part == &part && p.pin_name == pin_name;
}

/// Calls use(net pin index, layer, bit) for every way the net uses one of its pins: as an end
/// of a connection whose segment at that end lies on the layer (PIN_TRACE), and as a contact
/// of an area on the layer (PIN_IN_AREA).
template <class Use> void for_each_pin_use(const cnet& net, Use use) {
    for (const cconnect& c : net.connect) {
        if (c.seg.empty())
            continue;
        use(c.start_pin, c.seg.front().layer, PIN_TRACE);
        if (c.end_pin)
            use(*c.end_pin, c.seg.back().layer, PIN_TRACE);
    }
    for (const carea& a : net.area) {
        if (!a.poly)
            continue;
        for (const AreaPinContact& contact : a.pins)
            use(contact.pin, a.poly->GetLayerNumber(), PIN_IN_AREA);
    }
}

/// Footprint pins by name, each footprint's table made when first asked for, so that a use
/// of a pin finds its footprint pins without a walk over the footprint.
class PinsByName {
public:
    auto Named(const CShape& shape, std::string_view pin_name) {
        auto [slot, made] = m_shapes.try_emplace(&shape);
        if (made)
            for (std::size_t p = 0; p < shape.pins.size(); ++p)
                slot->second.emplace(shape.pins[p].name, p);
        return slot->second.equal_range(pin_name);
    }

private:
    std::unordered_map<const CShape*, std::unordered_multimap<std::string_view, std::size_t>>
        m_shapes;
};

/// Calls mark(statuses[footprint pin], layer, bit) for every use of one of its pins that
/// `net` makes (for_each_pin_use) by a part of `table`: on every footprint pin of the used
/// name whose own net is `net`, as connection_status finds it pin by pin. `table` maps the
/// parts with a footprint to their pins' statuses.
template <class Table, class Mark>
void mark_used_pins(const cnet& net, Table& table, PinsByName& names, Mark mark) {
    for_each_pin_use(net, [&](int index, int layer, int bit) {
        if (index < 0 || index >= net.NumPins())
            return;
        const cpin& used = net.pin[static_cast<std::size_t>(index)];
        const auto found = table.find(used.part);
        if (found == table.end())
            return;
        const auto [first, last] = names.Named(*used.part->shape, used.pin_name);
        for (auto p = first; p != last; ++p)
            if (used.part->m_arrPartPins.at(p->second).net == &net)
                mark(found->second[p->second], layer, bit);
    });
}

/// PinConnectionStatus bits of footprint pin `pin` of the part on `layer`.
int connection_status(const cpart& part, int pin, int layer) {
    const cnet* net = part.m_arrPartPins.at(pin).net;
    if (!net)
        return 0;
    const std::string& name = part.shape->pins.at(pin).name;
    int status = PIN_ON_NET;
    for_each_pin_use(*net, [&](int index, int on, int bit) {
        if (on == layer && is_pin(*net, index, part, name))
            status |= bit;
    });
    return status;
}

/// A pin with a hole keeps it where it has no pad. A trace or an area that uses the pin on
/// the layer gets a ring of copper round it; a mask that follows the copper opens over it.
void hole_without_pad(PinPad& r, const ChosenPad& chosen, Length annular_ring) {
    Length width = 0;
    if (r.connection_status & (PIN_TRACE | PIN_IN_AREA))
        width = static_cast<Length>(std::int64_t{r.hole} + 2 * std::int64_t{annular_ring});
    else if (chosen.kind == PadLayerKind::Mask && chosen.defaulted)
        width = r.hole;
    if (width > 0) {
        r.pad.shape = PadShape::ROUND;
        r.pad.w = width;
        r.pad.l = width;
    }
}

void grow(PadGeometry& g, Length by) {
    g.w += 2 * by;
    g.l += 2 * by;
    g.r += by;
}

/// False, with width and length 0, when nothing is left of the pad.
bool shrink(PadGeometry& g, Length by) {
    grow(g, -by);
    g.r = std::max(g.r, 0);
    if (g.w > 0 && g.l > 0)
        return true;
    g.w = 0;
    g.l = 0;
    return false;
}

ThermalKind thermal_kind(AreaConnection flag, bool hole, bool th_thermals, bool smt_thermals) {
    switch (flag) {
    case AreaConnection::Never:
        return ThermalKind::None;
    case AreaConnection::Thermal:
        return ThermalKind::Relief;
    case AreaConnection::NoThermal:
        return ThermalKind::Solid;
    case AreaConnection::ProjectDefault:
        return (hole ? th_thermals : smt_thermals) ? ThermalKind::Relief : ThermalKind::Solid;
    }
    return ThermalKind::None;
}

/// The pad that a click on `layer` may hit: a surface pin only on the copper layer that its
/// top pad faces; a pin with a hole its copper pad on the layer, off copper its inner pad.
const pad* hit_pad(const padstack& ps, int side, int layer) {
    if (ps.hole <= 0) {
        const bool faces =
            (layer == LAY_TOP_COPPER && side == 0) || (layer == LAY_BOTTOM_COPPER && side == 1);
        return faces ? &ps.top : nullptr;
    }
    const pad* copper = copper_pad_on_layer(ps, side, layer);
    return copper ? copper : &ps.inner;
}

/// Whether a point at (u, v) from the pin, in the pin's own frame, lies strictly inside the
/// pad: a point on its edge is no hit. Rounded corners count as square ones.
bool inside_pad(const pad& p, double u, double v) {
    const double hw = p.width / 2.0;
    const double au = std::abs(u);
    const double av = std::abs(v);
    switch (p.shape) {
    case PadShape::ROUND:
        return std::hypot(u, v) < hw;
    case PadShape::SQUARE:
        return au < hw && av < hw;
    case PadShape::OCTAGON:
        // Sides across the axes and the diagonals, each at hw from the centre.
        return au < hw && av < hw && au + av < hw * std::numbers::sqrt2;
    case PadShape::RECT:
    case PadShape::RRECT:
    case PadShape::OVAL:
        return u > -double(p.left_extent) && u < double(p.right_extent) && av < hw;
    default:
        return false;
    }
}

} // namespace

PadGeometry board_pad_geometry(const PartPlacement& where, const padstack& ps, const pad& p) {
    const Point pin = footprint_to_board(where, {ps.x, ps.y});
    PadGeometry g{.shape = p.shape,
                  .x = pin.x,
                  .y = pin.y,
                  .w = p.width,
                  .l = p.width,
                  .r = p.corner_radius,
                  .angle = axis_angle(where, ps)};
    if (is_elongated(p.shape)) {
        g.l = static_cast<Length>(std::int64_t{p.left_extent} + p.right_extent);
        const auto forward =
            static_cast<Length>((std::int64_t{p.right_extent} - p.left_extent) / 2);
        const Point along = footprint_offset_to_board(pin_turn(ps), {forward, 0});
        const Point shift = footprint_offset_to_board(where, along);
        g.x += shift.x;
        g.y += shift.y;
    }
    return g;
}

PinPad CPartList::GetPadGeometry(const cpart& part, int pin, int layer, bool th_thermals,
                                 bool smt_thermals, Length mask_clearance,
                                 Length paste_shrink) const {
    if (!part.shape)
        return {};
    return GetPadGeometry(part, pin, layer, connection_status(part, pin, layer), th_thermals,
                          smt_thermals, mask_clearance, paste_shrink);
}

PinPad CPartList::GetPadGeometry(const cpart& part, int pin, int layer, int status,
                                 bool th_thermals, bool smt_thermals, Length mask_clearance,
                                 Length paste_shrink) const {
    if (!part.shape)
        return {};
    const padstack& ps = part.shape->pins.at(pin);
    PinPad r;
    // A pin without a pad keeps its place and axis, with no size.
    r.pad = board_pad_geometry(part.Placement(), ps, pad{});
    r.hole = ps.hole;
    r.net = part.m_arrPartPins.at(pin).net;
    r.connection_status = status;
    const std::optional<ChosenPad> chosen = choose_pad(ps, part.side, layer);
    if (!chosen)
        return r;
    r.pad_connect = chosen->p->area_connection;
    if (chosen->p->shape != PadShape::NONE)
        r.pad = board_pad_geometry(part.Placement(), ps, *chosen->p);
    else if (ps.hole > 0)
        hole_without_pad(r, *chosen, m_annular_ring);
    else
        return r;
    r.present = true;
    switch (chosen->kind) {
    case PadLayerKind::Mask:
        if (chosen->defaulted)
            grow(r.pad, mask_clearance);
        break;
    case PadLayerKind::Paste:
        if (!chosen->defaulted)
            break;
        if (ps.hole > 0) {
            // Paste over a hole would run into it.
            r.pad.w = 0;
            r.pad.l = 0;
            r.present = false;
        } else if (!shrink(r.pad, paste_shrink)) {
            r.present = false;
        }
        break;
    case PadLayerKind::Copper:
        if (r.connection_status & PIN_IN_AREA)
            r.thermal = thermal_kind(r.pad_connect, ps.hole > 0, th_thermals, smt_thermals);
        break;
    }
    return r;
}

std::unordered_map<const cpart*, PartPinStatus>
CPartList::GetAllPinConnectionStatus(int layers) const {
    std::unordered_map<const cpart*, PartPinStatus> all;
    for (const cpart& part : m_parts) {
        if (!part.shape)
            continue;
        PartPinStatus& pins = all[&part];
        for (const part_pin& pin : part.m_arrPartPins)
            pins.emplace_back(static_cast<std::size_t>(std::max(layers, 0)),
                              pin.net ? PIN_ON_NET : 0);
    }
    if (!m_nlist)
        return all;
    PinsByName names;
    for (const auto& [name, net] : m_nlist->Nets())
        mark_used_pins(*net, all, names, [&](std::vector<int>& status, int layer, int bit) {
            const int i = layer - LAY_TOP_COPPER;
            if (i >= 0 && i < layers)
                status[static_cast<std::size_t>(i)] |= bit;
        });
    return all;
}

LayerPinStatus CPartList::GetLayerPinConnectionStatus(int layer) const {
    LayerPinStatus all;
    // The nets of the parts' own pins, whether the net list holds them or not: those are
    // the nets that connection_status looks through.
    std::unordered_set<const cnet*> nets;
    for (const cpart& part : m_parts) {
        if (!part.shape)
            continue;
        std::vector<int>& pins = all[&part];
        for (const part_pin& pin : part.m_arrPartPins) {
            pins.push_back(pin.net ? PIN_ON_NET : 0);
            if (pin.net)
                nets.insert(pin.net);
        }
    }
    PinsByName names;
    for (const cnet* net : nets)
        mark_used_pins(*net, all, names, [&](int& status, int on, int bit) {
            if (on == layer)
                status |= bit;
        });
    return all;
}

int CPartList::GetPinConnectionStatus(const cpart& part, std::string_view pin_name,
                                      int layer) const {
    // A pin that the footprint lacks is on no net.
    const std::optional<int> pin =
        part.shape ? part.shape->GetPinIndexByName(pin_name) : std::nullopt;
    return pin ? connection_status(part, *pin, layer) : 0;
}

bool CPartList::TestHitOnPad(const cpart& part, std::string_view pin_name, Length x, Length y,
                             int layer) const {
    if (!part.shape)
        return false;
    const std::optional<int> pin = part.shape->GetPinIndexByName(pin_name);
    if (!pin)
        return false;
    const padstack& ps = part.shape->pins[*pin];
    const pad* p = hit_pad(ps, part.side, layer);
    if (!p)
        return false;
    // The point in the pin's own frame: back to footprint coordinates, then the pin's turn
    // undone.
    const Point f = board_to_footprint(part.Placement(), {x, y});
    const Point local =
        board_to_footprint(pin_turn(ps), {static_cast<Length>(std::int64_t{f.x} - ps.x),
                                          static_cast<Length>(std::int64_t{f.y} - ps.y)});
    const double u = local.x;
    const double v = local.y;
    if (std::hypot(u, v) < ps.hole / 2.0)
        return true;
    return inside_pad(*p, u, v);
}
