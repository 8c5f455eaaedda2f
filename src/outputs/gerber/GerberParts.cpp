// The parts of a layer file: every pad the layer sees, flashed with the aperture of its
// shape, and on the silkscreen of the part's side its outline, reference and value.

#include "outputs/gerber/GerberLayer.h"
#include "outputs/gerber/GerberSteps.h"
#include "outputs/gerber/PartSilk.h"

#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace {

/// The aperture that flashes a pad; none for a pad without shape or width.
std::optional<CAperture> pad_aperture(const PadGeometry& pad) {
    if (pad.w <= 0)
        return std::nullopt;
    // Sizes are given at angle 0, the length along x; a quarter turn trades them.
    const bool turned = pad.angle % 180 == 90;
    // A pad with w 20 and l 60 is 20 along y and 60 along x at angle 0; at 90 or 270 it becomes 60
    // along y and 20 along x.
    const Length along_y = turned ? pad.l : pad.w;
    const Length along_x = turned ? pad.w : pad.l;
    // Round, square and octagon apertures take `w` alone, so a quarter turn leaves them unchanged;
    // the others need both lengths in the order y, x.
    switch (pad.shape) {
    case PadShape::ROUND:
        return CAperture(ApertureType::ROUND, pad.w);
    case PadShape::SQUARE:
        return CAperture(ApertureType::SQUARE, pad.w);
    case PadShape::RECT:
        return CAperture(ApertureType::RECT, along_y, along_x);
    case PadShape::RRECT:
        return CAperture(ApertureType::RRECT, along_y, along_x, pad.r);
    case PadShape::OVAL:
        return CAperture(ApertureType::OVAL, along_y, along_x);
    case PadShape::OCTAGON:
        return CAperture(ApertureType::OCTAGON, pad.w);
    // A shape without an aperture here makes draw_pads skip the pad rather than flash a wrong
    // form.
    default:
        return std::nullopt;
    }
}

// Runs alike in both passes: GerberFlash gathers the aperture in the collect pass and writes the
// flash in the write pass. `status` is indexed by pin and needs an entry for each pin of the
// footprint, since `at` throws past its end.
void draw_pads(GerberContext& ctx, const cpart& part, const std::vector<int>& status) {
    const GerberLayerArgs& a = ctx.args;
    for (int pin = 0; pin < part.shape->GetNumPins(); ++pin) {
        const PinPad pp = a.part_list->GetPadGeometry(
            part, pin, a.layer, status.at(static_cast<std::size_t>(pin)), false, false,
            a.mask_clearance, a.shrink_paste_mask);
        if (!pp.present)
            continue;
        if (const std::optional<CAperture> ap = pad_aperture(pp.pad))
            GerberFlash(ctx, *ap, pp.pad.x, pp.pad.y);
    }
}

void draw_silk(GerberContext& ctx, const std::vector<SilkStroke>& strokes) {
    const Length min_width = ctx.args.min_silkscreen_width;
    for (const SilkStroke& s : strokes) {
        // Thin strokes are widened to the layer's minimum: with a minimum of 150000, a width of
        // 100000 is drawn at 150000 and one of 200000 stays as it is.
        SelectAperture(ctx, CAperture(ApertureType::ROUND, std::max(s.w, min_width)));
        // GerberArcTo starts from where the pen is, and a stroke need not begin where the previous
        // one ended.
        GerberLineTo(ctx, s.x1, s.y1, GerberDCode::MOVE);
        GerberArcTo(ctx, s.x1, s.y1, s.x2, s.y2, s.style, GerberDCode::DRAW);
    }
}

void draw_part_silk(GerberContext& ctx, const cpart& part) {
    // Built anew in each pass from the same part, so both passes select the same apertures; one
    // met first in the write pass would make SelectAperture throw.
    const PartSilk silk = MakePartSilk(part, ctx.args.part_list->GetStrokeFont());
    ctx.Comment(fmt::format("draw part outline for part {}", part.ref_des));
    draw_silk(ctx, silk.outline);
    if (!silk.reference.empty()) {
        ctx.Comment(fmt::format("draw reference designator for part {}", part.ref_des));
        draw_silk(ctx, silk.reference);
    }
    if (!silk.value.empty()) {
        ctx.Comment(fmt::format("draw value for part {}", part.ref_des));
        draw_silk(ctx, silk.value);
    }
}

} // namespace

void DrawPartsHeader(GerberContext& ctx) {
    ctx.Write(fmt::format("\nG04 -------------- Draw Parts, Pads, Traces, Vias and Text ({})*\n",
                          ctx.negative ? "negative" : "positive"));
    ctx.Write(ctx.negative ? "%LPC*%\n" : "%LPD*%\n");
    // Makes the first pad or stroke after the polarity command write its own aperture line, even
    // if that aperture was already current.
    ctx.ForgetAperture();
}

void DrawParts(GerberContext& ctx, const LayerPinStatus& pins) {
    const GerberLayerArgs& a = ctx.args;
    if (!a.part_list)
        return;
    for (const cpart& part : a.part_list->Parts()) {
        if (!part.shape)
            continue;
        // Comment checks the pass itself; testing here as well spares the collect pass the
        // formatting.
        if (ctx.Writing())
            ctx.Comment(fmt::format("Draw part {}", part.ref_des));
        // The status is looked up by the part's address, so `pins` must have been built from this
        // very part list, not from a copy.
        draw_pads(ctx, part, pins.at(&part));
        // Side 0 belongs to the top silkscreen and side 1 to the bottom; pads are tried on
        // whatever layer is being drawn.
        const bool on_silk = (a.layer == GERBER_LAYER_TOP_SILK && part.side == 0) ||
                             (a.layer == GERBER_LAYER_BOTTOM_SILK && part.side == 1);
        if (on_silk)
            draw_part_silk(ctx, part);
    }
}
