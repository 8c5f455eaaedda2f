// Zoom and fit, the status-bar texts of the cursor, and the active layer's drawing order.

#include "board_editor/BoardView.h"
#include "foundation/geometry/Geometry.h"

#include "board_editor/BoardStatusText.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Prompter.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>
#include <QCursor>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

/// A notch more than this long after the last one only centres the view.
constexpr std::chrono::milliseconds WHEEL_ZOOM_INTERVAL{1000};
/// The cursor goes back to the zoomed point, this many pixels above it.
constexpr int CURSOR_WARP_ABOVE = 4;

} // namespace

void CCorvaneView::FitToExtent(const Rect& extent) {
    // No pixels to fit into, or a single point: the current mapping stays.
    if (const std::optional<ViewMapping> m = FitExtent(extent, DrawingArea()))
        SetViewMapping(*m);
}

// The extent starts empty rather than as a zero rectangle, so the board origin is not pulled into
// the fit when nothing lies there. Parts, outlines, nets and texts each widen it only if they have
// an extent of their own. On a board with none of them it stays empty and the view does not move.
void CCorvaneView::OnViewShowAll() {
    std::optional<Rect> extent;
    if (std::optional<Rect> parts = m_doc.PartList().GetPartBoundaries())
        grow_extent(extent, *parts);
    for (const CPolyLine& outline : m_doc.BoardOutlines())
        if (outline.CountCorners() > 0)
            grow_extent(extent, outline.GetExtent());
    if (std::optional<Rect> nets = m_doc.NetList().GetNetsExtent())
        grow_extent(extent, *nets);
    if (std::optional<Rect> texts = m_doc.TextList().GetTextBoundaries())
        grow_extent(extent, *texts);
    if (extent)
        FitToExtent(*extent);
}

// Fits to the corners of the outlines alone, through GetCornerExtent, where OnViewShowAll takes
// GetExtent. With no outline that has corners the user gets a message and the mapping stays.
void CCorvaneView::OnViewShowBoardOutline() {
    std::optional<Rect> extent;
    for (const CPolyLine& outline : m_doc.BoardOutlines())
        if (outline.CountCorners() > 0)
            grow_extent(extent, outline.GetCornerExtent());
    if (!extent) {
        m_doc.GetPrompter().Message(
            QCoreApplication::translate("CCorvaneView", "Board outline does not exist")
                .toStdString());
        return;
    }
    FitToExtent(*extent);
}

// The first notch centres and the ones that follow closely zoom: notches at 0, 400 and 1900 ms
// centre, zoom and centre again. The interval runs from the previous accepted notch, so a steady
// run keeps zooming however long it lasts. Notches rejected here leave m_last_wheel alone.
void CCorvaneView::OnMouseWheel(int delta, QPoint client_point, Clock::time_point now) {
    CDisplayList* dlist = DisplayList();
    if (!dlist || delta == 0 || !rect().contains(client_point) || m_state.m_rubberBandActive)
        return;
    // Taken before the mapping changes. The same board point is turned back into pixels after the
    // change, which is how the cursor finds it again.
    const Point p = WindowToPcb(client_point);
    const QSize area = DrawingArea();
    // Has to be worked out before m_last_wheel is overwritten, or every notch would count as a
    // quick one.
    const bool zoom = m_last_wheel && now - *m_last_wheel <= WHEEL_ZOOM_INTERVAL;
    m_last_wheel = now;
    std::optional<ViewMapping> m = CentreOn(Mapping(), p, area);
    if (zoom)
        m = delta > 0 ? ZoomInAt(Mapping(), p, area) : ZoomOutAt(Mapping(), p, area);
    if (!m)
        return;
    PreviewViewMapping(*m);
    // Must follow PreviewViewMapping, since the point's place on the screen depends on the new
    // mapping.
    const QPoint screen = dlist->PcbToScreen(p);
    QCursor::setPos(screen.x(), screen.y() - CURSOR_WARP_ABOVE);
}

// The event is accepted even when OnMouseWheel ignores it, so it does not travel on to a parent
// widget.
void CCorvaneView::wheelEvent(QWheelEvent* event) {
    OnMouseWheel(event->angleDelta().y(), event->position().toPoint(), Clock::now());
    event->accept();
}

void CCorvaneView::PanView(int dx, int dy) {
    PreviewViewMapping(PanByPixels(Mapping(), dx, dy));
}

// --- Status bar -------------------------------------------------------------------------------

void CCorvaneView::ShowCursorPosition() {
    const Units units = m_doc.Options().units;
    emit statusTextChanged(STATUS_X, CursorPositionText('X', m_state.m_lastCursorPoint.x, units));
    emit statusTextChanged(STATUS_Y, CursorPositionText('Y', m_state.m_lastCursorPoint.y, units));
}

void CCorvaneView::ShowCursorDistance(int dx, int dy) {
    emit statusTextChanged(STATUS_SELECTION, CursorDistanceText(dx, dy, m_doc.Options().units));
}

void CCorvaneView::ShowPositionOffset(int x, int y, int dx, int dy) {
    emit statusTextChanged(STATUS_SELECTION,
                           PositionOffsetText(x, y, dx, dy, m_doc.Options().units));
}

// Call after m_activeLayer changes: the status text, the drawing order and the repaint all follow
// from it.
void CCorvaneView::ShowActiveLayer() {
    emit statusTextChanged(STATUS_LAYER, ActiveLayerText(m_state.m_activeLayer));
    ApplyDrawingOrder();
    InvalidateView();
}

void CCorvaneView::ApplyDrawingOrder() {
    CDisplayList* dlist = DisplayList();
    if (!dlist)
        return;
    // The active copper layer is painted last of the copper, the others in layer order.
    const int copper = m_doc.Options().num_copper_layers;
    const int active = m_state.m_activeLayer;
    std::vector<int> wanted;
    // With an active layer that is not copper nothing is put in front, and the copper layers go
    // back to plain layer order.
    if (active >= LAY_TOP_COPPER && active < LAY_TOP_COPPER + copper)
        wanted.push_back(active);
    for (int layer = LAY_TOP_COPPER; layer < LAY_TOP_COPPER + copper; ++layer)
        if (layer != active)
            wanted.push_back(layer);
    // Starts from the present order so that only the copper layers are moved to the slots from
    // LAY_TOP_COPPER on.
    std::array<int, MAX_LAYERS> order = dlist->GetDrawingOrder();
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const std::size_t target = LAY_TOP_COPPER + k;
        const auto at = std::find(order.begin(), order.end(), wanted[k]);
        // Swapping keeps every layer in the order exactly once. With copper T to T+3 in layer
        // order and T+2 active, the slots become T+2, T+1, T, T+3 and then T+2, T, T+1, T+3. Each
        // wanted layer must already be in the order, because the found position is dereferenced.
        std::iter_swap(order.begin() + std::ptrdiff_t(target), at);
    }
    dlist->SetDrawingOrder(order);
}
