// Drawing the edited footprint onto the footprint editor's display list, and removing it.

#include "model/footprints/EditShape.h"

#include "model/footprints/PlacedText.h"
#include "model/texts/TextList.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

/// Outline corner selectors are never smaller than this (nm).
constexpr Length MIN_OUTLINE_SELECTOR = 5 * NM_PER_MIL;

// Brings a 64-bit result back into the range of Length. Callers add and subtract in 64 bits first,
// so a coordinate near the limit stops there instead of wrapping to the other side.
Length to_length(std::int64_t v) {
    return static_cast<Length>(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                                        std::numeric_limits<Length>::max()));
}

/// The seven pads of a pin in drawing order, with their element slot and layer.
struct PadSlot {
    // Pointers to members let one loop in DrawPin read each pad of the padstack and store its
    // element in the matching slot.
    pad padstack::*pad_of;
    dl_element* PinElements::*element;
    int layer;
};
// A pad added to this table needs its slot in PIN_ELEMENT_SLOTS as well, since Undraw removes only
// the elements listed there.
constexpr std::array<PadSlot, 7> PAD_SLOTS{{
    {&padstack::top, &PinElements::top, FP_TOP_COPPER},
    {&padstack::inner, &PinElements::inner, FP_INNER_COPPER},
    {&padstack::bottom, &PinElements::bottom, FP_BOTTOM_COPPER},
    {&padstack::top_mask, &PinElements::top_mask, FP_TOP_MASK},
    {&padstack::top_paste, &PinElements::top_paste, FP_TOP_PASTE},
    {&padstack::bottom_mask, &PinElements::bottom_mask, FP_BOTTOM_MASK},
    {&padstack::bottom_paste, &PinElements::bottom_paste, FP_BOTTOM_PASTE},
}};

/// Every element slot of a pin, for removal.
constexpr std::array<dl_element * PinElements::*, 9> PIN_ELEMENT_SLOTS{
    &PinElements::hole,      &PinElements::selector,    &PinElements::top,
    &PinElements::inner,     &PinElements::bottom,      &PinElements::top_mask,
    &PinElements::top_paste, &PinElements::bottom_mask, &PinElements::bottom_paste};

/// Display shapes of each pad shape: filled on copper, outlined on mask and paste layers.
struct PadShapes {
    PadShape shape;
    int copper;
    int opening;
};
// A shape missing from this table is not drawn at all, because add_pad returns null for it.
constexpr std::array<PadShapes, 6> PAD_SHAPES{{
    {PadShape::ROUND, DL_CIRC, DL_HOLLOW_CIRC},
    {PadShape::SQUARE, DL_SQUARE, DL_HOLLOW_RECT},
    {PadShape::OCTAGON, DL_OCTAGON, DL_HOLLOW_OCTAGON},
    {PadShape::RECT, DL_RECT, DL_HOLLOW_RECT},
    {PadShape::RRECT, DL_RRECT, DL_HOLLOW_RRECT},
    {PadShape::OVAL, DL_OVAL, DL_HOLLOW_OVAL},
}};

/// How far a pin's elements reach along x and y, full widths.
struct Reach {
    Length x = 0;
    Length y = 0;
    // Keeps the largest size seen. The absolute value is needed because turning a pad can swap its
    // corners: a width of -80 counts as 80.
    void Grow(std::int64_t rx, std::int64_t ry) {
        x = std::max(x, to_length(std::abs(rx)));
        y = std::max(y, to_length(std::abs(ry)));
    }
};

/// Adds the element of one pad, or nothing (null) for a shape without one (none, default).
dl_element* add_pad(CDisplayList& dl, const padstack& ps, const pad& p, int layer, id pad_id,
                    Reach& reach) {
    const auto found = std::ranges::find(PAD_SHAPES, p.shape, &PadShapes::shape);
    if (found == PAD_SHAPES.end())
        return nullptr;
    // Layers are told apart by number alone, so the mask and paste layers must stay numbered below
    // FP_TOP_COPPER.
    const bool copper = layer >= FP_TOP_COPPER;
    const int shape = copper ? found->copper : found->opening;
    const Length x = ps.x, y = ps.y, w = p.width;
    switch (p.shape) {
    case PadShape::ROUND:
    case PadShape::OCTAGON:
        reach.Grow(w, w);
        return dl.Add(pad_id, nullptr, layer, shape, true, w, 0, x, y, 0, 0, x, y);
    case PadShape::SQUARE:
        reach.Grow(w, w);
        if (copper)
            return dl.Add(pad_id, nullptr, layer, shape, true, w, 0, x, y, 0, 0, x, y);
        // The opening of a square is a hollow rectangle, which is given by two corners instead of
        // centre and width: x = 100 and w = 60 run from 70 to 130.
        return dl.Add(pad_id, nullptr, layer, shape, true, 1, 0, to_length(std::int64_t{x} - w / 2),
                      to_length(std::int64_t{y} - w / 2), to_length(std::int64_t{x} + w / 2),
                      to_length(std::int64_t{y} + w / 2), x, y);
    default: {
        // Rect, rounded rect, oval: the left extent points toward -x before the pin turns.
        Point a{to_length(std::int64_t{x} - p.left_extent), to_length(std::int64_t{y} - w / 2)};
        // The two extents may differ: with x = 100, left 30 and right 50 the pad runs from 70 to
        // 150.
        Point b{to_length(std::int64_t{x} + p.right_extent), to_length(std::int64_t{y} + w / 2)};
        // Turning two opposite corners about the pin is enough, since a rectangle turned by
        // quarter turns stays parallel to the axes.
        if (ps.angle > 0) {
            a = rotate_point_90(a, ps.angle, x, y);
            b = rotate_point_90(b, ps.angle, x, y);
        }
        // Measured after the turn, so a pad of 80 by 40 turned by 90 degrees counts as 40 along x
        // and 80 along y.
        reach.Grow(std::int64_t{b.x} - a.x, std::int64_t{b.y} - a.y);
        return dl.Add(pad_id, nullptr, layer, shape, true, 0, 0, a.x, a.y, b.x, b.y, x, y,
                      p.corner_radius);
    }
    }
}

} // namespace

// Gives the end of the axis as an offset from the centroid, which DrawCentroid adds to its
// position. An angle other than the four quarter turns yields no offset, so the axis shrinks to a
// point.
Point CentroidAxisEnd(int angle) {
    switch (angle) {
    case 0:
        return {CENTROID_AXIS_LENGTH, 0};
    case 90:
        return {0, CENTROID_AXIS_LENGTH};
    case 180:
        return {-CENTROID_AXIS_LENGTH, 0};
    case 270:
        return {0, -CENTROID_AXIS_LENGTH};
    default:
        return {0, 0};
    }
}

CEditShape::CEditShape() = default;

// Removes whatever is still drawn, so the display list must outlive this shape unless Undraw has
// been called before.
CEditShape::~CEditShape() {
    Undraw();
}

// Undraw has to come first: it reaches the elements of outlines and texts through those very
// objects, which the base class then clears.
void CEditShape::Clear() {
    Undraw();
    CShape::Clear();
}

// Copying a shape onto itself returns early and leaves the drawing as it is. Otherwise the old
// drawing is removed while its outlines and texts still exist, and the new content stays undrawn
// until Draw is called.
void CEditShape::Copy(const CShape& src) {
    if (&src == this)
        return;
    Undraw();
    CShape::Copy(src);
}

// Starts by removing the previous drawing, so it can be called after each change without doubling
// elements. The list is remembered in m_dlist, which the drawing helpers and Undraw use.
void CEditShape::Draw(CDisplayList& dlist, const CStrokeFont& font) {
    Undraw();
    m_dlist = &dlist;
    // DrawPin writes into this vector by pin index, so it must have its full size before the loop.
    m_pin_el.assign(pins.size(), PinElements{});
    for (int i = 0; i < GetNumPins(); ++i)
        DrawPin(i);
    m_ref_el = DrawPlaceholder(font, "REF", ref_text, EDIT_REF_SEL);
    // A size of 0 means that the footprint has no value text, and m_value_el then stays empty.
    if (value_text.size != 0)
        m_value_el = DrawPlaceholder(font, "VALUE", value_text, EDIT_VALUE_SEL);
    DrawOutlinesAndTexts(font);
    DrawCentroid();
    DrawGlue();
}

// Draws the pads and the hole while gathering their largest width and height, then lays one
// selector over the pin. The selector comes last because its size depends on all of them.
void CEditShape::DrawPin(int index) {
    const padstack& ps = pins[index];
    PinElements& el = m_pin_el[index];
    const id pad_id(ID_PART, EDIT_PIN, index);
    Reach reach;
    for (const PadSlot& slot : PAD_SLOTS)
        el.*slot.element = add_pad(*m_dlist, ps, ps.*slot.pad_of, slot.layer, pad_id, reach);
    if (ps.hole != 0) {
        el.hole = m_dlist->Add(pad_id, nullptr, FP_THRU_PAD, DL_HOLE, true, ps.hole, 0, ps.x, ps.y,
                               0, 0, ps.x, ps.y);
        // A pin with a hole but no pads gets its selector size from here and can still be picked.
        reach.Grow(ps.hole, ps.hole);
    }
    // A pin without pads and hole has nothing to pick.
    if (reach.x != 0 && reach.y != 0) {
        // The reach is a full width, so half of it goes to each side of the pin: a reach of 60 at
        // x = 100 gives 70 to 130.
        el.selector = m_dlist->AddSelector(id(ID_PART, EDIT_PIN_SEL, index), nullptr, FP_THRU_PAD,
                                           DL_HOLLOW_RECT, true, 1, 0,
                                           to_length(std::int64_t{ps.x} - reach.x / 2),
                                           to_length(std::int64_t{ps.y} - reach.y / 2),
                                           to_length(std::int64_t{ps.x} + reach.x / 2),
                                           to_length(std::int64_t{ps.y} + reach.y / 2), ps.x, ps.y);
    }
}

// Draws a fixed word where the real text will stand, one line element per stroke, and returns the
// elements so that Undraw can remove them later.
PlaceholderElements CEditShape::DrawPlaceholder(const CStrokeFont& font, std::string_view str,
                                                const TextPlacement& placement,
                                                int selector_subtype) {
    const PlacedText text =
        PlaceText(font, str, placement.size, placement.x, placement.y, placement.angle);
    PlaceholderElements out;
    for (const TextLayout::Line& line : text.strokes)
        out.strokes.push_back(m_dlist->Add(id(ID_PART), this, FP_TOP_SILK, DL_LINE, true,
                                           placement.stroke_width, 0, line.p1.x, line.p1.y,
                                           line.p2.x, line.p2.y, 0, 0));
    // The box ends where the last character's spacing begins, and is as high as the size.
    const auto length = static_cast<std::int64_t>(text.cursor - 3.0 * text.scale);
    // The corner opposite the text's origin is set for level text and then turned and moved like
    // the strokes. With a cursor of 200 and a scale of 10 the box is 200 - 30 = 170 long.
    const Point far = TurnAndPlace(Point{to_length(length), placement.size}, placement.angle,
                                   placement.x, placement.y);
    out.selector = m_dlist->AddSelector(id(ID_PART, selector_subtype), this, FP_TOP_SILK,
                                        DL_HOLLOW_RECT, true, 0, 0, placement.x, placement.y, far.x,
                                        far.y, placement.x, placement.y);
    return out;
}

void CEditShape::DrawOutlinesAndTexts(const CStrokeFont& font) {
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        CPolyLine& poly = outlines[i];
        poly.SetLayerNumber(FP_TOP_SILK);
        // Thin outlines get a selector of 5 mils so that they can still be picked; a line of 8
        // mils keeps its own width.
        poly.SetSelectorSize(std::max(poly.GetLineWidth(), MIN_OUTLINE_SELECTOR));
        // The id holds the outline's position in the vector, so it is set again on every draw, as
        // positions shift when an outline is added or removed.
        poly.SetOwnerId(id(ID_PART, EDIT_OUTLINE, static_cast<int>(i)));
        poly.ShowOnDisplayList(m_dlist);
    }
    for (CText& text : texts->Texts())
        text.Draw(m_dlist, &font);
}

void CEditShape::DrawCentroid() {
    const Point axis = CentroidAxisEnd(centroid.angle);
    const Length cx = centroid.x, cy = centroid.y;
    // The second point shows the direction: a centroid at (100, 200) with an angle of 90 has its
    // axis end at x = 100 and y = 200 + CENTROID_AXIS_LENGTH.
    m_centroid_el =
        m_dlist->Add(id(ID_CENTROID, EDIT_MARK), nullptr, FP_CENTROID, DL_CENTROID, true,
                     2 * CENTROID_HALF_SIZE, 0, cx, cy, to_length(std::int64_t{cx} + axis.x),
                     to_length(std::int64_t{cy} + axis.y), cx, cy);
    m_centroid_sel =
        m_dlist->AddSelector(id(ID_CENTROID, EDIT_MARK_SEL), nullptr, FP_CENTROID, DL_HOLLOW_RECT,
                             true, 0, 0, to_length(std::int64_t{cx} - CENTROID_HALF_SIZE),
                             to_length(std::int64_t{cy} - CENTROID_HALF_SIZE),
                             to_length(std::int64_t{cx} + CENTROID_HALF_SIZE),
                             to_length(std::int64_t{cy} + CENTROID_HALF_SIZE), cx, cy);
}

void CEditShape::DrawGlue() {
    // One entry per spot, in the same order, so the index j fits the spot, its elements and the
    // number in their ids.
    m_glue_el.assign(adhesive_spots.size(), GlueElements{});
    for (std::size_t j = 0; j < adhesive_spots.size(); ++j) {
        const glue& g = adhesive_spots[j];
        // A width of 0 stands for the default. The selector below is sized from w too, so it fits
        // the spot in both cases.
        const Length w = g.width != 0 ? g.width : DEFAULT_GLUE_WIDTH;
        const int index = static_cast<int>(j);
        m_glue_el[j].spot = m_dlist->Add(id(ID_GLUE, EDIT_MARK, index), nullptr, FP_GLUE, DL_CIRC,
                                         true, w, 0, g.x, g.y, 0, 0, g.x, g.y);
        m_glue_el[j].selector = m_dlist->AddSelector(
            id(ID_GLUE, EDIT_MARK_SEL, index), nullptr, FP_GLUE, DL_HOLLOW_RECT, true, 0, 0,
            to_length(std::int64_t{g.x} - w / 2), to_length(std::int64_t{g.y} - w / 2),
            to_length(std::int64_t{g.x} + w / 2), to_length(std::int64_t{g.y} + w / 2), g.x, g.y);
    }
}

// Takes every element off the list that Draw used. A null m_dlist means that nothing is drawn, so
// a repeated call returns at once.
void CEditShape::Undraw() {
    if (!m_dlist)
        return;
    // Goes by the stored elements, not by the pins, so it still works when pins were added or
    // removed after drawing. Slots of pads that were not drawn hold null and are passed on like
    // the others.
    for (PinElements& el : m_pin_el)
        for (dl_element* PinElements::*slot : PIN_ELEMENT_SLOTS)
            m_dlist->Remove(el.*slot);
    m_pin_el.clear();
    for (PlaceholderElements* text : {&m_ref_el, &m_value_el}) {
        for (dl_element* st : text->strokes)
            m_dlist->Remove(st);
        m_dlist->Remove(text->selector);
        *text = PlaceholderElements{};
    }
    // Outlines and texts hold their own elements, so only those still in the shape are reached.
    // Undraw therefore has to run before any of them is taken out.
    for (CPolyLine& poly : outlines)
        poly.RemoveFromDisplayList();
    for (CText& text : texts->Texts())
        text.Undraw();
    m_dlist->Remove(m_centroid_el);
    m_dlist->Remove(m_centroid_sel);
    m_centroid_el = m_centroid_sel = nullptr;
    for (const GlueElements& g : m_glue_el) {
        m_dlist->Remove(g.spot);
        m_dlist->Remove(g.selector);
    }
    m_glue_el.clear();
    // Cleared last, because each removal above goes through it; null then marks the shape as not
    // drawn.
    m_dlist = nullptr;
}
