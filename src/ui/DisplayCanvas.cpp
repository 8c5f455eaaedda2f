// The drawing surface: mapping, the kept board image and painting.

#include "ui/DisplayCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

int ToInt(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(v), lo, hi));
}

} // namespace

DisplayCanvas::DisplayCanvas(int left_pane_width, int bottom_pane_height, QWidget* parent)
    : QWidget(parent), m_left_pane_width(left_pane_width),
      m_bottom_pane_height(bottom_pane_height) {
    // The whole client area is painted from the image: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_settle.setSingleShot(true);
    m_settle.setInterval(PREVIEW_SETTLE_MS);
    connect(&m_settle, &QTimer::timeout, this, &DisplayCanvas::FinishPreview);
}

DisplayCanvas::~DisplayCanvas() = default;

void DisplayCanvas::AttachDisplayList(CDisplayList* dlist) {
    m_dlist = dlist;
    ApplyMapping();
    InvalidateView();
}

QRect DisplayCanvas::DrawingRect() const {
    const QSize area = DrawingAreaSize(size(), m_left_pane_width, m_bottom_pane_height);
    return QRect(QPoint(m_left_pane_width, 0), area);
}

void DisplayCanvas::SetViewMapping(const ViewMapping& mapping) {
    m_mapping = mapping;
    ApplyMapping();
    InvalidateView();
}

Point DisplayCanvas::WindowToPcb(QPoint client_point) const {
    return m_dlist ? m_dlist->WindowToPcb(client_point) : Point{};
}

void DisplayCanvas::PreviewViewMapping(const ViewMapping& mapping) {
    m_mapping = mapping;
    ApplyMapping();
    if (m_board_image.isNull() || !ShowsBoard()) {
        InvalidateView();
        return;
    }
    m_preview = true;
    m_drag_only = false;
    m_settle.start();
    update();
}

void DisplayCanvas::FinishPreview() {
    m_settle.stop();
    if (m_preview)
        InvalidateView();
}

void DisplayCanvas::InvalidateView() {
    m_preview = false;
    m_drag_only = false;
    m_panes_invalid = true;
    update();
}

void DisplayCanvas::UpdateDragImage() {
    // A full paint already pending paints the drag image too.
    if (!m_panes_invalid)
        m_drag_only = true;
    update();
}

void DisplayCanvas::ApplyMapping() {
    if (!m_dlist)
        return;
    const QRect screen(mapToGlobal(QPoint(0, 0)), size());
    m_dlist->SetMapping(rect(), screen, m_left_pane_width, m_bottom_pane_height,
                        m_mapping.nm_per_pixel, ToInt(m_mapping.org_x), ToInt(m_mapping.org_y));
}

void DisplayCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyMapping();
    InvalidateView();
}

void DisplayCanvas::PaintBoard(QPainter& painter, const QRect& client) {
    m_dlist->DrawBoard(painter, client);
}

void DisplayCanvas::PaintAll(QPainter& painter, bool to_screen) {
    if (!ShowsBoard()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    PaintPanes(painter, true);
    painter.save();
    painter.setClipRect(DrawingRect());
    const auto start = std::chrono::steady_clock::now();
    PaintBoard(painter, rect());
    if (to_screen)
        m_last_board_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    painter.restore();
}

void DisplayCanvas::RenderBoardImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_board_image.size() != pixels)
        m_board_image = QImage(pixels, QImage::Format_RGB32);
    m_board_image.setDevicePixelRatio(ratio);
    QPainter painter(&m_board_image);
    PaintAll(painter, true);
    m_image_mapping = m_mapping;
}

void DisplayCanvas::PaintPreview(QPainter& painter) {
    // Where the kept image's drawing area lands under the new mapping: a board point at pixel
    // x goes to left + (x - left) * k + (old org x - new org x) / new scale, and likewise
    // upward from the drawing area's bottom edge.
    const QRect area = DrawingRect();
    const double s1 = m_mapping.nm_per_pixel;
    const double k = m_image_mapping.nm_per_pixel / s1;
    double dx = (m_image_mapping.org_x - m_mapping.org_x) / s1;
    double dy = (m_image_mapping.org_y - m_mapping.org_y) / s1;
    // A pan moves by whole pixels: keep the copy exact rather than resampled.
    if (k == 1.0) {
        dx = std::round(dx);
        dy = std::round(dy);
    }
    const double left = area.left();
    const double bottom = area.top() + area.height();
    const QRectF target(QPointF(left + dx, bottom - area.height() * k - dy),
                        QSizeF(area.width() * k, area.height() * k));
    const qreal ratio = m_board_image.devicePixelRatio();
    const QRectF source(area.left() * ratio, area.top() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QPoint(0, 0), m_board_image);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_dlist->GetLayerColor(LAY_BACKGND));
    painter.drawImage(target, m_board_image, source);
    painter.restore();
}

void DisplayCanvas::paintEvent(QPaintEvent* /*event*/) {
    if (m_preview && !m_board_image.isNull() && ShowsBoard()) {
        QPainter painter(this);
        PaintPreview(painter);
        return;
    }
    const bool drag_only = m_drag_only && !m_board_image.isNull() && ShowsBoard();
    m_drag_only = false;
    if (!drag_only) {
        RenderBoardImage();
        m_panes_invalid = false;
    }
    QPainter painter(this);
    if (!m_dlist || !ShowsBoard()) {
        painter.drawImage(QPoint(0, 0), m_board_image);
        return;
    }
    // The drag image is drawn by exclusive-or, which needs a raster image under it.
    QImage frame = m_board_image;
    {
        QPainter image_painter(&frame);
        image_painter.setClipRect(DrawingRect());
        m_dlist->DrawDragImage(image_painter);
    }
    painter.drawImage(QPoint(0, 0), frame);
}

QImage DisplayCanvas::GrabView() {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintAll(painter, false);
    return image;
}

void DisplayCanvas::RecordView(QPicture& picture) {
    QPainter painter(&picture);
    PaintAll(painter, false);
}
