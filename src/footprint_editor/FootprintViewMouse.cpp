// The footprint view's mouse: the snapped cursor, clicks on the panes, selecting by click, the
// placing click of every drag mode and the right button's cancel.

#include "footprint_editor/FootprintView.h"

#include "footprint_editor/FootprintCommands.h"
#include "footprint_editor/FootprintLengths.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"
#include "ui/FunctionKeyRow.h"
#include "ui/LeftPane.h"
#include "ui/Snapping.h"

#include <QMouseEvent>

namespace {

/// The function-key boxes that a click reaches: F1 to F8.
constexpr int CLICKABLE_FUNCTION_KEYS = 8;
/// A layer name is clicked in this rectangle's width from x 30 (the pane is narrower).
constexpr int NAME_LEFT = 30;
constexpr int NAME_WIDTH = 112;
constexpr int NAME_HEIGHT = 17;
/// Layers 0 and 1 (selection, background) are always shown.
constexpr int FIRST_SWITCHABLE_LAYER = 2;
/// The selection boxes of a new outline's corners, nm.
constexpr Length NEW_OUTLINE_SELECTOR = 508000;

/// An angle turned by the drag's quarter turns: 0 to 270.
int TurnedAngle(int angle, int drag_angle) {
    // With both inputs from 0 to 270 the sum is at most 540, so one subtraction is enough: 270 +
    // 180 = 450 becomes 90, and 270 + 90 = 360 becomes 0.
    int turned = angle + drag_angle;
    if (turned > 270)
        turned -= 360;
    return turned;
}

} // namespace

void CFootprintView::mouseMoveEvent(QMouseEvent* event) {
    if (!DisplayList())
        return;
    const QPoint p = event->position().toPoint();
    m_state.m_lastMousePoint = WindowToPcb(p);
    // The raw point stays in m_lastMousePoint, while the snapped one goes to m_lastCursorPoint,
    // which the placing clicks read.
    SnapCursorPoint(m_state.m_lastMousePoint);
    FollowCursorHiding(p);
}

// During a drag the image stands in for the pointer, but only over the drawing area, so the panes
// can still be aimed at. The shape is compared first, so the cursor is touched only when it has to
// change and a shape other than the blank one is left alone.
void CFootprintView::FollowCursorHiding(QPoint client_point) {
    const bool hide = IsDragMode() && DrawingRect().contains(client_point);
    if (hide && cursor().shape() != Qt::BlankCursor)
        setCursor(Qt::BlankCursor);
    else if (!hide && cursor().shape() == Qt::BlankCursor)
        unsetCursor();
}

// Outside a drag the point is kept as it is. During a drag it is snapped, and the drag image moves
// only when the snapped point differs from the last, so small movements within one grid cell cost
// no update.
void CFootprintView::SnapCursorPoint(Point p) {
    FootprintViewState& s = m_state;
    Point snapped = p;
    if (IsDragMode()) {
        const ProjectOptions& o = m_doc.Options();
        // A placement grid below one nanometre (a damaged file) snaps nothing at all.
        const double grid = std::trunc(o.fp_placement_grid.spacing);
        SnapRequest request;
        request.point = p;
        // The spacing is cut to whole nanometres first, so 0.7 becomes 0 and turns the grid off; a
        // NaN fails the comparison and ends up as 0 too.
        request.grid = grid >= 1 ? grid : 0;
        // The angle limit is measured from m_lastCorner, so it applies only once an outline has a
        // first corner. FP_DRAG_POLY_1, which places that corner, snaps to the grid alone.
        request.angle_mode = s.m_cursorMode == FP_DRAG_POLY_2 || s.m_cursorMode == FP_DRAG_POLY;
        request.ref = s.m_lastCorner;
        request.snap_angle = o.fp_snap_angle;
        snapped = SnapPoint(request);
        if (snapped != s.m_lastCursorPoint)
            if (CDisplayList* dlist = DisplayList()) {
                dlist->Drag(snapped.x, snapped.y);
                UpdateDragImage();
            }
    }
    // Stored after the comparison above, which needs the previous point to tell whether the image
    // must move.
    s.m_lastCursorPoint = snapped;
    ShowCursorPosition();
}

void CFootprintView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        OnRButtonDown();
    event->accept();
}

// Qt's default handler passes a double click on to mousePressEvent. Taking it here keeps the
// second press of a quick pair from placing another corner or selecting again.
void CFootprintView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void CFootprintView::OnLButtonDown(QPoint client_point) {
    if (!DisplayList())
        return;
    // The bottom pane runs the full width, so a click in the lower left corner counts as one on
    // the function-key row and not on the layer list.
    const bool below_drawing_area = client_point.y() > height() - BottomPaneHeight();
    if (below_drawing_area || client_point.x() < LeftPaneWidth()) {
        OnPaneClick(client_point);
    } else if (client_point.x() > LeftPaneWidth()) {
        // The column on the pane's edge belongs to neither.
        if (IsDragMode()) {
            // The click's own position is not used: the item lands on m_lastCursorPoint, the
            // snapped point at which the drag image was last shown.
            PlaceDraggedItem();
            UpdateSelectionStatus();
        } else {
            SelectItemAt(client_point);
        }
    }
    InvalidateView();
}

void CFootprintView::OnPaneClick(QPoint client_point) {
    if (client_point.y() > height() - BottomPaneHeight()) {
        if (const std::optional<int> k =
                FunctionKeyAt(client_point, height(), CLICKABLE_FUNCTION_KEYS))
            OnKeyPressed(Qt::Key_F1 + *k);
        return;
    }
    for (int layer = 0; layer < NUM_FOOTPRINT_LAYERS; ++layer) {
        if (LayerBoxRect(layer).contains(client_point)) {
            // A click on the box of layer 0 or 1 is still consumed by the return below, but
            // switches nothing.
            if (layer >= FIRST_SWITCHABLE_LAYER) {
                const bool visible = !m_doc.GetFootprintLayerVisible(layer);
                // Visibility is held twice, in the document and in the display list, and both must
                // change together. The flag then makes PaintPanes fill and redraw the pane.
                m_doc.SetFootprintLayerVisible(layer, visible);
                DisplayList()->SetLayerVisible(layer, visible);
                m_state.m_leftPaneInvalid = true;
            }
            return;
        }
        const QRect name(NAME_LEFT, PANE_TOP + PANE_ROW_PITCH * layer, NAME_WIDTH, NAME_HEIGHT);
        // FP_TOP_COPPER stands for key 1 and the next two layers for 2 and 3. OnKeyPressed
        // reverses the same offset, so the clicked layer becomes the active one; names of the
        // layers before the copper do nothing.
        if (name.contains(client_point) && layer >= FP_TOP_COPPER) {
            OnKeyPressed(Qt::Key_1 + (layer - FP_TOP_COPPER));
            return;
        }
    }
}

void CFootprintView::SelectItemAt(QPoint client_point) {
    FootprintViewState& s = m_state;
    const Point p = WindowToPcb(client_point);
    // The hit test is given the current selection, so it has to run before CancelSelection.
    const HitResult hit = DisplayList()->HitTest(p.x, p.y, s.m_selId, nullptr);
    CancelSelection();
    const id& h = hit.m_id;
    // A hit that matches no case below, or a text without an owner, leaves this mode, so a click
    // on empty space just deselects.
    int mode = FP_NONE_SELECTED;
    if (h.type == ID_PART && h.st == EDIT_PIN_SEL)
        mode = FP_PAD_SELECTED;
    else if (h.type == ID_PART && h.st == EDIT_REF_SEL)
        mode = FP_REF_SELECTED;
    else if (h.type == ID_PART && h.st == EDIT_VALUE_SEL)
        mode = FP_VALUE_SELECTED;
    else if (h.type == ID_PART && h.st == EDIT_OUTLINE && h.sst == ID_SEL_CORNER)
        mode = FP_CORNER_SELECTED;
    else if (h.type == ID_PART && h.st == EDIT_OUTLINE && h.sst == ID_SEL_SIDE)
        mode = FP_SIDE_SELECTED;
    else if (h.type == ID_TEXT && hit.owner)
        mode = FP_TEXT_SELECTED;
    else if (h.type == ID_CENTROID)
        mode = FP_CENTROID_SELECTED;
    else if (h.type == ID_GLUE)
        mode = FP_ADHESIVE_SELECTED;
    // Set after CancelSelection and before the mode change and the highlight, so that both work
    // with the new item.
    s.m_selId = h;
    if (mode == FP_TEXT_SELECTED)
        s.m_selText = static_cast<CText*>(hit.owner);
    EnterCursorMode(mode);
    HighlightSelection();
}

// --- Placing clicks ---------------------------------------------------------------------------

void CFootprintView::PlaceDraggedItem() {
    FootprintViewState& s = m_state;
    CDisplayList& dlist = *DisplayList();
    const Point p = s.m_lastCursorPoint;
    const int pin = s.m_selId.i;
    switch (s.m_cursorMode) {
    case FP_DRAG_PAD: {
        // A new pad gets no second snapshot here: one already exists, and CancelDrag pops it if
        // the pad is given up.
        if (!s.m_draggingNewItem)
            PushUndo();
        const int drag_angle = dlist.GetDragAngle();
        dlist.StopDragging();
        padstack& first = m_fp.pins.at(std::size_t(pin));
        // The offset is worked out once from the first pin, before the loop moves that pin. With
        // the first pin at 1000000 dropped at 1500000, dx is 500000 and a pin at 3540000 goes to
        // 4040000. The 64-bit arithmetic keeps sums and differences from overflowing before they
        // are clamped.
        const Length dx = ClampToLength(std::int64_t{p.x} - first.x);
        const Length dy = ClampToLength(std::int64_t{p.y} - first.y);
        for (int k = pin; k < pin + s.m_dragPinCount; ++k) {
            padstack& ps = m_fp.pins.at(std::size_t(k));
            ps.x = ClampToLength(std::int64_t{ps.x} + dx);
            ps.y = ClampToLength(std::int64_t{ps.y} + dy);
        }
        // Only a pad dragged alone takes the turn; several pins dragged together keep their angles
        // and are just shifted.
        if (s.m_dragPinCount == 1)
            first.angle = TurnedAngle(first.angle, drag_angle);
        s.m_draggingNewItem = false;
        Redraw();
        EnterCursorMode(FP_PAD_SELECTED);
        break;
    }
    case FP_DRAG_REF:
    case FP_DRAG_VALUE: {
        PushUndo();
        const int drag_angle = dlist.GetDragAngle();
        dlist.StopDragging();
        // Kept in a variable because EnterCursorMode below replaces the mode that it is read from.
        const bool ref = s.m_cursorMode == FP_DRAG_REF;
        TextPlacement& text = ref ? m_fp.ref_text : m_fp.value_text;
        text.x = p.x;
        text.y = p.y;
        text.angle = TurnedAngle(text.angle, drag_angle);
        Redraw();
        EnterCursorMode(ref ? FP_REF_SELECTED : FP_VALUE_SELECTED);
        break;
    }
    case FP_DRAG_POLY_1: {
        PushUndo();
        // The size before the append is the new outline's index, so m_selId names its corner 0.
        // CancelDrag relies on this index to delete the outline.
        const int n = int(m_fp.outlines.size());
        s.m_selId = id(ID_PART, EDIT_OUTLINE, n, ID_SEL_CORNER, 0);
        CPolyLine& poly = m_fp.outlines.emplace_back(&dlist);
        poly.BeginPolyline(FP_TOP_SILK, s.m_polyWidth, NEW_OUTLINE_SELECTOR, p.x, p.y, 0,
                           s.m_selId);
        // The line to the next corner starts with no length, both ends on the corner just placed,
        // and follows the cursor from there.
        dlist.BeginDragLine(s.m_polyStyle, p.x, p.y, p.x, p.y, FP_TOP_SILK, s.m_polyWidth,
                            CROSSHAIR_PLUS);
        EnterCursorMode(FP_DRAG_POLY_2);
        MarkModified();
        s.m_lastCorner = p;
        // Drawing goes on, so the highlighting at the end of the function is skipped.
        return;
    }
    case FP_DRAG_POLY_2:
    case FP_DRAG_POLY: {
        CPolyLine& poly = m_fp.outlines.at(std::size_t(s.m_selId.i));
        // Only FP_DRAG_POLY can close the outline, so at least the second corner has been placed.
        // The match must be exact, which snapping to the same grid point makes possible.
        const bool closes = s.m_cursorMode == FP_DRAG_POLY && poly.GetCornerX(0) == p.x &&
                            poly.GetCornerY(0) == p.y;
        // The second corner shares the snapshot of the first, so one undo removes both. From the
        // third corner on, each click is a step of its own.
        if (s.m_cursorMode == FP_DRAG_POLY)
            PushUndo();
        if (closes) {
            poly.CloseContour(SideStyle(s.m_polyStyle));
            dlist.StopDragging();
            CancelSelection();
            Redraw();
        } else {
            poly.AddCorner(p.x, p.y, SideStyle(s.m_polyStyle));
            dlist.BeginDragLine(s.m_polyStyle, p.x, p.y, p.x, p.y, FP_TOP_SILK, s.m_polyWidth,
                                CROSSHAIR_PLUS);
            // Follows the last corner placed: 0 after a new outline's first click, 1 after the
            // second, 2 after the third.
            s.m_selId.ii += 1;
            EnterCursorMode(FP_DRAG_POLY);
            s.m_lastCorner = p;
        }
        MarkModified();
        return;
    }
    case FP_DRAG_CORNER: {
        PushUndo();
        dlist.StopDragging();
        m_fp.outlines.at(std::size_t(s.m_selId.i)).MoveCorner(s.m_selId.ii, p.x, p.y);
        Redraw();
        EnterCursorMode(FP_CORNER_SELECTED);
        break;
    }
    case FP_DRAG_INSERT_CORNER: {
        PushUndo();
        dlist.StopDragging();
        // Side n starts at corner n, so a corner inserted into side 2 becomes corner 3. The
        // selection then moves from the side to that corner.
        const int corner = s.m_selId.ii + 1;
        m_fp.outlines.at(std::size_t(s.m_selId.i)).InsertCorner(corner, p.x, p.y);
        s.m_selId = id(ID_PART, EDIT_OUTLINE, s.m_selId.i, ID_SEL_CORNER, corner);
        Redraw();
        EnterCursorMode(FP_CORNER_SELECTED);
        break;
    }
    case FP_DRAG_TEXT: {
        CText& text = *s.m_selText;
        if (!s.m_draggingNewItem)
            PushUndo();
        const int drag_angle = dlist.GetDragAngle();
        // Two flips cancel out: a mirrored text (1) dragged to the other side (1) gives 2 and ends
        // up unmirrored. Angle and side are both read before the drag is cancelled.
        const bool mirror = (int(text.m_mirror) + dlist.GetDragSide()) % 2 != 0;
        CancelDraggingText(text);
        m_fp.texts->MoveText(text, p.x, p.y, TurnedAngle(text.m_angle, drag_angle), mirror,
                             text.m_negative, text.m_layer);
        s.m_draggingNewItem = false;
        Redraw();
        EnterCursorMode(FP_TEXT_SELECTED);
        break;
    }
    case FP_DRAG_MOVE_ORIGIN: {
        FootprintCommands commands(*this);
        // A point too far for the footprint is refused and the cross-hair stays for another.
        if (!commands.CheckOriginMove(p.x, p.y))
            return;
        dlist.StopDragging();
        commands.MoveOrigin(p.x, p.y);
        return;
    }
    case FP_DRAG_CENTROID: {
        m_fp.CancelDraggingCentroid();
        PushUndo();
        m_fp.centroid.x = p.x;
        m_fp.centroid.y = p.y;
        m_fp.centroid.type = CentroidType::Set;
        // Spots tied to the centroid carry coordinates of their own, which must be updated with it
        // or they would stay at the old place.
        for (glue& g : m_fp.adhesive_spots)
            if (g.position_type == GluePosition::AtCentroid) {
                g.x = p.x;
                g.y = p.y;
            }
        Redraw();
        EnterCursorMode(FP_CENTROID_SELECTED);
        break;
    }
    case FP_DRAG_ADHESIVE: {
        const int spot = s.m_selId.i;
        m_fp.CancelDraggingGlue(spot);
        glue& g = m_fp.adhesive_spots.at(std::size_t(spot));
        g.x = p.x;
        g.y = p.y;
        // From now on the spot has its own position and no longer follows when the centroid is
        // moved.
        g.position_type = GluePosition::Set;
        Redraw();
        EnterCursorMode(FP_ADHESIVE_SELECTED);
        // The command that started the drag pushed the snapshot.
        s.m_draggingNewItem = false;
        break;
    }
    default:
        return;
    }
    // Reached by the cases that finish a placement and leave an item selected. The outline and
    // origin cases return earlier and see to their own ending.
    HighlightSelection();
    MarkModified();
}

// --- The right button -------------------------------------------------------------------------

void CFootprintView::OnRButtonDown() {
    FootprintViewState& s = m_state;
    s.m_skipContextMenu = true;
    if (!IsDragMode())
        s.m_skipContextMenu = false;
    else if (DisplayList())
        CancelDrag();
    // Cleared only after CancelDrag, which reads the flag to choose between removing a new item
    // and putting an old one back.
    s.m_draggingNewItem = false;
    InvalidateView();
    UpdateSelectionStatus();
}

// RunCommand calls this before most commands. It does nothing outside a drag, and unlike
// OnRButtonDown it leaves m_skipContextMenu as it is.
void CFootprintView::EndDrag() {
    if (!IsDragMode() || !DisplayList())
        return;
    CancelDrag();
    m_state.m_draggingNewItem = false;
    InvalidateView();
    UpdateSelectionStatus();
}

// Each case either breaks, to highlight the item that is selected again, or returns when no
// selection is left to show.
void CFootprintView::CancelDrag() {
    FootprintViewState& s = m_state;
    CDisplayList& dlist = *DisplayList();
    const bool new_item = s.m_draggingNewItem;
    switch (s.m_cursorMode) {
    case FP_DRAG_PAD:
        dlist.StopDragging();
        if (new_item) {
            // The snapshot taken when the pad was added is used up here. A moved pad has none yet,
            // since PlaceDraggedItem pushes it only on the placing click.
            PopUndo();
            CancelSelection();
            return;
        }
        Redraw();
        EnterCursorMode(FP_PAD_SELECTED);
        break;
    case FP_DRAG_REF:
        m_fp.CancelDraggingRefText();
        EnterCursorMode(FP_REF_SELECTED);
        break;
    case FP_DRAG_VALUE:
        m_fp.CancelDraggingValueText();
        EnterCursorMode(FP_VALUE_SELECTED);
        break;
    case FP_DRAG_POLY_1:
        dlist.StopDragging();
        CancelSelection();
        return;
    case FP_DRAG_POLY_2:
        dlist.StopDragging();
        // Only the first corner exists at this point, so there is no side worth keeping and the
        // whole outline goes.
        DeletePolyline(s.m_selId.i);
        return;
    case FP_DRAG_POLY: {
        dlist.StopDragging();
        CPolyLine& poly = m_fp.outlines.at(std::size_t(s.m_selId.i));
        // A closed outline needs three corners: cancelling after two deletes it, while cancelling
        // after three adds the closing side in the current style, with its own undo step.
        if (s.m_polyClosed && poly.CountCorners() < 3) {
            DeletePolyline(s.m_selId.i);
            return;
        }
        if (s.m_polyClosed) {
            PushUndo();
            poly.CloseContour(SideStyle(s.m_polyStyle));
        }
        CancelSelection();
        Redraw();
        // An open outline keeps the corners placed.
        MarkModified();
        return;
    }
    case FP_DRAG_CORNER:
        dlist.StopDragging();
        m_fp.outlines.at(std::size_t(s.m_selId.i)).CancelMoveCornerDrag(s.m_selId.ii);
        EnterCursorMode(FP_CORNER_SELECTED);
        break;
    case FP_DRAG_INSERT_CORNER:
        dlist.StopDragging();
        m_fp.outlines.at(std::size_t(s.m_selId.i)).CancelInsertCornerDrag(s.m_selId.ii);
        // No corner was added, so m_selId still names the side the drag began from.
        EnterCursorMode(FP_SIDE_SELECTED);
        break;
    case FP_DRAG_TEXT:
        CancelDraggingText(*s.m_selText);
        if (new_item) {
            // The snapshot that Add Text pushed stays on the undo stack.
            m_fp.texts->RemoveText(s.m_selText);
            CancelSelection();
            return;
        }
        EnterCursorMode(FP_TEXT_SELECTED);
        break;
    case FP_DRAG_MOVE_ORIGIN:
        dlist.StopDragging();
        CancelSelection();
        return;
    case FP_DRAG_CENTROID:
        m_fp.CancelDraggingCentroid();
        EnterCursorMode(FP_CENTROID_SELECTED);
        break;
    case FP_DRAG_ADHESIVE: {
        // The selection is saved and put back around PopUndo. The snapshot is popped for a moved
        // spot as well as a new one, because the starting command pushes it in both cases.
        const id sel = s.m_selId;
        m_fp.CancelDraggingGlue(sel.i);
        PopUndo();
        if (new_item)
            return;
        s.m_selId = sel;
        EnterCursorMode(FP_ADHESIVE_SELECTED);
        break;
    }
    default:
        return;
    }
    HighlightSelection();
}
