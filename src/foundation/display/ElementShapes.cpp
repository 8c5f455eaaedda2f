/*
 * Paints display elements shape by shape and works out the boxes by which they are culled.
 * paint_element picks a branch by gtype and takes pens and brushes from the ShapeTools in
 * ShapePaint; they stay set on the painter, so a branch must set what it needs. element_in_view
 * tests lines by geometry and other kinds by element_paint_box, which element_ink_box widens for
 * pens, holes and the centroid's arrow. A shape added to paint_element also needs a case in
 * element_paint_box, or it counts as out of view.
 */
#include "foundation/display/ElementShapes.h"

#include "foundation/display/DrawSide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

QPen pixel_pen(const QColor& color) {
    return QPen(color, 0); // width 0: one pixel at any zoom
}

// A null fill sets NoBrush rather than leaving the brush alone: the painter keeps the last shape's
// brush, and a hollow shape would be filled with it.
void set_tools(QPainter& painter, ShapeTools& tools, const QColor& pen, const QColor* fill) {
    painter.setPen(tools.PixelPen(pen));
    if (fill)
        painter.setBrush(tools.Solid(*fill));
    else
        painter.setBrush(Qt::NoBrush);
}

/// A circle of the given diameter; integer halves, as the window system's boxes are.
void circle(QPainter& painter, int x, int y, int diameter) {
    const int h = diameter / 2;
    painter.drawEllipse(QRectF(QPointF(x - h, y - h), QPointF(x + h, y + h)));
}

QRectF corners(const dl_element& el) {
    return QRectF(QPointF(el.x, el.y), QPointF(el.x2, el.y2)).normalized();
}

/// A drilled hole drawn over a pad: a filled circle of the hole width, when there is one.
void hole(QPainter& painter, ShapeTools& tools, int x, int y, int holew, const QColor& fill) {
    if (holew == 0)
        return;
    set_tools(painter, tools, fill, &fill);
    circle(painter, x, y, holew);
}

// The corners lie on the circle of diameter w, from 22.5 degrees in steps of 45, truncated toward
// zero. With w = 100 at (0, 0) the first is (46, 19), from 46.19 and 19.13.
QPolygonF octagon(const dl_element& el) {
    QPolygonF points;
    for (int k = 0; k < 8; ++k) {
        const double a = std::numbers::pi / 8 + k * std::numbers::pi / 4;
        points << QPointF(std::trunc(el.x + 0.5 * el.w * std::cos(a)),
                          std::trunc(el.y + 0.5 * el.w * std::sin(a)));
    }
    return points;
}

// Draws the ring as one circle with a pen as wide as the ring. For w = 100 and holew = 60, p is 20
// and the circle is 80 across, so the pen covers radii 30 to 50, while the brush fills the hole
// with the background in the same call.
void annulus(QPainter& painter, const dl_element& el, ShapePaint& paint) {
    const int one_pixel = int(paint.world_per_pixel);
    int holew = el.holew;
    int p = (el.w - holew) / 2;
    // A ring thinner than a pixel is widened inward, leaving the rim in place: w = 100, holew = 96
    // and one_pixel = 10 turn p = 2 into holew = 80 and p = 10.
    if (p < one_pixel) {
        holew = std::max(0, el.w - 2 * one_pixel);
        p = (el.w - holew) / 2;
    }
    if (el.w > el.holew) {
        painter.setPen(world_pen(paint.color, p, paint.world_per_pixel));
        painter.setBrush(paint.tools.Solid(paint.background));
        circle(painter, el.x, el.y, el.w - p);
    } else {
        set_tools(painter, paint.tools, paint.background, &paint.background);
        circle(painter, el.x, el.y, holew);
    }
}

void centroid(QPainter& painter, const dl_element& el) {
    const int q = el.w / 4;
    const int h = el.w / 2;
    const int x = el.x, y = el.y, x2 = el.x2, y2 = el.y2;
    circle(painter, x, y, 2 * q);
    painter.drawLine(QPoint(x - h, y - h), QPoint(x + h, y + h));
    painter.drawLine(QPoint(x + h, y - h), QPoint(x - h, y + h));
    painter.drawLine(QPoint(x, y), QPoint(x2, y2));
    // The arrowhead is drawn just for a horizontal or vertical shaft. Its base lies a quarter of
    // the shaft back from the tip, and the signed difference keeps it on the centre's side: from x
    // = 0, x2 = 100 gives 75 and x2 = -100 gives -75.
    if (y == y2) {
        const int bx = x2 - (x2 - x) / 4;
        painter.drawPolyline(
            QPolygon({QPoint(x2, y2), QPoint(bx, y2 + q), QPoint(bx, y2 - q), QPoint(x2, y2)}));
    }
    if (x == x2) {
        const int by = y2 - (y2 - y) / 4;
        painter.drawPolyline(
            QPolygon({QPoint(x2, y2), QPoint(x2 + q, by), QPoint(x2 - q, by), QPoint(x2, y2)}));
    }
}

void x_mark(QPainter& painter, const dl_element& el) {
    const int h = el.w / 2;
    painter.drawLine(QPoint(el.x - h, el.y - h), QPoint(el.x + h, el.y + h));
    painter.drawLine(QPoint(el.x + h, el.y - h), QPoint(el.x - h, el.y + h));
}

} // namespace

// Searches the slots filled so far, then replaces in turn: m_used keeps counting, so the fifth
// colour lands in slot 4 % 4 = 0. The returned reference shows another colour once its slot is
// reused, so it must be used before further colours are asked for.
ShapeTools::Tools& ShapeTools::Find(const QColor& color) {
    const std::size_t known = std::min(m_used, m_tools.size());
    for (std::size_t i = 0; i < known; ++i)
        if (m_tools[i].color == color)
            return m_tools[i];
    Tools& tools = m_tools[m_used++ % m_tools.size()];
    tools = {color, pixel_pen(color), QBrush(color)};
    return tools;
}

// A scale of zero or less is caught before the division. At 10 units per pixel a width of 10 still
// gets the one-pixel pen and 11 does not; the sign of w does not count.
bool world_pen_is_pixel(double w, double world_per_pixel) {
    return world_per_pixel <= 0.0 || std::abs(w) / world_per_pixel <= 1.0;
}

QPen world_pen(const QColor& color, double w, double world_per_pixel) {
    if (world_pen_is_pixel(w, world_per_pixel))
        return pixel_pen(color);
    return QPen(QBrush(color), std::abs(w), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paint_element(QPainter& painter, const dl_element& el, ShapePaint& paint) {
    const QColor& c = paint.color;
    const QColor black(Qt::black);
    switch (el.gtype) {
    case DL_LINE:
        painter.setPen(world_pen(c, el.w, paint.world_per_pixel));
        painter.drawLine(QPoint(el.x, el.y), QPoint(el.x2, el.y2));
        break;
    case DL_CIRC:
        set_tools(painter, paint.tools, c, &c);
        circle(painter, el.x, el.y, el.w);
        break;
    case DL_DONUT:
        annulus(painter, el, paint);
        break;
    case DL_SQUARE: {
        set_tools(painter, paint.tools, c, &c);
        const int h = el.w / 2;
        painter.drawRect(QRectF(QPointF(el.x - h, el.y - h), QPointF(el.x + h, el.y + h)));
        hole(painter, paint.tools, el.x, el.y, el.holew, paint.background);
        break;
    }
    case DL_RECT:
    case DL_RRECT:
    case DL_OVAL:
    case DL_HOLLOW_RRECT:
    case DL_HOLLOW_OVAL: {
        const bool filled = el.gtype == DL_RECT || el.gtype == DL_RRECT || el.gtype == DL_OVAL;
        set_tools(painter, paint.tools, c, filled ? &c : nullptr);
        const QRectF r = corners(el);
        if (el.gtype == DL_RECT) {
            painter.drawRect(r);
        } else {
            // An oval is a rounded rectangle whose radius is half its shorter side: 100 by 40
            // gives 20, so the short ends become half circles. The differences are taken in 64
            // bits, as two int coordinates can lie further apart than int holds.
            const double radius = (el.gtype == DL_RRECT || el.gtype == DL_HOLLOW_RRECT)
                                      ? el.radius
                                      : std::min(std::abs(std::int64_t(el.x2) - el.x),
                                                 std::abs(std::int64_t(el.y2) - el.y)) /
                                            2.0;
            painter.drawRoundedRect(r, radius, radius);
        }
        hole(painter, paint.tools, el.xc, el.yc, el.holew, black);
        break;
    }
    case DL_OCTAGON:
    case DL_HOLLOW_OCTAGON:
        set_tools(painter, paint.tools, c, el.gtype == DL_OCTAGON ? &c : nullptr);
        painter.drawPolygon(octagon(el));
        hole(painter, paint.tools, el.x, el.y, el.holew, paint.background);
        break;
    case DL_HOLE:
        if (el.w > int(2 * paint.world_per_pixel)) {
            set_tools(painter, paint.tools, c, &c);
            circle(painter, el.x, el.y, el.w);
        }
        break;
    case DL_HOLLOW_CIRC:
        set_tools(painter, paint.tools, c, nullptr);
        circle(painter, el.x, el.y, el.w);
        break;
    case DL_HOLLOW_RECT:
        set_tools(painter, paint.tools, c, nullptr);
        painter.drawRect(corners(el));
        break;
    case DL_RECT_X:
        set_tools(painter, paint.tools, c, nullptr);
        painter.drawPolyline(
            QPolygon({QPoint(el.x, el.y), QPoint(el.x2, el.y), QPoint(el.x2, el.y2),
                      QPoint(el.x, el.y2), QPoint(el.x, el.y)}));
        painter.drawLine(QPoint(el.x, el.y), QPoint(el.x2, el.y2));
        painter.drawLine(QPoint(el.x2, el.y), QPoint(el.x, el.y2));
        break;
    case DL_ARC_CW:
    case DL_ARC_CCW:
        painter.setPen(world_pen(c, el.w, paint.world_per_pixel));
        draw_side_arc(painter, el.gtype, el.x, el.y, el.x2, el.y2);
        break;
    case DL_CURVE_CW:
    case DL_CURVE_CCW:
        painter.setPen(world_pen(c, el.w, paint.world_per_pixel));
        draw_side_curve(painter, el.gtype, el.x, el.y, el.x2, el.y2);
        break;
    case DL_CENTROID:
        set_tools(painter, paint.tools, c, nullptr);
        centroid(painter, el);
        break;
    case DL_X:
        set_tools(painter, paint.tools, c, nullptr);
        x_mark(painter, el);
        break;
    default:
        break;
    }
}

namespace {

bool boxes_overlap(std::int64_t l, std::int64_t b, std::int64_t r, std::int64_t t,
                   const WorldArea& a) {
    return l < a.right && r > a.left && b < a.top && t > a.bottom;
}

/// Whether a line may cross the area grown by half its width (w).
bool line_in_view(const dl_element& el, const WorldArea& area) {
    const std::int64_t h = el.w / 2;
    const std::int64_t ax1 = area.left - h, ax2 = area.right + h;
    const std::int64_t ay1 = area.bottom - h, ay2 = area.top + h;
    const std::int64_t x1 = el.x, y1 = el.y, x2 = el.x2, y2 = el.y2;
    // Vertical and horizontal lines are settled first: below, dx = 0 would break the slope, and a
    // slope of 0 would itself become a divisor.
    if (x1 == x2)
        return x1 >= ax1 && x1 <= ax2 && std::min(y1, y2) <= ay2 && std::max(y1, y2) >= ay1;
    if (y1 == y2)
        return y1 >= ay1 && y1 <= ay2 && std::min(x1, x2) <= ax2 && std::max(x1, x2) >= ax1;
    // Both ends beyond the same side means no crossing. After this the endless line through the
    // ends can stand in for the segment, because the part of it before it enters the area lies
    // wholly beyond the side it enters by.
    if ((x1 < ax1 && x2 < ax1) || (x1 > ax2 && x2 > ax2) || (y1 < ay1 && y2 < ay1) ||
        (y1 > ay2 && y2 > ay2))
        return false;
    const double dx = double(x2 - x1), dy = double(y2 - y1);
    const double m = dy / dx;
    const double b = y1 - std::trunc(x1 * m);
    auto within = [](double v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; };
    // A line steeper than the area's diagonal must cross the bottom or top edge if it crosses at
    // all, a flatter one the left or right edge. In an area of 0 to 200 by 0 to 100, a line of
    // width 0 from (-20, 30) to (80, 130) has m = 1 and b = 50. It is the steeper, and it meets
    // the top at x = 50, so it is in view.
    if (std::abs(double(ax2 - ax1) * dy) > std::abs(double(ay2 - ay1) * dx)) {
        return within(std::trunc((ay1 - b) / m), ax1, ax2) ||
               within(std::trunc((ay2 - b) / m), ax1, ax2);
    }
    return within(std::trunc(ax1 * m) + b, ay1, ay2) || within(std::trunc(ax2 * m) + b, ay1, ay2);
}

} // namespace

bool element_in_view(const dl_element& el, const WorldArea& area) {
    if (el.gtype == DL_LINE)
        return line_in_view(el, area);
    // Every other kind is in view when its box overlaps the area.
    const std::optional<ElementBox> box = element_paint_box(el);
    return box && boxes_overlap(box->left, box->bottom, box->right, box->top, area);
}

std::optional<ElementBox> element_ink_box(const dl_element& el) {
    std::optional<ElementBox> box = element_paint_box(el);
    if (!box)
        return box;
    // Half the width covers the pen of a line, arc or curve; for a pad it is over the top.
    const std::int64_t pen = std::abs(std::int64_t{el.w}) / 2;
    // Stretches the box to hold the square of half-side h around a point. The coordinates come by
    // value, so the box's own edges can be passed while it changes.
    const auto take = [&](std::int64_t x, std::int64_t y, std::int64_t h) {
        box->left = std::min(box->left, x - h);
        box->bottom = std::min(box->bottom, y - h);
        box->right = std::max(box->right, x + h);
        box->top = std::max(box->top, y + h);
    };
    take(box->left, box->bottom, pen);
    take(box->right, box->top, pen);
    // The shaft runs to (x2, y2), which may lie outside the paint box; half of w around the tip
    // also covers the arrowhead, which spreads by w / 4.
    if (el.gtype == DL_CENTROID)
        take(el.x2, el.y2, pen);
    // A hole may be wider than its pad: the rectangles' holes lie at (xc, yc), the others'
    // at (x, y).
    const bool rect_kind = el.gtype == DL_RECT || el.gtype == DL_RRECT || el.gtype == DL_OVAL ||
                           el.gtype == DL_HOLLOW_RRECT || el.gtype == DL_HOLLOW_OVAL;
    const bool holed = rect_kind || el.gtype == DL_SQUARE || el.gtype == DL_OCTAGON ||
                       el.gtype == DL_HOLLOW_OCTAGON || el.gtype == DL_DONUT;
    if (holed)
        take(rect_kind ? el.xc : el.x, rect_kind ? el.yc : el.y,
             std::abs(std::int64_t{el.holew}) / 2);
    return box;
}

std::optional<ElementBox> element_paint_box(const dl_element& el) {
    switch (el.gtype) {
    case DL_LINE: {
        // A line shows within half its width of its ends' box (line_in_view).
        const std::int64_t h = std::abs(std::int64_t{el.w}) / 2;
        return ElementBox{std::min(el.x, el.x2) - h, std::min(el.y, el.y2) - h,
                          std::max(el.x, el.x2) + h, std::max(el.y, el.y2) + h};
    }
    case DL_CIRC:
    case DL_DONUT:
    case DL_SQUARE:
    case DL_OCTAGON:
    case DL_HOLE:
    case DL_HOLLOW_CIRC:
    case DL_HOLLOW_OCTAGON:
    case DL_CENTROID:
    case DL_X: {
        // Halved as circle halves w, then made positive so that left never exceeds right; 64 bits
        // keep x - h and x + h from overflowing near the limits of int.
        const std::int64_t h = std::abs(std::int64_t{el.w / 2});
        return ElementBox{el.x - h, el.y - h, el.x + h, el.y + h};
    }
    case DL_RECT:
    case DL_RRECT:
    case DL_OVAL:
    case DL_HOLLOW_RECT:
    case DL_HOLLOW_RRECT:
    case DL_HOLLOW_OVAL:
    case DL_RECT_X:
    case DL_ARC_CW:
    case DL_ARC_CCW:
    case DL_CURVE_CW:
    case DL_CURVE_CCW:
        return ElementBox{std::min(el.x, el.x2), std::min(el.y, el.y2), std::max(el.x, el.x2),
                          std::max(el.y, el.y2)};
    default:
        return std::nullopt;
    }
}
