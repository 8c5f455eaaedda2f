// The drawing surface: mapping, the kept board image and painting.

#include "ui/DisplayCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Copies `source` into `target`, keeping target's pixels where they fit: a frame is as
/// large as the window, and a fresh one each paint would cost more than the copy.
void CopyImage(const QImage& source, QImage& target) {
    if (target.size() != source.size() || target.format() != source.format())
        target = QImage(source.size(), source.format());
    target.setDevicePixelRatio(source.devicePixelRatio());
    std::memcpy(target.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
}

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
    const bool starts = !m_preview && m_board_key && m_dlist && ShowsBoard();
    if (starts)
        TakeFrame();
    m_mapping = mapping;
    ApplyMapping();
    if (!(m_preview || starts)) {
        InvalidateView();
        return;
    }
    m_preview = true;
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
    m_board_key.reset();
    m_panes_invalid = true;
    update();
}

void DisplayCanvas::InvalidateHighlight() {
    // A moved image cannot take the new highlight: the board is shown at its new mapping.
    m_preview = false;
    m_settle.stop();
    update();
}

void DisplayCanvas::InvalidatePanes() {
    m_panes_invalid = true;
    update();
}

void DisplayCanvas::UpdateDragImage() {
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
    // A new size paints the board afresh, for the kept image's key holds the size; a hidden
    // widget is also sent its unchanged size whenever it is grabbed, which changes nothing.
    ApplyMapping();
    update();
}

DisplayCanvas::BoardKey DisplayCanvas::CurrentBoardKey(const BoardDimming& dimming) const {
    BoardKey key;
    key.shows_board = m_dlist && ShowsBoard();
    key.pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (!key.shows_board)
        return key;
    key.dlist = m_dlist;
    key.revision = m_dlist->BoardRevision();
    key.mapping = m_mapping;
    if (dimming.bright && dimming.highlight_box_checked)
        key.dimming = dimming.key;
    return key;
}

void DisplayCanvas::PaintAll(QPainter& painter) {
    if (!m_dlist || !ShowsBoard()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    PaintPanes(painter, true);
    painter.save();
    painter.setClipRect(DrawingRect());
    const BoardDimming dimming = Dimming();
    m_dlist->DrawBoard(painter, rect(), dimming.bright, dimming.highlight_box_checked);
    painter.restore();
}

void DisplayCanvas::RenderBoardImage(const BoardDimming& dimming) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_board_image.size() != pixels)
        m_board_image = QImage(pixels, QImage::Format_RGB32);
    m_board_image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&m_board_image);
        if (!m_dlist || !ShowsBoard()) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        PaintPanes(painter, true);
    }
    const auto start = std::chrono::steady_clock::now();
    m_dlist->DrawBoardUnderHighlight(m_board_image, rect(), DrawingRect(), dimming.bright,
                                     dimming.highlight_box_checked);
    m_last_board_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++m_board_paints;
}

void DisplayCanvas::RenderPanes() {
    if (!m_dlist || !ShowsBoard())
        return;
    QPainter painter(&m_board_image);
    painter.setClipRegion(QRegion(rect()).subtracted(DrawingRect()));
    PaintPanes(painter, true);
}

void DisplayCanvas::UpdateBoardImage(const BoardDimming& dimming) {
    const BoardKey key = CurrentBoardKey(dimming);
    if (m_board_key != key) {
        RenderBoardImage(dimming);
        m_board_key = key;
    } else if (m_panes_invalid) {
        RenderPanes();
    }
    m_panes_invalid = false;
}

void DisplayCanvas::PaintOverBoard(QPainter& painter, const BoardDimming& dimming) {
    painter.save();
    painter.setClipRect(DrawingRect());
    m_dlist->DrawHighlight(painter, dimming.bright, dimming.highlight_box_checked);
    m_dlist->DrawDragImage(painter);
    painter.restore();
}

void DisplayCanvas::TakeFrame() {
    CopyImage(m_board_image, m_frame);
    m_frame_mapping = m_board_key->mapping;
    // The display list still maps as the image was painted, unless a paint is pending.
    if (m_frame_mapping != m_mapping)
        return;
    QPainter painter(&m_frame);
    PaintOverBoard(painter, Dimming());
}

void DisplayCanvas::PaintFrame(QPainter& painter) {
    const bool board = m_dlist && ShowsBoard();
    const BoardDimming dimming = board ? Dimming() : BoardDimming{};
    UpdateBoardImage(dimming);
    if (board && m_dlist->HasDragImage()) {
        // The drag image is drawn by exclusive-or, which needs a raster image of a known
        // format under it: the frame is put together in a copy of the board image.
        CopyImage(m_board_image, m_frame);
        m_frame_mapping = m_mapping;
        {
            QPainter frame_painter(&m_frame);
            PaintOverBoard(frame_painter, dimming);
        }
        painter.drawImage(QPoint(0, 0), m_frame);
        return;
    }
    // Without a drag the highlight is drawn straight over the board: no copy of the window.
    painter.drawImage(QPoint(0, 0), m_board_image);
    if (board)
        PaintOverBoard(painter, dimming);
}

void DisplayCanvas::PaintPreview(QPainter& painter) {
    // Where the frame's drawing area lands under the new mapping: a board point at pixel
    // x goes to left + (x - left) * k + (old org x - new org x) / new scale, and likewise
    // upward from the drawing area's bottom edge.
    const QRect area = DrawingRect();
    const double s1 = m_mapping.nm_per_pixel;
    const double k = m_frame_mapping.nm_per_pixel / s1;
    double dx = (m_frame_mapping.org_x - m_mapping.org_x) / s1;
    double dy = (m_frame_mapping.org_y - m_mapping.org_y) / s1;
    // A pan moves by whole pixels: keep the copy exact rather than resampled.
    if (k == 1.0) {
        dx = std::round(dx);
        dy = std::round(dy);
    }
    const double left = area.left();
    const double bottom = area.top() + area.height();
    const QRectF target(QPointF(left + dx, bottom - area.height() * k - dy),
                        QSizeF(area.width() * k, area.height() * k));
    const qreal ratio = m_frame.devicePixelRatio();
    const QRectF source(area.left() * ratio, area.top() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QPoint(0, 0), m_frame);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_dlist->GetLayerColor(LAY_BACKGND));
    painter.drawImage(target, m_frame, source);
    painter.restore();
}

void DisplayCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_preview && !m_frame.isNull() && m_dlist && ShowsBoard()) {
        PaintPreview(painter);
        return;
    }
    PaintFrame(painter);
}

QImage DisplayCanvas::GrabView() {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintAll(painter);
    return image;
}

void DisplayCanvas::RecordView(QPicture& picture) {
    QPainter painter(&picture);
    PaintAll(painter);
}
