// The opening sections of a layer file: board extents and panel pitch, the header with the
// aperture definitions, moire targets, the layer's name, the panel's step and repeat and the
// board outline.

#include "outputs/gerber/GerberLayer.h"
#include "outputs/gerber/GerberSteps.h"

#include "foundation/outlines/PolyLine.h"
#include "model/texts/TextList.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace {

/// The layer name drawn as text, by layer code; inner layers are numbered.
struct LayerTitle {
    int layer;
    const char* title;
};

constexpr LayerTitle LAYER_TITLES[] = {
    {GERBER_LAYER_OUTLINE, "Board Outline"},
    {GERBER_LAYER_TOP_SILK, "Top Silkscreen"},
    {GERBER_LAYER_BOTTOM_SILK, "Bottom Silkscreen"},
    {GERBER_LAYER_TOP_COPPER, "Top Copper Layer"},
    {GERBER_LAYER_BOTTOM_COPPER, "Bottom Copper Layer"},
    {GERBER_LAYER_TOP_MASK, "Top Solder Mask"},
    {GERBER_LAYER_BOTTOM_MASK, "Bottom Solder Mask"},
    {GERBER_LAYER_TOP_PASTE, "Top Solder Paste Mask"},
    {GERBER_LAYER_BOTTOM_PASTE, "Bottom Solder Paste Mask"},
};

std::string layer_title(int layer) {
    for (const LayerTitle& t : LAYER_TITLES)
        if (t.layer == layer)
            return t.title;
    return fmt::format("Inner {} Copper Layer", layer - GERBER_LAYER_BOTTOM_COPPER);
}

/// Where the layer name goes and how it is drawn, nm.
constexpr Length LAYER_TEXT_DROP = 5080000;
constexpr Length LAYER_TEXT_SIZE = 2540000;
constexpr Length LAYER_TEXT_STROKE = 254000;

/// Moire target: cross-hair length, outer ring diameter and the distances from the board, nm.
constexpr Length MOIRE_LENGTH = 10160000;
constexpr Length MOIRE_DIAMETER = 8890000;
constexpr std::int64_t MOIRE_LEFT_OFFSET = 12700000;
constexpr double MOIRE_RIGHT_OFFSET_MILS = 500;

Length clamp_to_length(std::int64_t v) {
    return static_cast<Length>(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                                        std::numeric_limits<Length>::max()));
}

const char* polarity_word(bool negative) {
    return negative ? "negative" : "positive";
}

} // namespace

BoardFrame ComputeBoardFrame(const GerberLayerArgs& args) {
    BoardFrame f;
    bool any = false;
    if (args.board_outlines)
        for (const CPolyLine& poly : *args.board_outlines)
            for (int i = 0; i < poly.CountCorners(); ++i) {
                const std::int64_t x = poly.GetCornerX(i);
                const std::int64_t y = poly.GetCornerY(i);
                f.min_x = any ? std::min(f.min_x, x) : x;
                f.max_x = any ? std::max(f.max_x, x) : x;
                f.min_y = any ? std::min(f.min_y, y) : y;
                f.max_y = any ? std::max(f.max_y, y) : y;
                any = true;
            }
    // In 64 bits: a panel of 99 boards reaches far past the 32-bit range.
    f.step_x = static_cast<double>(f.max_x - f.min_x + args.cam_space_x) / NM_PER_MIL;
    f.step_y = static_cast<double>(f.max_y - f.min_y + args.cam_space_y) / NM_PER_MIL;
    return f;
}

void WriteGerberHeader(GerberContext& ctx) {
    const std::string name = GerberLayerName(ctx.args.layer);
    ctx.Comment(name + " layer ");
    ctx.Write("G04 Scale: 100 percent, Rotated: No, Reflected: No *\n");
    ctx.Write("%FSLAX24Y24*%\n");
    ctx.Write("%MOIN*%\n");
    ctx.Write(fmt::format("%LN {} *%\n", name));
    if (!ctx.Writing())
        return;
    AppendApertureMacros(ctx.out);
    AppendApertureDefinitions(ctx.out, ctx.apertures, ctx.args.thermal_width,
                              ctx.args.cam_flags & GERBER_90_THERMALS);
    ctx.Write("G90*\n");
    ctx.Write("G70D02*\n");
}

void DrawMoires(GerberContext& ctx, const BoardFrame& f) {
    const GerberLayerArgs& a = ctx.args;
    if (!(a.cam_flags & GERBER_MOIRES))
        return;
    ctx.Write("\nG04 ----------------------- Draw moires (positive)*\n");
    ctx.Write("%LPD*%\n");
    ctx.ForgetAperture();
    SelectAperture(ctx, CAperture(ApertureType::MOIRE, MOIRE_LENGTH, MOIRE_DIAMETER));
    const auto right = static_cast<std::int64_t>(
        static_cast<double>(f.max_x) +
        ((a.cam_n_x - 1) * f.step_x + MOIRE_RIGHT_OFFSET_MILS) * NM_PER_MIL);
    const auto top = static_cast<std::int64_t>(static_cast<double>(f.max_y) +
                                               (a.cam_n_y - 1) * f.step_y * NM_PER_MIL);
    GerberLineTo(ctx, f.min_x - MOIRE_LEFT_OFFSET, f.min_y, GerberDCode::FLASH);
    GerberLineTo(ctx, right, f.min_y, GerberDCode::FLASH);
    GerberLineTo(ctx, f.min_x - MOIRE_LEFT_OFFSET, top, GerberDCode::FLASH);
}

void DrawLayerName(GerberContext& ctx, const BoardFrame& f) {
    const GerberLayerArgs& a = ctx.args;
    if (!(a.cam_flags & GERBER_LAYER_TEXT) || !a.text_list)
        return;
    ctx.Write("\nG04 Draw Layer Name*\n");
    // Laid out on its own, never added to the board's texts: the project stays as it was
    // whatever happens while the file is written.
    const CText text(nullptr, clamp_to_length(f.min_x), clamp_to_length(f.min_y - LAYER_TEXT_DROP),
                     0, false, false, GERBER_LAYER_TOP_SILK, LAYER_TEXT_SIZE, LAYER_TEXT_STROKE,
                     a.text_list->StrokeFont(), layer_title(a.layer));
    SelectAperture(ctx, CAperture(ApertureType::ROUND, text.m_stroke_width));
    for (const stroke& s : text.Strokes()) {
        GerberLineTo(ctx, s.x1, s.y1, GerberDCode::MOVE);
        GerberLineTo(ctx, s.x2, s.y2, GerberDCode::DRAW);
    }
}

void WriteStepAndRepeat(GerberContext& ctx, const BoardFrame& f) {
    const GerberLayerArgs& a = ctx.args;
    ctx.Write("\nG04 Step and Repeat for panelization *\n");
    if (a.cam_n_x > 1 || a.cam_n_y > 1)
        ctx.Write(fmt::format("%SRX{}Y{}I{:.6f}J{:.6f}*%\n", a.cam_n_x, a.cam_n_y, f.step_x / 1000,
                              f.step_y / 1000));
}

void DrawBoardOutline(GerberContext& ctx) {
    const GerberLayerArgs& a = ctx.args;
    if (!(a.cam_flags & GERBER_BOARD_OUTLINE) && a.layer != GERBER_LAYER_OUTLINE && !ctx.negative)
        return;
    ctx.Write(fmt::format("\nG04 ----------------------- Draw board outline ({})*\n",
                          polarity_word(ctx.negative)));
    ctx.Write("%LPD*%\n");
    ctx.ForgetAperture();
    // Selected before the region opens: a region holds nothing but coordinates.
    SelectAperture(ctx, CAperture(ApertureType::ROUND, a.board_outline_width));
    // In the region of a negative layer an outline of fewer than three corners would be a
    // contour that encloses nothing; it is left out, as the regions of areas leave theirs.
    const int fewest_corners = ctx.negative ? 3 : 1;
    const auto drawn = [&](const CPolyLine& p) { return p.CountCorners() >= fewest_corners; };
    const bool region =
        ctx.negative && a.board_outlines && std::ranges::any_of(*a.board_outlines, drawn);
    if (region)
        ctx.Write("G36*\n");
    if (a.board_outlines)
        for (const CPolyLine& poly : *a.board_outlines) {
            if (!drawn(poly))
                continue;
            const int last = poly.CountCorners() - 1;
            GerberLineTo(ctx, poly.GetCornerX(0), poly.GetCornerY(0), GerberDCode::MOVE);
            for (int i = 1; i <= last; ++i) {
                GerberArcTo(ctx, poly.GetCornerX(i - 1), poly.GetCornerY(i - 1), poly.GetCornerX(i),
                            poly.GetCornerY(i), poly.GetSideStyle(i - 1), GerberDCode::DRAW);
                ctx.Write(fmt::format("G04 end of side {}*\n", i));
            }
            GerberArcTo(ctx, poly.GetCornerX(last), poly.GetCornerY(last), poly.GetCornerX(0),
                        poly.GetCornerY(0), poly.GetSideStyle(last), GerberDCode::DRAW);
        }
    if (region)
        ctx.Write("G37*\n");
}
