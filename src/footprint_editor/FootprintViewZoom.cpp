// The footprint view's mapping: pixels to nanometres and back, fitting the footprint, the
// wheel, and the grid toolbar's choices.

#include "footprint_editor/FootprintView.h"

#include "project/CorvaneDoc.h"

#include <QCursor>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

/// A notch more than this long after the last one only centres the view.
constexpr std::chrono::milliseconds WHEEL_ZOOM_INTERVAL{1000};
/// The pointer goes back to the centred point, this many pixels above it.
constexpr int POINTER_ABOVE = 4;

/// Truncated toward zero and kept inside the range of a coordinate.
Length TruncToLength(double v) {
    constexpr double lo = std::numeric_limits<Length>::min();
    constexpr double hi = std::numeric_limits<Length>::max();
    if (std::isnan(v))
        return 0;
    return Length(std::clamp(std::trunc(v), lo, hi));
}

int TruncToInt(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(v))
        return 0;
    return int(std::clamp(std::trunc(v), lo, hi));
}

/// The grid toolbar's angle list: 45, 90, then off.
int SnapAngleOfIndex(int index) {
    switch (index) {
    case 0:
        return 45;
    case 1:
        return 90;
    default:
        return 0;
    }
}

} // namespace

Point CFootprintView::WindowToPcb(QPoint client_point) const {
    const ViewMapping& m = Mapping();
    const double x = double(client_point.x() - LeftPaneWidth()) * m.nm_per_pixel + m.org_x;
    const double y =
        double(height() - BottomPaneHeight() - client_point.y()) * m.nm_per_pixel + m.org_y;
    return {TruncToLength(x), TruncToLength(y)};
}

Point CFootprintView::ScreenToPcb(QPoint screen_point) const {
    return WindowToPcb(screen_point - mapToGlobal(QPoint(0, 0)));
}

QPoint CFootprintView::PcbToScreen(Point p) const {
    const ViewMapping& m = Mapping();
    const QPoint window = mapToGlobal(QPoint(0, 0));
    const int window_bottom = window.y() + height();
    const double x = (double(p.x) - m.org_x) / m.nm_per_pixel + LeftPaneWidth() + window.x();
    const double y = (m.org_y - double(p.y)) / m.nm_per_pixel - BottomPaneHeight() + window_bottom;
    return {TruncToInt(x), TruncToInt(y)};
}

void CFootprintView::OnViewEntireFootprint() {
    const QSize area = DrawingArea();
    // Without a drawing area (the view is not laid out yet) the mapping stays, and the first
    // size that gives one fits the footprint.
    if (area.width() <= 0 || area.height() <= 0) {
        m_fit_pending = true;
        return;
    }
    // A view not shown yet has no size of its own: it fits again once it gets one.
    m_fit_pending = !isVisible();
    const Rect b = m_fp.GetBounds(true);
    // The bounds grown by half their size on every side.
    const std::int64_t x_low = (3 * std::int64_t{b.left} - b.right) / 2;
    const std::int64_t x_high = (3 * std::int64_t{b.right} - b.left) / 2;
    const std::int64_t y_low = (3 * std::int64_t{b.bottom} - b.top) / 2;
    const std::int64_t y_high = (3 * std::int64_t{b.top} - b.bottom) / 2;
    const double scale =
        std::max(double(x_high - x_low) / area.width(), double(y_high - y_low) / area.height());
    if (!(scale > 0.0))
        return;
    ViewMapping m;
    m.nm_per_pixel = scale;
    m.org_x = double((x_low + x_high) / 2) - area.width() * scale / 2;
    m.org_y = double((y_low + y_high) / 2) - area.height() * scale / 2;
    SetViewMapping(m);
}

void CFootprintView::resizeEvent(QResizeEvent* event) {
    DisplayCanvas::resizeEvent(event);
    if (m_fit_pending && isVisible() && !DrawingArea().isEmpty())
        OnViewEntireFootprint();
}

void CFootprintView::showEvent(QShowEvent* event) {
    DisplayCanvas::showEvent(event);
    if (m_fit_pending && !DrawingArea().isEmpty()) {
        OnViewEntireFootprint();
        // The main window may still lay the view out anew.
        m_fit_pending = true;
    }
}

void CFootprintView::MoveViewTo(const ViewMapping& mapping, Point p) {
    m_fit_pending = false;
    SetViewMapping(mapping);
    WarpPointerTo(p);
}

void CFootprintView::WarpPointerTo(Point p) {
    const QPoint screen = PcbToScreen(p);
    QCursor::setPos(screen.x(), screen.y() - POINTER_ABOVE);
}

void CFootprintView::OnMouseWheel(int delta, QPoint client_point, Clock::time_point now) {
    if (!DisplayList() || delta == 0)
        return;
    const Point p = WindowToPcb(client_point);
    const QSize area = DrawingArea();
    const bool zoom = m_last_wheel && now - *m_last_wheel <= WHEEL_ZOOM_INTERVAL;
    m_last_wheel = now;
    std::optional<ViewMapping> m = CentreOn(Mapping(), p, area);
    if (zoom)
        m = delta > 0 ? ZoomInAt(Mapping(), p, area) : ZoomOutAt(Mapping(), p, area);
    if (m)
        MoveViewTo(*m, p);
}

void CFootprintView::wheelEvent(QWheelEvent* event) {
    OnMouseWheel(event->angleDelta().y(), event->position().toPoint(), Clock::now());
    event->accept();
}

// --- The grid toolbar -------------------------------------------------------------------------
// An index outside the document's list (a toolbar out of step with it) changes nothing.

void CFootprintView::OnChangeVisibleGrid(int index) {
    GridList& grid = m_doc.Options().fp_visible_grid;
    if (index >= 0 && std::size_t(index) < grid.items.size()) {
        // A negative entry is a metric spacing.
        grid.spacing = std::abs(grid.items[std::size_t(index)]);
        if (CDisplayList* dlist = DisplayList())
            dlist->SetVisibleGrid(true, grid.spacing);
        InvalidateView();
    }
    setFocus();
}

void CFootprintView::OnChangePlacementGrid(int index) {
    GridList& grid = m_doc.Options().fp_placement_grid;
    if (index >= 0 && std::size_t(index) < grid.items.size())
        grid.spacing = std::abs(grid.items[std::size_t(index)]);
    setFocus();
}

void CFootprintView::OnChangeSnapAngle(int index) {
    m_doc.Options().fp_snap_angle = SnapAngleOfIndex(index);
    setFocus();
}

void CFootprintView::OnChangeUnits(int index) {
    if (index == 0 || index == 1) {
        m_state.m_units = index == 0 ? MIL : MM;
        ShowCursorPosition();
        UpdateSelectionStatus();
    }
    MarkModified();
    setFocus();
}
