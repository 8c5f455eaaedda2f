// A part's silkscreen strokes from its footprint and placement.

#include "outputs/gerber/PartSilk.h"

#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "model/parts/PartPlacement.h"
#include "model/texts/TextList.h"

namespace {

/// The sense of an arc as the board sees it: a mirror image turns the other way.
SideStyle board_style(SideStyle style, bool mirrored) {
    if (!mirrored || style == SideStyle::STRAIGHT)
        return style;
    // On a mirrored part a clockwise arc becomes counter-clockwise and the reverse; straight sides
    // have already returned above.
    return style == SideStyle::ARC_CW ? SideStyle::ARC_CCW : SideStyle::ARC_CW;
}

void append_text(std::vector<SilkStroke>& out, const PartTextStrokes& text) {
    for (const stroke& s : text.strokes)
        out.push_back({s.w, s.x1, s.y1, s.x2, s.y2, SideStyle::STRAIGHT});
}

std::vector<SilkStroke> part_text(const cpart& part, const PartText& text, const std::string& str,
                                  const CStrokeFont* font) {
    std::vector<SilkStroke> out;
    // An empty result is how hidden text reaches draw_part_silk, which then leaves out both the
    // strokes and their comment.
    if (!font || !text.visible || text.size == 0)
        return out;
    append_text(out, generate_part_text_strokes(str, text.size, text.angle, {text.x, text.y},
                                                text.w, part.Placement(), *font));
    return out;
}

} // namespace

PartSilk MakePartSilk(const cpart& part, const CStrokeFont* font) {
    PartSilk silk;
    if (!part.shape)
        return silk;
    // One placement serves the outline and the footprint texts, so they stay aligned with each
    // other.
    const PartPlacement where = part.Placement();
    const bool mirrored = part.side == 1;
    for (const CPolyLine& poly : part.shape->outlines)
        for (int i = 0; i < poly.CountSides(); ++i) {
            // The end corner is asked of the outline because it need not be `i + 1`: a side that
            // closes a contour leads back to its first corner.
            const int end = poly.GetSideEndCorner(i);
            const Point a = footprint_to_board(where, {poly.GetCornerX(i), poly.GetCornerY(i)});
            const Point b = footprint_to_board(where, {poly.GetCornerX(end), poly.GetCornerY(end)});
            // The ends keep their order on either side of the board; since mirroring reverses the
            // turn between them, only the arc's sense has to be swapped.
            silk.outline.push_back({poly.GetLineWidth(), a.x, a.y, b.x, b.y,
                                    board_style(poly.GetSideStyle(i), mirrored)});
        }
    // Footprint texts join the outline strokes, so they are drawn even when the reference and
    // value are hidden.
    if (font && part.shape->texts)
        for (const CText& text : part.shape->texts->Texts())
            append_text(silk.outline, generate_part_text_strokes(
                                          text.m_str, text.m_font_size, text.m_angle,
                                          {text.m_x, text.m_y}, text.m_stroke_width, where, *font));
    // Reference and value are placed by the part's own text settings, and each stays empty without
    // a font.
    silk.reference = part_text(part, part.m_ref, part.ref_des, font);
    silk.value = part_text(part, part.m_value, part.value, font);
    return silk;
}
