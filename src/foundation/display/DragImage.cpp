// Painting of the drag image: the drag lines and ratlines, the dragged segments or side of
// the drag mode, the via ring and the cross-hair, drawn by exclusive-or over the board.

#include "foundation/display/DisplayList.h"

#include "foundation/display/DrawSide.h"
#include "foundation/display/ElementShapes.h"
#include "foundation/geometry/Geometry.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

/// The cross-hair's dotted grey.
constexpr QRgb CROSSHAIR_GREY = 0x808080;

} // namespace

// Tests the same four parts that DrawDragImage paints, so a part added there needs its test here
// too. A true answer does not promise visible marks: with line_drag set and a mode that
// PaintDragModeImage does not handle, nothing is drawn.
bool CDisplayList::HasDragImage() const {
    return !m_drag.lines.empty() || !m_drag.ratlines.empty() || m_drag.line_drag ||
           m_drag.crosshair_mode != CROSSHAIR_OFF;
}

void CDisplayList::DrawDragImage(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(GetWorldTransform());
    painter.setBrush(Qt::NoBrush);
    // Qt supports the raster-operation modes on its raster engine only; on another engine the
    // image is painted plainly over what is there.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor drag_color = GetLayerColor(m_drag.drag_layer);
    const QPoint l = m_drag.last;
    painter.setPen(QPen(drag_color, 0));
    // Both ends are offsets from the last drag point, so the whole outline follows it: with last
    // at (100, 50), a line from (0, 0) to (10, 0) is drawn from (100, 50) to (110, 50). A ratline
    // below moves at one end only, its fixed end being absolute.
    for (const LineRel& line : m_drag.lines)
        painter.drawLine(l + QPoint(line.x1, line.y1), l + QPoint(line.x2, line.y2));
    painter.setPen(world_pen(drag_color, m_drag.ratline_width, m_map.world_per_pixel));
    for (const Ratline& r : m_drag.ratlines)
        painter.drawLine(r.fixed, l + r.offset);
    if (m_drag.line_drag)
        PaintDragModeImage(painter);
    PaintCrosshair(painter);
    painter.restore();
}

void CDisplayList::PaintDragSegment(QPainter& painter, const Segment& seg, QPoint from, QPoint to,
                                    int inflection) const {
    painter.setPen(world_pen(GetLayerColor(seg.layer), seg.width, m_map.world_per_pixel));
    switch (seg.style) {
    case DSS_STRAIGHT: {
        const Point b = bend_point_45(from.x(), from.y(), to.x(), to.y(), BendMode(inflection));
        const QPoint bend(b.x, b.y);
        // A bend at the start would give a first leg of no length, so one line is enough.
        // Otherwise both legs go out as one polyline: as two strokes they would overlap at the
        // bend, and exclusive-or would cancel the overlap.
        if (bend != from) {
            painter.drawPolyline(QPolygon({from, bend, to}));
        } else {
            painter.drawLine(from, to);
        }
        break;
    }
    case DSS_ARC_CW:
        draw_side_arc(painter, SIDE_ARC_CW, from.x(), from.y(), to.x(), to.y());
        break;
    case DSS_ARC_CCW:
        draw_side_arc(painter, SIDE_ARC_CCW, from.x(), from.y(), to.x(), to.y());
        break;
    case DSS_CURVE_CW:
        draw_side_curve(painter, SIDE_CURVE_CW, from.x(), from.y(), to.x(), to.y());
        break;
    case DSS_CURVE_CCW:
        draw_side_curve(painter, SIDE_CURVE_CCW, from.x(), from.y(), to.x(), to.y());
        break;
    default:
        break;
    }
}

void CDisplayList::PaintDragModeImage(QPainter& painter) const {
    const DragState& d = m_drag;
    const QPoint l = d.last;
    const double wpp = m_map.world_per_pixel;
    switch (d.mode) {
    case DRAG_VERTEX:
    case DRAG_NEW_SEGMENT:
        // Both legs meet at the last drag point and take the same inflection; a new segment has
        // only the leg from p1.
        PaintDragSegment(painter, d.seg[1], d.p1, l, d.image_inflection);
        if (d.mode == DRAG_VERTEX)
            PaintDragSegment(painter, d.seg[2], l, d.p2, d.image_inflection);
        if (d.via_shown) {
            // The pen is as wide as the ring and runs along its middle. With via_w 50 and
            // via_holew 30, ring is 10 and h is 20, so the stroke covers radii 15 to 25 and leaves
            // the hole open.
            const int ring = (d.via_w - d.via_holew) / 2;
            const int h = (d.via_w - ring) / 2;
            painter.setPen(world_pen(GetLayerColor(d.seg[1].layer), ring, wpp));
            painter.drawEllipse(
                QRectF(QPointF(d.p1.x() - h, d.p1.y() - h), QPointF(d.p1.x() + h, d.p1.y() + h)));
        }
        break;
    case DRAG_LINE:
        painter.setPen(world_pen(GetLayerColor(d.seg[1].layer), d.seg[1].width, wpp));
        painter.drawLine(l, d.p1);
        break;
    case DRAG_ARC_CW:
    case DRAG_ARC_CCW:
        painter.setPen(world_pen(GetLayerColor(d.seg[1].layer), d.seg[1].width, wpp));
        draw_side_arc(painter, d.mode == DRAG_ARC_CW ? SIDE_ARC_CW : SIDE_ARC_CCW, d.p1.x(),
                      d.p1.y(), l.x(), l.y());
        break;
    // This mode never reads the last drag point: p1 and p2 must already hold the moved positions.
    // The third segment is drawn only when its style is straight.
    case DRAG_SEGMENT_MOVE: {
        auto segment = [&](const Segment& s, QPoint a, QPoint b) {
            painter.setPen(world_pen(GetLayerColor(s.layer), s.width, wpp));
            painter.drawLine(a, b);
        };
        segment(d.seg[0], d.p0, d.p1);
        segment(d.seg[1], d.p1, d.p2);
        if (d.seg[2].style == DSS_STRAIGHT)
            segment(d.seg[2], d.p2, d.p3);
        break;
    }
    default:
        break;
    }
}

void CDisplayList::PaintCrosshair(QPainter& painter) const {
    if (m_drag.crosshair_mode == CROSSHAIR_OFF)
        return;
    // Widened to 64 bits so that the sums and differences for the diagonals cannot overflow.
    const std::int64_t xmin = m_map.org_x, ymin = m_map.org_y;
    const std::int64_t xmax = m_map.max_x, ymax = m_map.max_y;
    const std::int64_t x = m_drag.crosshair.x(), y = m_drag.crosshair.y();
    auto line = [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        painter.drawLine(QPointF(double(x1), double(y1)), QPointF(double(x2), double(y2)));
    };
    QPen pen(QColor(CROSSHAIR_GREY), 0, Qt::DotLine);
    painter.setPen(pen);
    // Keeps the gaps between the dots unpainted.
    painter.setBackgroundMode(Qt::TransparentMode);
    line(xmin, y, xmax, y);
    line(x, ymax, x, ymin);
    if (m_drag.crosshair_mode != CROSSHAIR_STAR)
        return;
    // The -45-degree diagonal from its upper-left end to its lower-right end.
    const auto ul_x = x - xmin > ymax - y ? x - (ymax - y) : xmin;
    // The diagonal stops at the nearer of two edges. In a window 0..100 by 0..60 with the
    // cross-hair at (70, 20), the top is 40 away and the left edge 70, so this end is (30, 60);
    // the other is (90, 0).
    const auto ul_y = x - xmin > ymax - y ? ymax : y + (x - xmin);
    const auto lr_x = xmax - x > y - ymin ? x + (y - ymin) : xmax;
    const auto lr_y = xmax - x > y - ymin ? ymin : y - (xmax - x);
    line(ul_x, ul_y, lr_x, lr_y);
    // The +45-degree diagonal from its lower-left end to its upper-right end.
    const auto ll_x = x - xmin > y - ymin ? x - (y - ymin) : xmin;
    const auto ll_y = x - xmin > y - ymin ? ymin : y - (x - xmin);
    // With the same numbers the right edge is nearer, 30 against 40, so this end is (100, 50) and
    // the lower-left one (50, 0).
    const auto ur_x = xmax - x > ymax - y ? x + (ymax - y) : xmax;
    const auto ur_y = xmax - x > ymax - y ? ymax : y + (xmax - x);
    line(ll_x, ll_y, ur_x, ur_y);
}
