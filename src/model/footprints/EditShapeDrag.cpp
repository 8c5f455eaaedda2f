// Highlighting one item of the edited footprint, and the drags of pads, placeholders,
// centroid and adhesive spots. The display list draws the drag image; the editor reads the
// cursor when the drag ends.

#include "model/footprints/EditShape.h"

#include "foundation/display/DisplayList.h"

#include <array>
#include <cstdint>

namespace {

/// The hidden elements of a pin during a pad drag: copper and hole, not mask and paste.
constexpr std::array<dl_element * PinElements::*, 4> DRAGGED_PIN_SLOTS{
    &PinElements::hole, &PinElements::top, &PinElements::inner, &PinElements::bottom};

// The subtraction runs in 64 bits so that it cannot overflow; only the result is narrowed, so the
// two coordinates must lie within int range of each other. To 400 from 1000 gives -600.
int offset(Length to, Length from) {
    return static_cast<int>(std::int64_t{to} - from);
}

} // namespace

// --- Highlights ---------------------------------------------------------------------------

void CEditShape::HighlightSelector(const dl_element* selector, int shape) {
    // The centroid and the two texts rely on this test, since their callers pass the selector
    // unchecked.
    if (!m_dlist || !selector)
        return;
    // The rectangle is read back from the drawn selector, so the highlight matches what is on
    // screen even if the footprint has changed since the last Draw.
    m_dlist->Highlight(shape, m_dlist->GetElementX(selector), m_dlist->GetElementY(selector),
                       m_dlist->GetElementX2(selector), m_dlist->GetElementY2(selector), 1, 0);
}

void CEditShape::HighlightPad(int pin) {
    // Tested here as well as in HighlightSelector because at() runs first: on a footprint never
    // drawn the array is empty and it would throw.
    if (m_dlist)
        HighlightSelector(m_pin_el.at(pin).selector, DL_RECT_X);
}

void CEditShape::HighlightCentroid() {
    HighlightSelector(m_centroid_sel, DL_HOLLOW_RECT);
}

void CEditShape::HighlightRefText() {
    HighlightSelector(m_ref_el.selector, DL_HOLLOW_RECT);
}

void CEditShape::HighlightValueText() {
    HighlightSelector(m_value_el.selector, DL_HOLLOW_RECT);
}

void CEditShape::HighlightGlue(int spot) {
    if (m_dlist)
        HighlightSelector(m_glue_el.at(spot).selector, DL_HOLLOW_RECT);
}

// --- Drags --------------------------------------------------------------------------------

void CEditShape::SetCopperAndHoleVisible(int pin, bool visible) {
    const PinElements& el = m_pin_el.at(pin);
    // Slots of layers where the pin has nothing are null and are passed on unfiltered, so this
    // relies on SetElementVisible accepting null.
    for (dl_element* PinElements::*slot : DRAGGED_PIN_SLOTS)
        m_dlist->SetElementVisible(el.*slot, visible);
}

void CEditShape::SetVisible(const std::vector<dl_element*>& elements, bool visible) {
    for (dl_element* el : elements)
        m_dlist->SetElementVisible(el, visible);
}

bool CEditShape::StartDraggingPadRow(int first, int count) {
    if (!m_dlist || count < 1)
        return false;
    // Check the whole row before anything is hidden.
    const Rect r = GetPadRowBounds(first, count);
    const padstack& origin = pins.at(first);
    for (int i = first; i < first + count; ++i)
        SetCopperAndHoleVisible(i, false);
    m_dlist->CancelHighlight();
    // The first pin is the drag's origin and the box is given relative to it. With that pin at x =
    // 1000 and a row from 400 to 3600, the left and right offsets are -600 and 2600.
    m_dlist->BeginDragRectangle(origin.x, origin.y, offset(r.left, origin.x),
                                offset(r.bottom, origin.y), offset(r.right, origin.x),
                                offset(r.top, origin.y), 0, 0);
    return true;
}

// Shows this one pin. Other pins hidden by StartDraggingPadRow stay hidden until a call names them
// or the footprint is drawn again.
void CEditShape::CancelDraggingPad(int pin) {
    if (!m_dlist)
        return;
    SetCopperAndHoleVisible(pin, true);
    m_dlist->StopDragging();
}

bool CEditShape::StartDraggingPlaceholder(const PlaceholderElements& text) {
    // Refused before any stroke is hidden, so a false result needs no cancel.
    if (!m_dlist || !text.selector)
        return false;
    SetVisible(text.strokes, false);
    m_dlist->CancelHighlight();
    const dl_element* sel = text.selector;
    const int xc = m_dlist->GetElementXc(sel), yc = m_dlist->GetElementYc(sel);
    // The image is the selector's rectangle relative to its xc and yc, where the drag begins. With
    // xc = 500 and sides at 300 and 900, the offsets are -200 and 400.
    m_dlist->BeginDragRectangle(
        xc, yc, offset(m_dlist->GetElementX(sel), xc), offset(m_dlist->GetElementY(sel), yc),
        offset(m_dlist->GetElementX2(sel), xc), offset(m_dlist->GetElementY2(sel), yc), 0, 0);
    return true;
}

void CEditShape::CancelDraggingPlaceholder(const PlaceholderElements& text) {
    if (!m_dlist)
        return;
    SetVisible(text.strokes, true);
    m_dlist->StopDragging();
}

bool CEditShape::StartDraggingRefText() {
    return StartDraggingPlaceholder(m_ref_el);
}

void CEditShape::CancelDraggingRefText() {
    CancelDraggingPlaceholder(m_ref_el);
}

bool CEditShape::StartDraggingValueText() {
    return StartDraggingPlaceholder(m_value_el);
}

void CEditShape::CancelDraggingValueText() {
    CancelDraggingPlaceholder(m_value_el);
}

bool CEditShape::StartDraggingGlue(int spot) {
    if (!m_dlist)
        return false;
    // Both lookups come before the spot is hidden, so a bad index throws with the display
    // unchanged.
    const GlueElements& el = m_glue_el.at(spot);
    const glue& g = adhesive_spots.at(spot);
    // Integer division: a width of 5 gives a half of 2 and thus a square 4 wide. Width 0 gives
    // half of 15 mil, 190500 nm.
    const Length half = (g.width != 0 ? g.width : DEFAULT_GLUE_WIDTH) / 2;
    m_dlist->SetElementVisible(el.spot, false);
    m_dlist->CancelHighlight();
    m_dlist->BeginDragRectangle(g.x, g.y, -half, -half, half, half, 0, 0);
    return true;
}

void CEditShape::CancelDraggingGlue(int spot) {
    if (!m_dlist)
        return;
    m_dlist->SetElementVisible(m_glue_el.at(spot).spot, true);
    m_dlist->StopDragging();
}

bool CEditShape::StartDraggingCentroid() {
    if (!m_dlist)
        return false;
    m_dlist->SetElementVisible(m_centroid_el, false);
    m_dlist->CancelHighlight();
    constexpr int h = CENTROID_HALF_SIZE;
    // Five of these eight lines are used: the four sides of the square and the axis, all relative
    // to the centroid.
    m_dlist->MakeDragLineArray(8);
    m_dlist->AddDragLine(-h, -h, h, -h);
    m_dlist->AddDragLine(h, -h, h, h);
    m_dlist->AddDragLine(h, h, -h, h);
    m_dlist->AddDragLine(-h, h, -h, -h);
    // The same axis as the drawn mark, so that the image shows what a drop will keep.
    const Point axis = CentroidAxisEnd(centroid.angle);
    // The axis is 40 mil long and the square reaches 20 mil from its centre, so the line sticks
    // out by 20 mil on the side it points to. An angle other than the four valid ones gives a line
    // of no length.
    m_dlist->AddDragLine(0, 0, axis.x, axis.y);
    m_dlist->BeginDrag(centroid.x, centroid.y, 0, 0, CROSSHAIR_PLUS);
    return true;
}

void CEditShape::CancelDraggingCentroid() {
    if (!m_dlist)
        return;
    m_dlist->SetElementVisible(m_centroid_el, true);
    m_dlist->StopDragging();
}
