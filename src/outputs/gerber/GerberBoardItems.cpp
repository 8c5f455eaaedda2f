// The traces, vias, free texts, solder-mask cutouts and pilot holes of a layer file.

#include "outputs/gerber/GerberLayer.h"
#include "outputs/gerber/GerberSteps.h"

#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/parts/PartPlacement.h"
#include "model/texts/TextList.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

bool is_mask_layer(int layer) {
    return layer == GERBER_LAYER_TOP_MASK || layer == GERBER_LAYER_BOTTOM_MASK;
}

// One comparison is enough because copper codes start at 12 and inner layers count up from 14,
// while the outline (5), silkscreen (7, 8) and the negative mask and paste codes all lie below.
bool is_copper_layer(int layer) {
    return layer >= GERBER_LAYER_TOP_COPPER;
}

/// Whether vias show on the layer at all: as pads on copper, as openings on an unmasked mask.
bool draws_vias(const GerberLayerArgs& a) {
    return is_copper_layer(a.layer) ||
           (is_mask_layer(a.layer) && !(a.cam_flags & GERBER_MASK_VIAS));
}

/// The via's flash on a layer that draws vias, when it has one there.
void draw_via(GerberContext& ctx, Length pad_w, const cvertex& v) {
    const GerberLayerArgs& a = ctx.args;
    // Without a pad on this layer there is no flash. The test comes before the mask clearance is
    // added, so clearance alone cannot make an opening.
    if (pad_w <= 0)
        return;
    if (is_mask_layer(a.layer)) {
        // The clearance applies on both sides of the pad, hence twice: a 600000 nm pad with 100000
        // nm clearance gets an 800000 nm opening.
        const std::int64_t opening = std::int64_t{pad_w} + 2 * std::int64_t{a.mask_clearance};
        GerberFlash(ctx, CAperture(ApertureType::ROUND, static_cast<Length>(opening)), v.x, v.y);
    } else {
        GerberFlash(ctx, CAperture(ApertureType::ROUND, pad_w), v.x, v.y);
    }
}

/// The text's strokes as laid out now with the list's font (those it holds may be stale).
std::vector<stroke> text_strokes(const CText& text, const CStrokeFont* font) {
    // A local copy is laid out instead of the listed text, so the model stays unchanged; the
    // strokes are returned by value and outlive the copy.
    const CText fresh(nullptr, text.m_x, text.m_y, text.m_angle, text.m_mirror, text.m_negative,
                      text.m_layer, text.m_font_size, text.m_stroke_width, font, text.m_str);
    return fresh.Strokes();
}

} // namespace

void DrawTracesAndVias(GerberContext& ctx) {
    const GerberLayerArgs& a = ctx.args;
    if (!a.net_list)
        return;
    ctx.Write("\nG04 Draw traces*\n");
    // The via query walks the net's areas: asked only where a via can show.
    const bool vias = draws_vias(a);
    for (const auto& [name, net] : a.net_list->Nets())
        for (int ic = 0; ic < net->NumCons(); ++ic) {
            const cconnect& c = net->connect[static_cast<std::size_t>(ic)];
            for (int is = 0; is < c.NumSegs(); ++is) {
                const cseg& s = c.seg.at(static_cast<std::size_t>(is));
                // Segment `is` joins vertices `is` and `is` + 1, so a connection of 3 segments
                // needs 4 vertices. Should one be absent, `at` throws std::out_of_range, which
                // leaves WriteGerberLayer before anything reaches the file.
                const cvertex& v1 = c.vtx.at(static_cast<std::size_t>(is));
                const cvertex& v2 = c.vtx.at(static_cast<std::size_t>(is) + 1);
                if (s.layer == a.layer)
                    GerberStroke(ctx, s.width, v1.x, v1.y, v2.x, v2.y);
                // Asked whatever layer the segment is on, since a via also shows where its trace
                // does not run. Only the end vertex is taken, so vertex 0 never gets a flash here.
                if (vias)
                    draw_via(ctx, a.net_list->GetViaPadOnLayer(*net, ic, is + 1, a.layer).pad_w,
                             v2);
            }
        }
}

void DrawFreeTexts(GerberContext& ctx) {
    const GerberLayerArgs& a = ctx.args;
    if (!a.text_list)
        return;
    ctx.Write("\nG04 Draw Text*\n");
    const bool silk = a.layer == GERBER_LAYER_TOP_SILK || a.layer == GERBER_LAYER_BOTTOM_SILK;
    for (const CText& text : a.text_list->Texts()) {
        if (text.m_layer != a.layer || text.m_negative || text.m_font_size == 0)
            continue;
        // The minimum width holds for silkscreen only: with a minimum of 150000 nm, a 100000 nm
        // stroke is drawn at 150000 there but stays 100000 on copper.
        const Length w =
            silk ? std::max(text.m_stroke_width, a.min_silkscreen_width) : text.m_stroke_width;
        SelectAperture(ctx, CAperture(ApertureType::ROUND, w));
        for (const stroke& s : text_strokes(text, a.text_list->StrokeFont())) {
            // Each stroke starts with its own move, so consecutive strokes need not touch.
            GerberLineTo(ctx, s.x1, s.y1, GerberDCode::MOVE);
            GerberLineTo(ctx, s.x2, s.y2, GerberDCode::DRAW);
        }
    }
}

void DrawMaskCutouts(GerberContext& ctx) {
    const GerberLayerArgs& a = ctx.args;
    if (!is_mask_layer(a.layer) || !a.sm_cutouts)
        return;
    const bool swell = !(a.cam_flags & GERBER_NO_CUTOUT_SWELL);
    // The pen is centred on the outline, so half its width falls outside: a clearance of 100000 nm
    // gives a 200000 nm pen and widens the cutout by 100000 on each side.
    if (swell)
        SelectAperture(ctx, CAperture(ApertureType::ROUND,
                                      static_cast<Length>(2 * std::int64_t{a.mask_clearance})));
    ctx.Write("\nG04 Draw solder mask cutouts*\n");
    // Cutouts carry board layer numbers, not the negative codes of the mask files, so the code is
    // translated before comparing.
    const int cutout_layer = a.layer == GERBER_LAYER_TOP_MASK ? LAY_SM_TOP : LAY_SM_BOTTOM;
    for (const CPolyLine& poly : *a.sm_cutouts) {
        if (poly.GetLayerNumber() != cutout_layer || poly.CountCorners() == 0)
            continue;
        GerberContourRegion(ctx, poly, 0);
        if (swell)
            GerberDrawContour(ctx, poly, 0);
    }
}

void DrawPilotHoles(GerberContext& ctx) {
    const GerberLayerArgs& a = ctx.args;
    if (!(a.cam_flags & GERBER_PILOT_HOLES) || a.pilot_diameter <= 0 ||
        (a.layer != GERBER_LAYER_TOP_COPPER && a.layer != GERBER_LAYER_BOTTOM_COPPER))
        return;
    ctx.Write("\nG04 ----------------------- Draw Pilot Holes (scratch)*\n");
    // Clear polarity makes the flashes below erase copper already drawn, so this step must follow
    // pads, traces and areas. Dark is not restored: draw_layer calls this last, and a drawing step
    // added after it would have to set its own polarity.
    ctx.Write("%LPC*%\n");
    ctx.ForgetAperture();
    const CAperture pilot(ApertureType::ROUND, a.pilot_diameter);
    if (a.part_list)
        for (const cpart& part : a.part_list->Parts()) {
            if (!part.shape)
                continue;
            // Spares formatting the text in the collecting pass, from which only the apertures are
            // kept.
            if (ctx.Writing())
                ctx.Comment(fmt::format("draw pilot holes for part {}", part.ref_des));
            for (const padstack& ps : part.shape->pins) {
                // Pads without a hole need no pilot mark; the others get the same diameter
                // whatever their hole size.
                if (ps.hole == 0)
                    continue;
                // Pin positions are relative to the footprint, so the part's placement must be
                // applied first.
                const Point at = footprint_to_board(part.Placement(), {ps.x, ps.y});
                GerberFlash(ctx, pilot, at.x, at.y);
            }
        }
    if (!a.net_list)
        return;
    ctx.Write("\nG04 Draw pilot holes for vias*\n");
    // Vertices 1 to NumSegs() are visited, the same ones as in DrawTracesAndVias, but here the
    // vertex's own via width decides, not its pad on the layer.
    for (const auto& [name, net] : a.net_list->Nets())
        for (const cconnect& c : net->connect)
            for (int iv = 1; iv <= c.NumSegs(); ++iv) {
                const cvertex& v = c.vtx.at(static_cast<std::size_t>(iv));
                if (v.via_w != 0)
                    GerberFlash(ctx, pilot, v.x, v.y);
            }
}
