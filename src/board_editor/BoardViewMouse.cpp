// The board view's pointer: press, move, release and double click. A move snaps the cursor
// and moves the drag image; a release ends the selection rectangle, works a control of the
// panes, selects (modes 0 to 19) or hands the click to the mode's row (the drag modes).

#include "board_editor/BoardView.h"

#include "board_editor/BoardPointer.h"
#include "board_editor/BoardSelection.h"
#include "board_editor/ModeTable.h"
#include "project/CorvaneDoc.h"
#include "ui/Snapping.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

/// A press and a move further apart than this (|dx| + |dy|, pixels) start a rectangle.
constexpr int RUBBER_BAND_START = 10;

/// The drags whose sides or segments follow the allowed directions from the reference:
/// routing, adding stub segments and the second and further corners of board outlines,
/// copper areas and area cutouts (solder-mask cutouts are drawn freely).
bool SnapsDirections(int mode) {
    switch (mode) {
    case CUR_DRAG_RAT:
    case CUR_DRAG_STUB:
    case CUR_DRAG_BOARD_1:
    case CUR_DRAG_BOARD:
    case CUR_DRAG_AREA_1:
    case CUR_DRAG_AREA:
    case CUR_DRAG_AREA_CUTOUT_1:
    case CUR_DRAG_AREA_CUTOUT:
        return true;
    default:
        return false;
    }
}

/// The drags that show the offset from where they started in the status bar.
bool ShowsOffset(int mode) {
    switch (mode) {
    case CUR_DRAG_BOARD_MOVE:
    case CUR_DRAG_PART:
    case CUR_DRAG_VTX:
    case CUR_DRAG_AREA_MOVE:
    case CUR_DRAG_SMCUTOUT_MOVE:
    case CUR_DRAG_GROUP:
    case CUR_DRAG_GROUP_ADD:
    case CUR_DRAG_MEASURE_2:
    case CUR_MOVE_SEGMENT:
        return true;
    default:
        return false;
    }
}

int ClampToInt(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

} // namespace

// --- Press, release, double click ----------------------------------------------------------

void CCorvaneView::mousePressEvent(QMouseEvent* event) {
    BoardViewState& s = m_state;
    if (event->button() == Qt::LeftButton) {
        s.m_leftButtonDown = true;
        s.m_rubberBandActive = false;
        s.m_pressPoint = event->position().toPoint();
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown();
    }
    event->accept();
}

void CCorvaneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint(), event->modifiers());
    event->accept();
}

void CCorvaneView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's own handling would press again; the first click of the pair has selected already.
    event->accept();
    if (event->button() != Qt::LeftButton || !m_doc.IsProjectOpen())
        return;
    const BoardViewState& s = m_state;
    DoubleClickFacts facts;
    facts.shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    facts.pin_has_net = s.m_cursorMode == CUR_PAD_SELECTED && s.m_selNet != nullptr;
    facts.can_move_segment = s.m_cursorMode == CUR_SEG_SELECTED && CanMoveSegment();
    const std::optional<int> command = DoubleClickCommand(s.m_cursorMode, facts);
    if (!command)
        return;
    // After this event, as a menu choice would run.
    QMetaObject::invokeMethod(
        this, [this, id = *command] { RunCommand(id); }, Qt::QueuedConnection);
}

void CCorvaneView::OnRButtonDown() {
    BoardViewState& s = m_state;
    // The context menu that follows this press is skipped when the button ended a drag.
    s.m_skipContextMenu = true;
    const ModeRow* row = IsDragMode() ? FindModeRow(s.m_cursorMode) : nullptr;
    if (row && row->right_button)
        row->right_button(*this);
    else
        s.m_skipContextMenu = false;
    // What the row cancelled or ended is shown at once, not at the next repaint.
    InvalidateView();
    UpdateSelectionStatus();
}

void CCorvaneView::OnLButtonUp(QPoint client_point, Qt::KeyboardModifiers modifiers) {
    BoardViewState& s = m_state;
    if (!s.m_leftButtonDown)
        return; // pressed elsewhere, released here
    s.m_leftButtonDown = false;
    // A click ends a run of arrow nudges or group turns: the next one is a new undo step.
    s.m_arrowMoveUndo = false;
    s.m_rotateUndo = false;
    if (s.m_rubberBandActive) {
        EndRubberBand(modifiers);
        return;
    }
    const PaneHit hit = PaneHitAt(client_point, size(), LeftPaneWidth(), BottomPaneHeight(),
                                  m_doc.Options().NumBoardLayers());
    if (hit.kind == PaneHit::Kind::FunctionKey) {
        DoKeyCommand(Qt::Key_F1 + hit.index);
        return;
    }
    if (hit.kind != PaneHit::Kind::Board) {
        OnLeftPaneClick(client_point);
        return;
    }
    const Point pcb = WindowToPcb(client_point);
    const bool selecting =
        s.m_cursorMode >= CUR_NONE_SELECTED && s.m_cursorMode < CUR_NUM_SELECTED_MODES;
    if (selecting) {
        BoardSelection(*this).SelectByClick(pcb, (modifiers & Qt::ControlModifier) != 0);
    } else if (IsDragMode()) {
        // A release without a move before it (a synthetic click) still lands where it is.
        if (pcb != s.m_lastMousePoint) {
            s.m_lastMousePoint = pcb;
            SnapToGridAndAngle(pcb, modifiers);
        }
        if (const ModeRow* row = FindModeRow(s.m_cursorMode); row && row->left_click)
            row->left_click(*this);
    }
    // A selection click changes the highlight; the board repaints itself should it change.
    if (selecting)
        InvalidateHighlight();
    else
        InvalidateView();
    UpdateSelectionStatus();
}

// --- The panes -----------------------------------------------------------------------------

void CCorvaneView::OnLeftPaneClick(QPoint client_point) {
    BoardViewState& s = m_state;
    const int rows = m_doc.Options().NumBoardLayers();
    const PaneHit hit = PaneHitAt(client_point, size(), LeftPaneWidth(), BottomPaneHeight(), rows);
    switch (hit.kind) {
    case PaneHit::Kind::LayerBox: {
        const int layer = BoardLayerOfRow(hit.index, rows);
        if (layer > LAY_BACKGND) // the selection and background layers stay as they are
            ToggleLayerVisible(layer);
        break;
    }
    case PaneHit::Kind::LayerName: {
        const int copper_row = hit.index - LAY_TOP_COPPER;
        if (copper_row >= 0 && copper_row < int(ROUTING_LAYER_KEYS.size())) {
            // The same as the layer's key: '1' for top copper.
            DoKeyCommand(ROUTING_LAYER_KEYS[std::size_t(copper_row)]);
            InvalidateView();
        }
        break;
    }
    case PaneHit::Kind::MaskRow:
        s.m_selMaskBits ^= 1 << hit.index;
        SetSelectionMask(s.m_selMaskBits);
        s.m_leftPaneInvalid = true;
        InvalidatePanes();
        break;
    default:
        break;
    }
}

void CCorvaneView::ToggleLayerVisible(int layer) {
    BoardViewState& s = m_state;
    const bool visible = !m_doc.GetLayerVisible(layer);
    m_doc.SetLayerVisible(layer, visible);
    if (CDisplayList* dlist = DisplayList())
        dlist->SetLayerVisible(layer, visible);
    s.m_leftPaneInvalid = true;
    InvalidateView();
    if (layer == LAY_RAT_LINE && visible) {
        const QString text = QCoreApplication::translate(
            "BoardView",
            "Ratlines turned back on, but may not be up to date.\n\nPress F9 to recalculate.");
        m_doc.GetPrompter().AskUnlessSwitchedOff(text.toStdString(), PromptButtons::Ok,
                                                 s.m_ratlineNotice);
    }
}

// --- The selection rectangle ---------------------------------------------------------------

void CCorvaneView::TrackRubberBand(QPoint client_point) {
    BoardViewState& s = m_state;
    if (!s.m_rubberBandActive) {
        const QPoint d = client_point - s.m_pressPoint;
        if (std::abs(d.x()) + std::abs(d.y()) <= RUBBER_BAND_START || IsDragMode())
            return;
    }
    s.m_rubberBandRect = QRect(s.m_pressPoint, client_point).normalized();
    if (!s.m_rubberBandShown)
        s.m_rubberBandShown = new QRubberBand(QRubberBand::Rectangle, this);
    s.m_rubberBandShown->setGeometry(s.m_rubberBandRect);
    s.m_rubberBandShown->show();
    s.m_rubberBandActive = true;
}

void CCorvaneView::EndRubberBand(Qt::KeyboardModifiers modifiers) {
    BoardViewState& s = m_state;
    const QRect r = s.m_rubberBandRect.normalized();
    const Point a = WindowToPcb(r.topLeft());
    const Point b = WindowToPcb(r.bottomRight());
    BoardSelection(*this).EndSelectionRect(Rect{a.x, a.y, b.x, b.y},
                                           (modifiers & Qt::ControlModifier) != 0);
    s.m_rubberBandActive = false;
    if (s.m_rubberBandShown)
        s.m_rubberBandShown->hide();
    InvalidateHighlight();
}

// --- Moves and snapping --------------------------------------------------------------------

void CCorvaneView::mouseMoveEvent(QMouseEvent* event) {
    // With no project there is no board under the cursor: the panes keep their first texts.
    if (!DisplayList() || !m_doc.IsProjectOpen())
        return;
    BoardViewState& s = m_state;
    const QPoint p = event->position().toPoint();
    if ((event->buttons() & Qt::LeftButton) && s.m_leftButtonDown)
        TrackRubberBand(p);
    s.m_lastMousePoint = WindowToPcb(p);
    SnapToGridAndAngle(s.m_lastMousePoint, event->modifiers());
    FollowCursorHiding(p);
}

void CCorvaneView::FollowCursorHiding(QPoint client_point) {
    // During a drag the display list's cross-hair and drag image stand in for the cursor.
    const bool hide = IsDragMode() && DrawingRect().contains(client_point);
    if (hide && cursor().shape() != Qt::BlankCursor)
        setCursor(Qt::BlankCursor);
    else if (!hide && cursor().shape() == Qt::BlankCursor)
        unsetCursor();
}

double CCorvaneView::SnapGridOfMode(int mode) const {
    switch (GridOfMode(mode)) {
    case ModeGrid::Placement:
        return std::trunc(m_doc.Options().placement_grid.spacing);
    case ModeGrid::Routing:
        return m_doc.Options().routing_grid.spacing;
    case ModeGrid::WorldUnit:
        return DisplayList() ? DisplayList()->GetScale() : 0;
    case ModeGrid::None:
        break;
    }
    return 0;
}

void CCorvaneView::SnapToGridAndAngle(Point p, std::optional<Qt::KeyboardModifiers> modifiers) {
    BoardViewState& s = m_state;
    const int mode = s.m_cursorMode;
    CDisplayList* dlist = DisplayList();
    Point snapped = p;
    if (::IsDragMode(mode) && dlist) {
        const int snap_angle = m_doc.Options().snap_angle;
        if (mode == CUR_DRAG_RAT || mode == CUR_DRAG_STUB) {
            if (modifiers) {
                const BendChoice bend = RoutingBend((*modifiers & Qt::ControlModifier) != 0,
                                                    (*modifiers & Qt::ShiftModifier) != 0,
                                                    snap_angle, s.m_inflectionMode);
                s.m_ctrlAngleSnap = bend.ctrl_angle_snap;
                s.m_inflectionMode = bend.inflection_mode;
                dlist->SetInflectionMode(s.m_inflectionMode);
            }
        } else {
            s.m_ctrlAngleSnap = false;
            s.m_inflectionMode = 0;
            dlist->SetInflectionMode(0);
        }
        SnapRequest request{
            p,          SnapGridOfMode(mode), SnapsDirections(mode), s.m_snapRefPoint,
            snap_angle, s.m_ctrlAngleSnap};
        if (!AngleSnapApplies(request))
            s.m_ctrlAngleSnap = request.ctrl_angle_snap = false;
        snapped = SnapPoint(request);
        if (snapped != s.m_lastCursorPoint) {
            dlist->Drag(snapped.x, snapped.y);
            UpdateDragImage();
            if (ShowsOffset(mode))
                ShowCursorDistance(ClampToInt(std::int64_t{snapped.x} - s.m_fromPoint.x),
                                   ClampToInt(std::int64_t{snapped.y} - s.m_fromPoint.y));
        }
    }
    s.m_lastCursorPoint = snapped;
    ShowCursorPosition();
}

// --- Held keys -----------------------------------------------------------------------------

bool CCorvaneView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        m_state.m_heldKeys.KeyPressed(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        m_state.m_heldKeys.KeyReleased(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusOut:
        m_state.m_heldKeys.Clear();
        break;
    default:
        break;
    }
    return DisplayCanvas::event(event);
}
