#include "foundation/display/DrawSide.h"

#include "foundation/geometry/ArcSide.h"
#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QLineF>
#include <QPainter>

namespace {

/// Degrees of the direction from c to p once each axis is divided by its semi-axis.
double angle_about(PointD c, PointD p, double a, double b) {
    return std::atan2((p.y - c.y) / b, (p.x - c.x) / a) * 180.0 / std::numbers::pi;
}

/// The arc of the axis-aligned ellipse about c with semi-axes a and b from `from` to `to`,
/// the short way round. The painter's angles turn the other way from the mathematical ones.
void draw_short_arc(QPainter& painter, PointD c, double a, double b, PointD from, PointD to) {
    if (a <= 0.0 || b <= 0.0)
        return;
    const double start = angle_about(c, from, a, b);
    double sweep = angle_about(c, to, a, b) - start;
    while (sweep > 180.0)
        sweep -= 360.0;
    while (sweep <= -180.0)
        sweep += 360.0;
    const QRectF box(c.x - a, c.y - b, 2.0 * a, 2.0 * b);
    painter.drawArc(box, int(std::lround(-start * 16.0)), int(std::lround(-sweep * 16.0)));
}

} // namespace

void draw_side_arc(QPainter& painter, int kind, int x1, int y1, int x2, int y2) {
    if (kind == SIDE_STRAIGHT || x1 == x2 || y1 == y2) {
        painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    if (kind != SIDE_ARC_CW && kind != SIDE_ARC_CCW)
        return;
    // The quarter's centre is the corner of the two points' box that gives the turning
    // sense, as for every arc side of an outline.
    const SideStyle style = kind == SIDE_ARC_CW ? SideStyle::ARC_CW : SideStyle::ARC_CCW;
    const Point centre = *arc_side_centre(x1, y1, x2, y2, style);
    const PointD c{double(centre.x), double(centre.y)};
    draw_short_arc(painter, c, std::abs(double(x2) - x1), std::abs(double(y2) - y1),
                   {double(x1), double(y1)}, {double(x2), double(y2)});
}

namespace {

struct CurveShape {
    PointD arc_start, arc_end, line_start, line_end, centre;
    double radius = 0.0;
};

/// The curve from the origin to v, v pointing between 45 and 135 degrees: a 45-degree arc
/// tangent to a straight run.
std::optional<CurveShape> curve_in_frame(PointD v) {
    const double k = std::sin(std::numbers::pi / 4) / (1.0 - std::sin(std::numbers::pi / 4));
    const double vx = v.x, vy = v.y;
    auto t = [](double d) { return std::trunc(d); };
    CurveShape c;
    if (vx > 0 && std::abs(vy / vx) > k) {
        c.arc_start = {0, 0};
        c.arc_end = {t(vx), t(k * vx)};
        c.centre = {t(-k * vx), t(k * vx)};
        c.radius = t(vx - t(-k * vx));
        c.line_start = c.arc_end;
        c.line_end = {t(vx), t(vy)};
    } else if (vx < 0 && std::abs(vy / vx) > k) {
        const double s = t(k * vx + vy);
        c.line_start = {0, 0};
        c.line_end = {0, s};
        c.arc_start = {0, s};
        c.arc_end = {t(vx), t(vy)};
        c.centre = {t(vx - vy + s), s};
        c.radius = -t(vx - vy + s);
    } else if (vx > 0) {
        const double d = (vy - vx) / (1.0 - k);
        c.line_start = {0, 0};
        c.line_end = {t(d + vx), t(vy + k * d)};
        c.arc_start = c.line_end;
        c.arc_end = {t(vx), t(vy)};
        c.centre = {t(d + vx + k * d), t(vy)};
        c.radius = t(-(1.0 + k) * d);
    } else if (vx < 0) {
        const double e = (vy + vx) / (1.0 - k);
        c.arc_start = {0, 0};
        c.arc_end = {t(e), t(-k * e)};
        c.centre = {t(e) - t(-k * e), 0};
        c.radius = -(t(e) - t(-k * e));
        c.line_start = c.arc_end;
        c.line_end = {t(vx), t(vy)};
    } else {
        return std::nullopt;
    }
    return c;
}

} // namespace

void draw_side_curve(QPainter& painter, int kind, int x1, int y1, int x2, int y2) {
    if (kind == SIDE_STRAIGHT) {
        painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    if (kind != SIDE_CURVE_CW && kind != SIDE_CURVE_CCW)
        return;
    if (x1 == x2 || y1 == y2 || std::abs(double(x2) - x1) == std::abs(double(y2) - y1)) {
        draw_side_arc(painter, kind == SIDE_CURVE_CW ? SIDE_ARC_CW : SIDE_ARC_CCW, x1, y1, x2, y2);
        return;
    }
    const bool forward = kind == SIDE_CURVE_CCW;
    const PointD s{double(forward ? x1 : x2), double(forward ? y1 : y2)};
    const PointD e{double(forward ? x2 : x1), double(forward ? y2 : y1)};
    const PointD d{e.x - s.x, e.y - s.y};
    double a = std::atan2(d.y, d.x) - std::numbers::pi / 2;
    if (a < 0)
        a += 2 * std::numbers::pi;
    const int octant = std::clamp(int(a / (std::numbers::pi / 4)), 0, 7);
    const auto shape = curve_in_frame(*rotate_by_octant(octant, d));
    if (!shape) {
        painter.drawLine(QPointF(s.x, s.y), QPointF(e.x, e.y));
        return;
    }
    auto back = [&](PointD p) {
        const PointD r = *rotate_by_octant(-octant, p);
        return PointD{r.x + s.x, r.y + s.y};
    };
    const double r = shape->radius;
    draw_short_arc(painter, back(shape->centre), r, r, back(shape->arc_start),
                   back(shape->arc_end));
    const PointD ls = back(shape->line_start), le = back(shape->line_end);
    painter.drawLine(QPointF(ls.x, ls.y), QPointF(le.x, le.y));
}
