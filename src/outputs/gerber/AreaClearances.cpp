// The clearance section of a Gerber layer with copper areas: gaps in the copper around pads,
// vias, traces and texts of other nets, thermal reliefs for pins and vias that join an area of
// their own net, all drawn in the polarity opposite to the copper so that what follows sits in
// them. Pins and vias inside their own area get only the part of their gap that falls in areas
// of other nets (ClippedClearance.h).

#include "outputs/gerber/AreaClearances.h"

#include "outputs/gerber/ClippedClearance.h"
#include "outputs/gerber/GerberLayer.h"

#include "foundation/geometry/Clearance.h"
#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <numbers>

namespace {

Length narrow(std::int64_t v) {
    return static_cast<Length>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

/// `x` grown by `by` on both sides.
Length grown(Length x, Length by) {
    return narrow(std::int64_t{x} + 2 * std::int64_t{by});
}

/// What the section needs of the layer and its settings.
struct Section {
    GerberContext& ctx;
    const LayerAreas& areas;
    AreaClipper clipper;
    Length fc; ///< gap between copper of different nets
    Length hc; ///< gap round a drilled hole

    void Clip(const cnet* net, const ClearanceShape& shape) {
        clipper.WriteClippedClearance(ctx, net, shape);
    }
    bool SeveralNets() const { return areas.state == AreaNetState::SEVERAL_NETS; }
};

// --- Pads ----------------------------------------------------------------------------------

/// The sizes of one pin's gap.
struct PinGap {
    PinGap(const PinPad& pp, const Section& sec)
        : pad(pp.pad), hole(pp.hole), fc(sec.fc), hc(sec.hc), hc_width(grown(pp.hole, sec.hc)),
          s(std::max(grown(pp.pad.w, sec.fc), hc_width)) {}

    bool turned() const { return pad.angle % 180 == 90; }
    /// The gap's extent along the pad's width and along its length.
    Length across() const { return std::max(grown(pad.w, fc), hc_width); }
    Length along() const { return std::max(grown(pad.l, fc), hc_width); }

    /// The pad's box grown by the gap on every side, and at least as far as the hole's gap.
    std::pair<Length, Length> grown_box() const {
        const bool square = pad.shape == PadShape::SQUARE;
        const Length bx = square || turned() ? pad.w : pad.l;
        const Length by = square || !turned() ? pad.w : pad.l;
        const auto growth = [&](Length b) {
            if (hole <= 0)
                return std::int64_t{fc};
            return std::max<std::int64_t>(fc, std::int64_t{hole} / 2 + hc - b / 2);
        };
        return {narrow(bx + 2 * growth(bx)), narrow(by + 2 * growth(by))};
    }

    const PadGeometry& pad;
    Length hole;
    Length fc;
    Length hc;
    Length hc_width; ///< the hole's gap: hole + 2 hc
    Length s;        ///< the round gap: the larger of the pad's and the hole's
};

/// A pin that does not join an area here: one gap flashed, nothing clipped.
void pin_gap(Section& sec, const PinPad& pp) {
    const PinGap g(pp, sec);
    const PadGeometry& p = pp.pad;
    const Length size_y = g.turned() ? g.along() : g.across();
    const Length size_x = g.turned() ? g.across() : g.along();
    std::optional<CAperture> ap;
    switch (p.shape) {
    case PadShape::NONE:
        if (pp.hole > 0)
            ap = CAperture(ApertureType::ROUND, g.s);
        break;
    case PadShape::ROUND:
        ap = CAperture(ApertureType::ROUND, g.s);
        break;
    case PadShape::SQUARE:
        ap = CAperture(ApertureType::SQUARE, g.s);
        break;
    case PadShape::OCTAGON:
        ap = CAperture(ApertureType::OCTAGON, g.s);
        break;
    case PadShape::RECT:
        ap = CAperture(ApertureType::RECT, size_y, size_x);
        break;
    case PadShape::RRECT:
        ap = CAperture(ApertureType::RRECT, size_y, size_x, narrow(std::int64_t{p.r} + sec.fc));
        break;
    case PadShape::OVAL:
        ap = CAperture(ApertureType::OVAL, size_y, size_x);
        break;
    default:
        break;
    }
    if (ap)
        GerberFlash(sec.ctx, *ap, p.x, p.y);
}

/// A pin that joins an area of its own net here: a thermal relief (unless it joins solidly),
/// then its gap clipped to the areas of other nets.
void pin_joint(Section& sec, const PinPad& pp) {
    const PinGap g(pp, sec);
    const PadGeometry& p = pp.pad;
    const bool relief = pp.thermal != ThermalKind::Solid;
    const Length tw = sec.ctx.args.thermal_width;
    ClearanceShape clip{.p1 = {p.x, p.y}, .size = p.w, .length = p.l, .angle = p.angle};
    const auto flash = [&](const CAperture& ap) {
        if (relief)
            GerberFlash(sec.ctx, ap, p.x, p.y);
    };
    const auto [bx, by] = g.grown_box();
    switch (p.shape) {
    case PadShape::NONE:
        if (pp.hole <= 0)
            return;
        flash(CAperture(ApertureType::THERMAL, g.s, p.w));
        clip = {.kind = ClearanceKind::ROUND, .p1 = clip.p1, .size = relief ? g.s : g.hc_width};
        break;
    case PadShape::ROUND:
        flash(CAperture(ApertureType::THERMAL, g.s, p.w));
        clip = {.kind = ClearanceKind::ROUND, .p1 = clip.p1, .size = g.s};
        break;
    case PadShape::OCTAGON: {
        // The circle through the corners of the octagon's gap.
        const auto d = static_cast<Length>(g.s / std::cos(std::numbers::pi / 8));
        flash(CAperture(ApertureType::THERMAL, d, p.w));
        clip = {.kind = ClearanceKind::OCTAGON, .p1 = clip.p1, .size = d};
        break;
    }
    case PadShape::SQUARE:
    case PadShape::RECT:
        flash(CAperture(ApertureType::RECT_THERMAL, bx, by, tw));
        clip.kind = static_cast<ClearanceKind>(p.shape);
        clip.clearance = sec.fc;
        break;
    case PadShape::RRECT:
        flash(
            CAperture(ApertureType::OVAL_THERMAL, bx, by, tw, narrow(std::int64_t{p.r} + sec.fc)));
        clip.kind = ClearanceKind::RRECT;
        clip.clearance = sec.fc;
        break;
    case PadShape::OVAL:
        flash(CAperture(ApertureType::OVAL_THERMAL, bx, by, tw, std::min(bx, by) / 2));
        clip.kind = ClearanceKind::OVAL;
        clip.clearance = sec.fc;
        break;
    default:
        return;
    }
    sec.Clip(pp.net, clip);
}

void pad_gaps(Section& sec, const LayerPinStatus& pins) {
    const GerberLayerArgs& a = sec.ctx.args;
    if (!a.part_list)
        return;
    sec.ctx.Write("\nG04 Draw clearances for pads*\n");
    const bool th_thermals = !(a.cam_flags & GERBER_NO_PIN_THERMALS);
    const bool smt_thermals = !(a.cam_flags & GERBER_NO_SMT_THERMALS);
    for (const cpart& part : a.part_list->Parts()) {
        if (!part.shape)
            continue;
        const std::vector<int>& status = pins.at(&part);
        for (int pin = 0; pin < part.shape->GetNumPins(); ++pin) {
            const PinPad pp = a.part_list->GetPadGeometry(
                part, pin, a.layer, status.at(static_cast<std::size_t>(pin)), th_thermals,
                smt_thermals, a.mask_clearance, a.shrink_paste_mask);
            if (pp.connection_status & PIN_IN_AREA)
                pin_joint(sec, pp);
            else
                pin_gap(sec, pp);
        }
    }
}

// --- Vias and traces -----------------------------------------------------------------------

void via_gap(Section& sec, const cnet& net, int ic, int iv) {
    const GerberLayerArgs& a = sec.ctx.args;
    if (a.layer < GERBER_LAYER_TOP_COPPER)
        return;
    const ViaPad via = a.net_list->GetViaPadOnLayer(net, ic, iv, a.layer);
    if (via.hole_w <= 0)
        return;
    const cvertex& v =
        net.connect.at(static_cast<std::size_t>(ic)).vtx.at(static_cast<std::size_t>(iv));
    const Length hole_gap = grown(via.hole_w, sec.hc);
    if (via.pad_w <= 0) {
        GerberFlash(sec.ctx, CAperture(ApertureType::ROUND, hole_gap), v.x, v.y);
        return;
    }
    const Length gap = std::max(grown(via.pad_w, sec.fc), hole_gap);
    if (!(via.status & VIA_AREA)) {
        GerberFlash(sec.ctx, CAperture(ApertureType::ROUND, gap), v.x, v.y);
        return;
    }
    if (!(a.cam_flags & GERBER_NO_VIA_THERMALS))
        GerberFlash(sec.ctx, CAperture(ApertureType::THERMAL, gap, via.pad_w), v.x, v.y);
    if (sec.SeveralNets())
        sec.Clip(&net, {.kind = ClearanceKind::ROUND, .p1 = {v.x, v.y}, .size = gap});
}

/// Whether an area of the net (on any layer) holds an end of the segment or comes closer to
/// it than the gap: a full gap there would cut the net's own copper.
bool near_own_area(const cnet& net, Point p1, Point p2, Length width, Length fc) {
    const std::int64_t reach = std::int64_t{width} / 2 + fc;
    for (const carea& area : net.area) {
        if (!area.poly)
            continue;
        const CPolyLine& poly = *area.poly;
        const Rect e = poly.GetCornerExtent();
        if (std::min(p1.x, p2.x) - reach > e.right || std::max(p1.x, p2.x) + reach < e.left ||
            std::min(p1.y, p2.y) - reach > e.top || std::max(p1.y, p2.y) + reach < e.bottom)
            continue;
        if (poly.ContainsPoint(p1.x, p1.y) || poly.ContainsPoint(p2.x, p2.y))
            return true;
        for (int i = 0; i < poly.CountCorners(); ++i) {
            const int j = poly.GetSideEndCorner(i);
            const SideClearance gap =
                side_clearance(p1.x, p1.y, p2.x, p2.y, SideStyle::STRAIGHT, width,
                               poly.GetCornerX(i), poly.GetCornerY(i), poly.GetCornerX(j),
                               poly.GetCornerY(j), poly.GetSideStyle(i), 0, fc);
            if (gap.clearance < fc)
                return true;
        }
    }
    return false;
}

void segment_gap(Section& sec, const cnet& net, const cconnect& c, int is) {
    const cseg& s = c.seg.at(static_cast<std::size_t>(is));
    if (s.layer != sec.ctx.args.layer)
        return;
    const cvertex& v1 = c.vtx.at(static_cast<std::size_t>(is));
    const cvertex& v2 = c.vtx.at(static_cast<std::size_t>(is) + 1);
    const Point p1{v1.x, v1.y};
    const Point p2{v2.x, v2.y};
    if (!sec.SeveralNets()) {
        // The areas are all of one net: its own traces need no gap, all others the full one.
        if (sec.areas.first_net != &net)
            GerberStroke(sec.ctx, grown(s.width, sec.fc), p1.x, p1.y, p2.x, p2.y);
        return;
    }
    if (near_own_area(net, p1, p2, s.width, sec.fc))
        sec.Clip(&net, {.kind = ClearanceKind::SEGMENT,
                        .p1 = p1,
                        .p2 = p2,
                        .width = s.width,
                        .clearance = sec.fc});
    else
        GerberStroke(sec.ctx, grown(s.width, sec.fc), p1.x, p1.y, p2.x, p2.y);
}

void trace_gaps(Section& sec) {
    const GerberLayerArgs& a = sec.ctx.args;
    if (!a.net_list)
        return;
    sec.ctx.Write("\nG04 Draw clearances for traces*\n");
    for (const auto& [name, net] : a.net_list->Nets())
        for (int ic = 0; ic < net->NumCons(); ++ic) {
            const cconnect& c = net->connect[static_cast<std::size_t>(ic)];
            for (int is = 0; is < c.NumSegs(); ++is) {
                via_gap(sec, *net, ic, is + 1);
                segment_gap(sec, *net, c, is);
            }
        }
}

// --- Texts ---------------------------------------------------------------------------------

/// A copper text's strokes cut into the area with the gap round them; a negative text is cut
/// alone, as lettering free of copper, and drawn nowhere else.
void text_gaps(Section& sec) {
    const GerberLayerArgs& a = sec.ctx.args;
    if (!a.text_list)
        return;
    sec.ctx.Write("\nG04 Draw clearances for text*\n");
    for (const CText& text : a.text_list->Texts()) {
        if (text.m_layer != a.layer || text.m_font_size == 0)
            continue;
        // Laid out afresh from the text's values: the strokes it holds may be stale.
        const CText fresh(nullptr, text.m_x, text.m_y, text.m_angle, text.m_mirror, text.m_negative,
                          text.m_layer, text.m_font_size, text.m_stroke_width,
                          a.text_list->StrokeFont(), text.m_str);
        const Length w = text.m_negative ? text.m_stroke_width : grown(text.m_stroke_width, sec.fc);
        for (const stroke& st : fresh.Strokes())
            GerberStroke(sec.ctx, w, st.x1, st.y1, st.x2, st.y2);
    }
}

} // namespace

void WriteAreaClearances(GerberContext& ctx, const LayerAreas& areas, const LayerPinStatus& pins) {
    const GerberLayerArgs& a = ctx.args;
    Section sec{ctx, areas, AreaClipper(areas), a.fill_clearance, a.hole_clearance};
    ctx.Write(fmt::format("\nG04 -------------------- Draw copper area clearances ({})*\n",
                          ctx.negative ? "positive" : "negative"));
    ctx.Write(ctx.negative ? "%LPD*%\n" : "%LPC*%\n");
    ctx.ForgetAperture();
    pad_gaps(sec, pins);
    trace_gaps(sec);
    text_gaps(sec);
}
