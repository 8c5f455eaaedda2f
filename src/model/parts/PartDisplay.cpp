// How a placed part shows on the board display list: its outline and texts on the silk layer
// of its side, a pad per copper layer and a hole for each pin, and invisible selection boxes
// for the part, its two texts and each pin. Also its visibility, highlights and rectangles.

#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/texts/TextList.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <climits>

namespace {

/// The display shape of a pad that is drawn round its centre with one width; nullopt for
/// pads given by two corners.
std::optional<int> centred_shape(PadShape shape) {
    switch (shape) {
    case PadShape::ROUND:
        return DL_CIRC;
    case PadShape::SQUARE:
        return DL_SQUARE;
    case PadShape::OCTAGON:
        return DL_OCTAGON;
    // RECT, RRECT and OVAL end up here, and so do shapes with nothing to draw, such as NONE.
    // AddPinElements then tries cornered_shape, and a layer whose shape neither function knows
    // gets no element.
    default:
        return std::nullopt;
    }
}

/// The display shape of a pad given by two corners; nullopt for the others.
std::optional<int> cornered_shape(PadShape shape) {
    switch (shape) {
    case PadShape::RECT:
        return DL_RECT;
    case PadShape::RRECT:
        return DL_RRECT;
    case PadShape::OVAL:
        return DL_OVAL;
    default:
        return std::nullopt;
    }
}

/// The two corners of a pad given by two corners: its back corner below the axis and its
/// front corner above it at pin angle 0, turned with the pin and placed with the part.
std::pair<Point, Point> pad_corners(const PartPlacement& where, const padstack& ps,
                                    const PadGeometry& g) {
    // Offsets are taken from the pad's centre g.x, g.y, which already includes the shift of a pad
    // that is off-centre on its pin. The pin's turn comes first and the part's turn and mirror
    // second, as in board_pad_geometry. With l = 60 and w = 20 on an unturned top-side part, the
    // corners lie at (-30, -10) and (30, 10) from the centre.
    const auto corner = [&](Length along, Length across) {
        const Point in_pin = footprint_offset_to_board({{0, 0}, 0, ps.angle}, {along, across});
        const Point d = footprint_offset_to_board(where, in_pin);
        return Point{g.x + d.x, g.y + d.y};
    };
    return {corner(-g.l / 2, -g.w / 2), corner(g.l / 2, g.w / 2)};
}

// Sorts two opposite corners into left, top, right, bottom, with y growing upwards so that top is
// the larger y. Corners (30, 5) and (10, 20) give left 10, top 20, right 30, bottom 5.
Rect normalised(Point a, Point b) {
    return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

} // namespace

// --- Drawing -------------------------------------------------------------------------------

PartDrawResult CPartList::AddPartToDisplay(cpart& part) {
    if (!m_dlist)
        return PartDrawResult::NoDisplayList;
    if (!part.shape)
        return PartDrawResult::NoFootprint;
    // The steps below overwrite the element pointers, so the old elements must leave the list
    // first or nothing could remove them later. This also sets each pin's dl_sel to null, which
    // AddPinElements relies on to choose the pad that gives the pin its selection box.
    RemovePartFromDisplay(part);
    AddPartSelector(part);
    const int layer = part.side == 1 ? LAY_SILK_BOTTOM : LAY_SILK_TOP;
    AddTextElements(part, part.m_ref, part.ref_des, PART_REF_TEXT, layer);
    AddTextElements(part, part.m_value, part.value, PART_VALUE_TEXT, layer);
    // Cleared here and not in a helper, because AddOutlineElements and AddFootprintTextElements
    // both append to this vector. The reference and value strokes are cleared by AddTextElements
    // itself.
    part.m_outline_stroke.clear();
    AddOutlineElements(part, layer);
    AddFootprintTextElements(part, layer);
    for (int i = 0; i < static_cast<int>(part.m_arrPartPins.size()); ++i)
        AddPinElements(part, i);
    // RemovePartFromDisplay does nothing unless this is set, so it must be true whenever the part
    // owns elements in the list.
    part.drawn = true;
    return PartDrawResult::Drawn;
}

void CPartList::AddPartSelector(cpart& part) {
    const Rect& s = part.shape->sel_rect;
    const PartPlacement where = part.Placement();
    // A turn or a mirror can exchange left with right or bottom with top, so the placed corners
    // are sorted again before they become the selector's box.
    const Rect r = normalised(footprint_to_board(where, {s.left, s.bottom}),
                              footprint_to_board(where, {s.right, s.top}));
    part.dl_sel =
        m_dlist->AddSelector(id(ID_PART, PART_SEL), &part, LAY_SELECTION, DL_HOLLOW_RECT, true, 0,
                             0, r.left, r.bottom, r.right, r.top, part.x, part.y);
    // An odd number of quarter turns sets the flag: 90 and 270 degrees give 1, while 0 and 180
    // give 0.
    const int turn = normalize_angle(part.angle) / 90;
    m_dlist->SetElementOrientationFlag(part.dl_sel, turn % 2);
}

void CPartList::AddTextElements(cpart& part, const PartText& text, const std::string& str,
                                PartIdSubtype subtype, int layer) {
    const bool is_ref = subtype == PART_REF_TEXT;
    std::vector<stroke>& strokes = is_ref ? part.ref_text_stroke : part.value_stroke;
    // Emptied before the tests below, so a text that is hidden, has size 0 or has no font keeps no
    // strokes from an earlier drawing. Such a text gets no selection box either, and its selector
    // pointer stays null.
    strokes.clear();
    if (!text.visible || text.size == 0 || !m_smfontutil)
        return;
    const PartPlacement where = part.Placement();
    PartTextStrokes t = generate_part_text_strokes(str, text.size, text.angle, {text.x, text.y},
                                                   text.w, where, *m_smfontutil);
    if (t.strokes.empty())
        return;
    const id stroke_id(ID_PART, subtype, 0, PART_TEXT_ELEMENT);
    for (stroke& s : t.strokes)
        s.dl_el = m_dlist->Add(stroke_id, &part, layer, DL_LINE, true, s.w, 0, s.x1, s.y1, s.x2,
                               s.y2, 0, 0);
    // Moved after the loop has filled in every dl_el, since these stored strokes are what
    // RemovePartFromDisplay and MakePartVisible use to reach the elements.
    strokes = std::move(t.strokes);
    // The box's corners follow the text, so a turned or mirrored text keeps its box.
    const int turn = normalize_angle(text.angle);
    // Turns a point of the text's own frame about the text's origin, shifts it to the text's place
    // in the footprint, and then places it with the part. Shifting before the turn would swing the
    // text's position round the footprint origin.
    const auto place = [&](Point p) {
        const Point q = rotate_point_90(p, turn, 0, 0);
        return footprint_to_board(where, {text.x + q.x, text.y + q.y});
    };
    // The two corners are passed on unsorted, so after a turn p1 need not be the lower left one.
    // Code that reads this box back must not assume an order; GetPartBoundaries compares both
    // corners with all four sides.
    const Point p1 = place({t.rect.left, t.rect.bottom});
    const Point p2 = place({t.rect.right, t.rect.top});
    const id sel_id(ID_PART, is_ref ? PART_SEL_REF : PART_SEL_VALUE, 0, PART_TEXT_ELEMENT);
    (is_ref ? part.dl_ref_sel : part.dl_value_sel) = m_dlist->AddSelector(
        sel_id, &part, layer, DL_HOLLOW_RECT, true, 0, 0, p1.x, p1.y, p2.x, p2.y, p1.x, p1.y);
}

void CPartList::AddOutlineElements(cpart& part, int layer) {
    const FootprintToBoard to_board(part.Placement());
    std::size_t sides = 0;
    for (const CPolyLine& poly : part.shape->outlines)
        sides += static_cast<std::size_t>(poly.CountSides());
    // The sides of all outlines are counted first, so the vector grows at most once for them.
    part.m_outline_stroke.reserve(part.m_outline_stroke.size() + sides);
    for (const CPolyLine& poly : part.shape->outlines) {
        for (int i = 0; i < poly.CountSides(); ++i) {
            int shape = DL_LINE;
            if (poly.GetSideStyle(i) == SideStyle::ARC_CW)
                shape = DL_ARC_CW;
            else if (poly.GetSideStyle(i) == SideStyle::ARC_CCW)
                shape = DL_ARC_CCW;
            // A mirror image turns the other way.
            if (part.side == 1 && shape != DL_LINE)
                shape = shape == DL_ARC_CW ? DL_ARC_CCW : DL_ARC_CW;
            const int end = poly.GetSideEndCorner(i);
            const Point a = to_board({poly.GetCornerX(i), poly.GetCornerY(i)});
            const Point b = to_board({poly.GetCornerX(end), poly.GetCornerY(end)});
            const Length w = poly.GetLineWidth();
            stroke s{w, a.x, a.y, b.x, b.y, shape, nullptr};
            s.dl_el = m_dlist->Add(id(ID_PART, PART_OUTLINE), &part, layer, shape, true, w, 0, a.x,
                                   a.y, b.x, b.y, 0, 0);
            // Stored after dl_el is set, because push_back copies the stroke and a pointer filled
            // in later would miss the copy. The stroke holds board coordinates and the arc
            // direction after mirroring.
            part.m_outline_stroke.push_back(s);
        }
    }
}

// The footprint's own texts get no selection box. Their strokes join m_outline_stroke, so they are
// removed, shown and hidden together with the outline.
void CPartList::AddFootprintTextElements(cpart& part, int layer) {
    if (!m_smfontutil || !part.shape->texts)
        return;
    const PartPlacement where = part.Placement();
    int index = 0;
    for (const CText& text : part.shape->texts->Texts()) {
        PartTextStrokes t = generate_part_text_strokes(text.m_str, text.m_font_size, text.m_angle,
                                                       {text.m_x, text.m_y}, text.m_stroke_width,
                                                       where, *m_smfontutil);
        for (int k = 0; k < static_cast<int>(t.strokes.size()); ++k) {
            stroke& s = t.strokes[static_cast<std::size_t>(k)];
            s.dl_el =
                m_dlist->Add(id(ID_PART, PART_FOOTPRINT_TEXT, index, PART_TEXT_ELEMENT, k), &part,
                             layer, DL_LINE, true, s.w, 0, s.x1, s.y1, s.x2, s.y2, 0, 0);
            part.m_outline_stroke.push_back(s);
        }
        // Counts texts that produced no strokes too, so the index in the id stays the text's
        // position in the footprint's list.
        ++index;
    }
}

// Stores the pin's board position and draws its pads and hole. The selection box comes from the
// first copper layer, counted from the top, whose pad can be drawn, or from the hole if there is
// none. It needs dl_sel to be null on entry, otherwise the old box is kept.
void CPartList::AddPinElements(cpart& part, int pin) {
    const padstack& ps = part.shape->pins.at(static_cast<std::size_t>(pin));
    part_pin& pp = part.m_arrPartPins.at(static_cast<std::size_t>(pin));
    const PartPlacement where = part.Placement();
    const Point at = footprint_to_board(where, {ps.x, ps.y});
    pp.x = at.x;
    pp.y = at.y;
    const id pad_id(ID_PART, PART_PAD, pin);
    const id sel_id(ID_PART, PART_SEL_PAD, pin);
    // A pin with a hole is selectable on the general selection layer, a surface pin on the layer
    // that GetPinLayer gives for it.
    const int sel_layer = ps.hole != 0 ? LAY_SELECTION : GetPinLayer(part, pin);
    const auto add_selector = [&](Point a, Point b) {
        pp.dl_sel = m_dlist->AddSelector(sel_id, &part, sel_layer, DL_HOLLOW_RECT, true, 0, 0, a.x,
                                         a.y, b.x, b.y, at.x, at.y);
    };
    const auto add_square_selector = [&](Length w) {
        add_selector({at.x - w / 2, at.y - w / 2}, {at.x + w / 2, at.y + w / 2});
    };
    // Slot j belongs to layer LAY_TOP_COPPER + j and stays null where the pin has no pad to draw.
    // The max keeps a negative layer count from turning into a huge unsigned size.
    pp.dl_els.assign(static_cast<std::size_t>(std::max(m_layers, 0)), nullptr);
    for (int j = 0; j < m_layers; ++j) {
        const pad* p = copper_pad_on_layer(ps, part.side, LAY_TOP_COPPER + j);
        if (!p)
            continue;
        dl_element*& el = pp.dl_els[static_cast<std::size_t>(j)];
        // Drawn where the rule check and the photoplotter find it.
        const PadGeometry g = board_pad_geometry(where, ps, *p);
        if (const auto shape = centred_shape(g.shape)) {
            el = m_dlist->Add(pad_id, &part, LAY_TOP_COPPER + j, *shape, true, g.w, 0, g.x, g.y, 0,
                              0, g.x, g.y);
            if (!pp.dl_sel)
                add_square_selector(g.w);
        } else if (const auto cornered = cornered_shape(g.shape)) {
            const auto [c1, c2] = pad_corners(where, ps, g);
            // The last point is the pin, not the pad's centre. With a left extent of 20 and a
            // right extent of 40 the pad is 60 long and its centre lies 10 from the pin along its
            // axis.
            el = m_dlist->Add(pad_id, &part, LAY_TOP_COPPER + j, *cornered, true, 0, 0, c1.x, c1.y,
                              c2.x, c2.y, at.x, at.y, g.r);
            if (!pp.dl_sel)
                add_selector(c1, c2);
        }
    }
    if (ps.hole != 0) {
        pp.dl_hole = m_dlist->Add(pad_id, &part, LAY_PAD_THRU, DL_HOLE, true, ps.hole, 0, at.x,
                                  at.y, 0, 0, at.x, at.y);
        // A pin with a hole but no drawable pad can still be selected, through a box as wide as
        // the hole.
        if (!pp.dl_sel)
            add_square_selector(ps.hole);
    }
}

void CPartList::RemoveStrokeElements(std::vector<stroke>& strokes) {
    // The strokes keep their width and coordinates; just their links to the display list are
    // dropped.
    for (stroke& s : strokes) {
        m_dlist->Remove(s.dl_el);
        s.dl_el = nullptr;
    }
}

void CPartList::RemovePartFromDisplay(cpart& part) {
    if (!m_dlist || !part.drawn)
        return;
    for (dl_element** el : {&part.dl_sel, &part.dl_ref_sel, &part.dl_value_sel}) {
        m_dlist->Remove(*el);
        *el = nullptr;
    }
    RemoveStrokeElements(part.ref_text_stroke);
    RemoveStrokeElements(part.value_stroke);
    RemoveStrokeElements(part.m_outline_stroke);
    for (part_pin& pin : part.m_arrPartPins) {
        // Null slots of layers without a pad are passed to Remove as well.
        for (dl_element* el : pin.dl_els)
            m_dlist->Remove(el);
        pin.dl_els.clear();
        m_dlist->Remove(pin.dl_hole);
        m_dlist->Remove(pin.dl_sel);
        pin.dl_hole = nullptr;
        pin.dl_sel = nullptr;
    }
    part.drawn = false;
}

// --- Visibility and highlights ------------------------------------------------------------

void CPartList::HighlightBox(const dl_element* box, int shape, int layer) {
    // The box is null for a text that was not drawn and for a part taken off the display, so the
    // highlight calls below need no check of their own.
    if (!m_dlist || !box)
        return;
    m_dlist->Highlight(shape, m_dlist->GetElementX(box), m_dlist->GetElementY(box),
                       m_dlist->GetElementX2(box), m_dlist->GetElementY2(box), 1, layer);
}

// Covers strokes, pads, holes and thermals. The selection boxes of the part, its texts and its
// pins are left as they are.
void CPartList::MakePartVisible(cpart& part, bool visible) {
    if (!m_dlist)
        return;
    for (std::vector<stroke>* strokes :
         {&part.m_outline_stroke, &part.ref_text_stroke, &part.value_stroke})
        for (stroke& s : *strokes)
            m_dlist->SetElementVisible(s.dl_el, visible);
    for (part_pin& pin : part.m_arrPartPins) {
        m_dlist->SetElementVisible(pin.dl_hole, visible);
        for (dl_element* el : pin.dl_els)
            m_dlist->SetElementVisible(el, visible);
        // The loop below reaches all of this part's contacts in the net's areas, not just this
        // pin's. Two pins on one net therefore set the same thermals twice, to the same value.
        if (!pin.net)
            continue;
        // The thermals of this part's pins in the areas of the pin's net.
        for (carea& area : pin.net->area)
            for (AreaPinContact& contact : area.pins)
                if (contact.pin >= 0 && contact.pin < pin.net->NumPins() &&
                    pin.net->pin[static_cast<std::size_t>(contact.pin)].part == &part)
                    m_dlist->SetElementVisible(contact.thermal, visible);
    }
}

void CPartList::HighlightPart(const cpart& part) {
    HighlightBox(part.dl_sel, DL_HOLLOW_RECT, 0);
}

void CPartList::HighlightRefText(const cpart& part) {
    HighlightBox(part.dl_ref_sel, DL_HOLLOW_RECT, 0);
}

void CPartList::HighlightValue(const cpart& part) {
    HighlightBox(part.dl_value_sel, DL_HOLLOW_RECT, 0);
}

void CPartList::HighlightPartAndTexts(const cpart& part) {
    HighlightPart(part);
    HighlightRefText(part);
    HighlightValue(part);
}

void CPartList::HighlightPad(const cpart& part, int pin) {
    const dl_element* el = part.m_arrPartPins.at(static_cast<std::size_t>(pin)).dl_sel;
    // Tested here although HighlightBox also checks for null, so GetPinLayer is not called for a
    // pin without a box.
    if (el)
        HighlightBox(el, DL_RECT_X, GetPinLayer(part, pin));
}

void CPartList::HighlightNetPads(const cnet& net) {
    for (const cpart& part : m_parts) {
        if (!part.shape)
            continue;
        // Pins are matched by their own net pointer, not through the net's pin list.
        for (int i = 0; i < static_cast<int>(part.m_arrPartPins.size()); ++i)
            if (part.m_arrPartPins[static_cast<std::size_t>(i)].net == &net)
                HighlightPad(part, i);
    }
}

// --- Rectangles ----------------------------------------------------------------------------

std::optional<Rect> CPartList::GetPartBoundaries() const {
    if (!m_dlist)
        return std::nullopt;
    // Starts inside out, so the first corner replaces all four sides: (10, 20) gives left and
    // right 10, top and bottom 20.
    Rect r{INT_MAX, INT_MIN, INT_MIN, INT_MAX};
    bool found = false;
    for (const cpart& part : m_parts) {
        // The value text's box is not counted, so a value that reaches beyond the part and its
        // reference does not widen the result.
        for (const dl_element* el : {part.dl_sel, part.dl_ref_sel}) {
            if (!el)
                continue;
            found = true;
            for (const Point p : {Point{m_dlist->GetElementX(el), m_dlist->GetElementY(el)},
                                  Point{m_dlist->GetElementX2(el), m_dlist->GetElementY2(el)}}) {
                r.left = std::min(r.left, p.x);
                r.right = std::max(r.right, p.x);
                r.bottom = std::min(r.bottom, p.y);
                r.top = std::max(r.top, p.y);
            }
        }
    }
    // Without this, a board with no drawn part would return the inside-out starting rectangle.
    if (!found)
        return std::nullopt;
    return r;
}

std::optional<Rect> CPartList::GetPartBoundingRect(const cpart& part) const {
    // RemovePartFromDisplay sets dl_sel to null, so a part taken off the display has no rectangle
    // here even though it has a footprint.
    if (!m_dlist || !part.shape || !part.dl_sel)
        return std::nullopt;
    const dl_element* el = part.dl_sel;
    return normalised({m_dlist->GetElementX(el), m_dlist->GetElementY(el)},
                      {m_dlist->GetElementX2(el), m_dlist->GetElementY2(el)});
}

Rect CPartList::GetValueBoundingRect(const cpart& part) const {
    if (!m_smfontutil)
        return {};
    const PartText& v = part.m_value;
    // Generated anew instead of read from dl_value_sel, so this works without a display list and
    // does not depend on the value being visible.
    return generate_part_text_strokes(part.value, v.size, v.angle, {v.x, v.y}, v.w,
                                      part.Placement(), *m_smfontutil)
        .rect;
}
