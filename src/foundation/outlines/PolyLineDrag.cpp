// Dragging a corner of an outline, or a new corner on one of its sides. The display list
// draws the rubber bands; the outline hides the sides that move and its hatch meanwhile.
// Completing a drag is the caller's business (InsertCorner, MoveCorner).

#include "foundation/outlines/PolyLine.h"

#include <stdexcept>

namespace {

/// Rubber bands are thin lines on the selection layer.
constexpr int DRAG_LAYER = LAY_SELECTION;
constexpr int DRAG_WIDTH = 1;

// Works only while the DSS_ constants follow the order of SideStyle and STRAIGHT is 0, since the
// style is used as an offset.
int DragStyleOf(SideStyle style) {
    return DSS_STRAIGHT + static_cast<int>(style);
}

// An arc walked from its other end turns the other way; a straight side is the same both ways.
SideStyle Reversed(SideStyle style) {
    switch (style) {
    case SideStyle::ARC_CW:
        return SideStyle::ARC_CCW;
    case SideStyle::ARC_CCW:
        return SideStyle::ARC_CW;
    case SideStyle::STRAIGHT:
        break;
    }
    return SideStyle::STRAIGHT;
}

} // namespace

// Callers must have checked m_dlist. The size test skips sides of an outline that is not shown,
// whose element array is empty.
void CPolyLine::SetSideAndHatchVisible(const std::vector<int>& sides, bool visible) {
    for (int side : sides) {
        if (side < static_cast<int>(m_side_el.size())) {
            m_dlist->SetElementVisible(m_side_el[side], visible);
        }
    }
    for (dl_element* el : m_hatch_el) {
        m_dlist->SetElementVisible(el, visible);
    }
}

// The index is checked before the list, so a bad side throws even when there is nothing to draw
// on.
void CPolyLine::BeginInsertCornerDrag(int side, Length x, Length y, int crosshair_mode) {
    if (side < 0 || side >= CountSides()) {
        throw std::out_of_range("outline side index out of range");
    }
    if (m_dlist == nullptr) {
        return;
    }
    const CPolyPt& a = m_corner[side];
    const CPolyPt& b = m_corner[GetSideEndCorner(side)];
    // The two bands run from the ends of the side to the cursor, both straight even where the side
    // is an arc.
    m_dlist->BeginDragVertex(x, y, a.x, a.y, b.x, b.y, DRAG_LAYER, DRAG_LAYER, DRAG_WIDTH,
                             DRAG_WIDTH, DSS_STRAIGHT, DSS_STRAIGHT, 0, 0, 0, false,
                             crosshair_mode);
    m_dlist->CancelHighlight();
    SetSideAndHatchVisible({side}, false);
}

// The outline does not remember which side is being dragged: pass the one given to
// BeginInsertCornerDrag, or that side stays hidden.
void CPolyLine::CancelInsertCornerDrag(int side) {
    if (side < 0 || side >= CountSides()) {
        throw std::out_of_range("outline side index out of range");
    }
    if (m_dlist == nullptr) {
        return;
    }
    m_dlist->StopDragging();
    SetSideAndHatchVisible({side}, true);
}

// Lists the side arriving at the corner before the one leaving it, an order BeginMoveCornerDrag
// depends on. In a closed contour of corners 4 to 7, corner 4 gives {7, 4} and corner 6 gives {5,
// 6}. In an open one of corners 0 to 3, corner 0 gives {0} and corner 3 gives {2}.
std::vector<int> CPolyLine::MovingSides(int corner) const {
    const int contour = FindContourOfCorner(corner);
    const int first = GetContourFirstCorner(contour);
    const int last = GetContourLastCorner(contour);
    // Only the last contour can be open; those before it wrap round even when the outline as a
    // whole is not closed.
    const bool open_contour = !IsClosed() && contour == CountContours() - 1;
    if (open_contour && first == last) {
        return {};
    }
    if (open_contour && corner == first) {
        return {corner};
    }
    if (open_contour && corner == last) {
        return {corner - 1};
    }
    return {corner == first ? last : corner - 1, corner};
}

void CPolyLine::BeginMoveCornerDrag(int corner, Length x, Length y, int crosshair_mode) {
    CheckCornerIndex(corner);
    if (m_dlist == nullptr) {
        return;
    }
    const std::vector<int> sides = MovingSides(corner);
    const CPolyPt& c = m_corner[corner];
    if (sides.empty()) {
        // A lone corner: only a band from where it was.
        m_dlist->BeginDragLine(0, x, y, c.x, c.y, DRAG_LAYER, DRAG_WIDTH, crosshair_mode);
    } else if (sides.size() == 1) {
        // The end of an open contour: one side, dragged from its fixed end.
        const int side = sides.front();
        // The side leaving a corner has that corner's number, so equality means the contour's
        // first corner is dragged and the fixed end is the next one.
        const bool first_corner = side == corner;
        const CPolyPt& fixed = m_corner[first_corner ? corner + 1 : corner - 1];
        // The band starts at the fixed end. For the first corner that is against the side's stored
        // direction, so an arc has to be reversed; for the last corner the directions agree.
        const SideStyle style = first_corner ? Reversed(m_side_style[side]) : m_side_style[side];
        m_dlist->BeginDragLine(static_cast<int>(style), x, y, fixed.x, fixed.y, DRAG_LAYER,
                               DRAG_WIDTH, crosshair_mode);
    } else {
        const int previous = sides[0];
        const CPolyPt& a = m_corner[previous];
        // The end is looked up because the side leaving a contour's last corner ends at its first.
        const CPolyPt& b = m_corner[GetSideEndCorner(corner)];
        m_dlist->BeginDragVertex(x, y, a.x, a.y, b.x, b.y, DRAG_LAYER, DRAG_LAYER, DRAG_WIDTH,
                                 DRAG_WIDTH, DragStyleOf(m_side_style[previous]),
                                 DragStyleOf(m_side_style[corner]), 0, 0, 0, false, crosshair_mode);
    }
    m_dlist->CancelHighlight();
    // The elements are hidden, not removed, so cancelling only has to show them again.
    SetSideAndHatchVisible(sides, false);
}

// The sides are worked out afresh from the corner, so it must be the corner the drag began with,
// and the contours must not have changed since, for the same sides to reappear.
void CPolyLine::CancelMoveCornerDrag(int corner) {
    CheckCornerIndex(corner);
    if (m_dlist == nullptr) {
        return;
    }
    m_dlist->StopDragging();
    SetSideAndHatchVisible(MovingSides(corner), true);
}
