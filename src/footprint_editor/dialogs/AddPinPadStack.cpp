// A pin's pad stack as the Add/Edit Pin dialog's values, and the pad stack that OK makes of
// them.

#include "footprint_editor/dialogs/AddPinRulesInternal.h"

namespace add_pin_rules {

namespace {

// Indexed by PinPadLayer, so the order here must follow that enum; both directions of the
// conversion go through this table.
pad padstack::*const PAD_OF_LAYER[PIN_PAD_LAYERS] = {
    &padstack::top,    &padstack::top_mask,    &padstack::top_paste,   &padstack::inner,
    &padstack::bottom, &padstack::bottom_mask, &padstack::bottom_paste};

constexpr PinPadLayer COPPER_OF_GROUP[PIN_PAD_GROUPS] = {PIN_TOP_COPPER, PIN_INNER_COPPER,
                                                         PIN_BOTTOM_COPPER};

PinPadValues ValuesOfPad(const pad& p) {
    PinPadValues values{p.shape, p.width, p.left_extent + p.right_extent, p.corner_radius, {}};
    // Reaches of 300000 and 500000 nm give length 800000 and left_extent 300000; equal reaches
    // leave it empty, which means an even split.
    if (p.left_extent != p.right_extent)
        values.left_extent = p.left_extent;
    return values;
}

pad PadOfValues(const PinPadValues& values, AreaConnection connection) {
    pad p;
    p.shape = values.shape;
    p.width = values.width;
    p.corner_radius = values.radius;
    // With length 800000, a kept left_extent of 300000 gives back 300000 and 500000; without one
    // each side gets 400000.
    p.left_extent = values.left_extent ? *values.left_extent : values.length / 2;
    p.right_extent = values.left_extent ? values.length - *values.left_extent : values.length / 2;
    p.area_connection = connection;
    return p;
}

} // namespace

void TakePadStack(PinDialogValues& values, const padstack& ps) {
    // Any hole makes the pin through-hole, whatever its pads; without one, only the top copper
    // decides the side.
    if (ps.hole != 0)
        values.kind = PinKind::ThroughHole;
    else
        values.kind = ps.top.shape == PadShape::NONE ? PinKind::SmtBottom : PinKind::SmtTop;
    values.vertical = ps.angle == 90 || ps.angle == 270;
    values.hole = ps.hole;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        values.pads[layer] = ValuesOfPad(ps.*PAD_OF_LAYER[layer]);
    // A group's connection is read from its copper pad alone.
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        values.connections[group] = (ps.*PAD_OF_LAYER[COPPER_OF_GROUP[group]]).area_connection;
}

padstack NewPadStack(const PinDialogValues& v) {
    padstack ps;
    // A hole left in the values by an earlier kind is dropped, since a nonzero hole would read
    // back as through-hole.
    ps.hole = v.kind == PinKind::ThroughHole ? v.hole : 0;
    ps.angle = v.vertical ? 90 : 0;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer) {
        const PinPadLayer l = PinPadLayer(layer);
        const AreaConnection connection =
            IsMaskOrPaste(l) ? AreaConnection::ProjectDefault : v.connections[GroupOf(l)];
        ps.*PAD_OF_LAYER[layer] = PadOfValues(v.pads[layer], connection);
    }
    // Only copper shapes are cleared. An SmtBottom pin needs its top shape at NONE, because
    // TakePadStack recognises it by that.
    if (v.kind == PinKind::SmtTop)
        ps.inner.shape = ps.bottom.shape = PadShape::NONE;
    else if (v.kind == PinKind::SmtBottom)
        ps.top.shape = ps.inner.shape = PadShape::NONE;
    return ps;
}

} // namespace add_pin_rules
