// Clearances clipped to the copper areas of other nets: which areas a clearance reaches, the
// clearance as a polygon, and its intersection with each area reached, drawn as regions.

#include "outputs/gerber/ClippedClearance.h"

#include "outputs/gerber/AreaClearances.h"
#include "outputs/gerber/GerberPrimitives.h"

#include "foundation/geometry/Clearance.h"
#include "foundation/outlines/GpcClip.h"
#include "foundation/outlines/PolyLine.h"
#include "model/nets/NetTypes.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

/// The aperture that traces each clipped region: its half width makes up for the polygon
/// lying inside the full reach.
constexpr Length HAIRLINE = 25400;

/// Half the hairline: how far inside the reach a segment's polygon lies.
constexpr double HAIRLINE_HALF = 12700.0;

/// The short segment that stands for a point in the side clearance test, nm.
constexpr Length POINT_SEGMENT = 10;

constexpr int CIRCLE_POINTS = 32;
constexpr int HALF_CIRCLE_POINTS = 9;

bool is_point_kind(ClearanceKind kind) {
    return kind != ClearanceKind::SEGMENT && kind != ClearanceKind::NONE;
}

/// How far from its centre a point shape reaches: its radius, or half its diagonal for the
/// boxes, plus the clearance. Squares are taken in doubles: a size squared leaves 32 bits.
std::int64_t point_reach(const ClearanceShape& s) {
    const double size = s.size;
    const double length = s.length;
    double half = 0.0;
    switch (s.kind) {
    case ClearanceKind::ROUND:
    case ClearanceKind::OCTAGON:
        return std::int64_t{s.clearance} + s.size / 2;
    case ClearanceKind::SQUARE:
        half = std::sqrt(2.0 * size * size) / 2.0;
        break;
    default:
        half = std::sqrt(size * size + length * length) / 2.0;
        break;
    }
    return std::int64_t{s.clearance} + static_cast<std::int64_t>(half);
}

/// The box that the shape can touch, grown by `reach`.
Rect shape_box(const ClearanceShape& s, std::int64_t reach) {
    const auto lo = [&](Length a, Length b) { return std::min<std::int64_t>(a, b) - reach; };
    const auto hi = [&](Length a, Length b) { return std::max<std::int64_t>(a, b) + reach; };
    const auto clamp = [](std::int64_t v) {
        return static_cast<Length>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {clamp(lo(s.p1.x, s.p2.x)), clamp(hi(s.p1.y, s.p2.y)), clamp(hi(s.p1.x, s.p2.x)),
            clamp(lo(s.p1.y, s.p2.y))};
}

bool boxes_meet(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

/// Whether some side of the outline lies closer than `reach` to the segment of `width`.
bool side_within(const CPolyLine& poly, Point a, Point b, Length width, std::int64_t reach) {
    const auto limit = static_cast<Length>(std::min<std::int64_t>(reach, INT32_MAX));
    for (int contour = 0; contour < poly.CountContours(); ++contour) {
        const int first = poly.GetContourFirstCorner(contour);
        const int last = poly.GetContourLastCorner(contour);
        for (int i = first; i <= last; ++i) {
            const int next = i < last ? i + 1 : first;
            const SideClearance gap =
                side_clearance(a.x, a.y, b.x, b.y, SideStyle::STRAIGHT, width, poly.GetCornerX(i),
                               poly.GetCornerY(i), poly.GetCornerX(next), poly.GetCornerY(next),
                               poly.GetSideStyle(i), 0, limit);
            if (gap.clearance < limit)
                return true;
        }
    }
    return false;
}

GpcContour circle(PointD centre, double radius, double from, int points, double step) {
    GpcContour c;
    for (int k = 0; k < points; ++k) {
        const double a = from + k * step;
        c.vertices.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return c;
}

PointD to_double(Point p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

/// A closed contour as a region, then traced with the current aperture.
void write_region(GerberContext& ctx, const GpcContour& contour) {
    const auto at = [&](std::size_t i, GerberDCode d) {
        const PointD p = contour.vertices[i];
        GerberLineTo(ctx, static_cast<std::int64_t>(p.x), static_cast<std::int64_t>(p.y), d);
    };
    const auto trace = [&] {
        at(0, GerberDCode::MOVE);
        for (std::size_t i = 1; i < contour.vertices.size(); ++i)
            at(i, GerberDCode::DRAW);
        at(0, GerberDCode::DRAW);
    };
    ctx.Write("G36*\n");
    trace();
    ctx.Write("G37*\n");
    trace();
}

} // namespace

GpcPolygon ClearancePolygon(const ClearanceShape& s) {
    constexpr double pi = std::numbers::pi;
    GpcPolygon polygon;
    switch (s.kind) {
    case ClearanceKind::NONE:
        return polygon;
    case ClearanceKind::ROUND:
    case ClearanceKind::OCTAGON: {
        const auto radius = static_cast<double>(std::int64_t{s.clearance} + s.size / 2);
        polygon.contours.push_back(
            circle(to_double(s.p1), radius, 0.0, CIRCLE_POINTS, 2.0 * pi / CIRCLE_POINTS));
        return polygon;
    }
    case ClearanceKind::SEGMENT: {
        const double a = std::atan2(double(s.p2.y) - s.p1.y, double(s.p2.x) - s.p1.x);
        const double r = s.width / 2.0 + s.clearance - HAIRLINE_HALF;
        const double step = pi / (HALF_CIRCLE_POINTS - 1);
        GpcContour c = circle(to_double(s.p1), r, a + pi / 2, HALF_CIRCLE_POINTS, step);
        const GpcContour end = circle(to_double(s.p2), r, a - pi / 2, HALF_CIRCLE_POINTS, step);
        c.vertices.insert(c.vertices.end(), end.vertices.begin(), end.vertices.end());
        polygon.contours.push_back(std::move(c));
        return polygon;
    }
    default:
        break;
    }
    double hx = double(s.clearance) + s.length / 2.0;
    double hy = double(s.clearance) + s.size / 2.0;
    if (s.kind == ClearanceKind::SQUARE)
        hy = hx;
    if (s.angle % 180 != 0)
        std::swap(hx, hy);
    const PointD c = to_double(s.p1);
    polygon.contours.push_back(
        {false,
         {{c.x + hx, c.y + hy}, {c.x + hx, c.y - hy}, {c.x - hx, c.y - hy}, {c.x - hx, c.y + hy}}});
    return polygon;
}

AreaClipper::AreaClipper(const LayerAreas& areas) : m_areas(areas) {
    m_extents.reserve(areas.areas.size());
    for (const LayerArea& a : areas.areas)
        m_extents.push_back(a.area->poly->GetCornerExtent());
    m_polygons.resize(areas.areas.size());
}

bool AreaClipper::Reaches(std::size_t index, const ClearanceShape& s) const {
    const CPolyLine& poly = *m_areas.areas[index].area->poly;
    if (s.kind == ClearanceKind::SEGMENT) {
        const std::int64_t reach = std::int64_t{s.width} / 2 + s.clearance;
        if (!boxes_meet(shape_box(s, reach), m_extents[index]))
            return false;
        return poly.ContainsPoint(s.p1.x, s.p1.y) || poly.ContainsPoint(s.p2.x, s.p2.y) ||
               side_within(poly, s.p1, s.p2, s.width, s.clearance);
    }
    if (!is_point_kind(s.kind))
        return false;
    const std::int64_t reach = point_reach(s);
    ClearanceShape point = s;
    point.p2 = {static_cast<Length>(s.p1.x + POINT_SEGMENT),
                static_cast<Length>(s.p1.y + POINT_SEGMENT)};
    if (!boxes_meet(shape_box(point, reach), m_extents[index]))
        return false;
    // A shape that lies wholly inside the other area is reached too, though no side is near.
    return side_within(poly, point.p1, point.p2, 0, reach) || poly.ContainsPoint(s.p1.x, s.p1.y);
}

const GpcPolygon& AreaClipper::AreaPolygon(std::size_t index) {
    std::optional<GpcPolygon>& slot = m_polygons[index];
    if (!slot) {
        // A copy flattens, so that the board's own outline is left as it is.
        CPolyLine copy;
        copy.CopyFrom(*m_areas.areas[index].area->poly);
        copy.BuildGpcPolygon(-1);
        slot = std::move(copy.GetGpcPolygon());
    }
    return *slot;
}

void AreaClipper::WriteClippedClearance(GerberContext& ctx, const cnet* net,
                                        const ClearanceShape& shape) {
    SelectAperture(ctx, CAperture(ApertureType::ROUND, HAIRLINE));
    if (!ctx.Writing() || shape.kind == ClearanceKind::NONE)
        return;
    std::optional<GpcPolygon> clearance;
    for (std::size_t i = 0; i < m_areas.areas.size(); ++i) {
        if (m_areas.areas[i].net == net || !Reaches(i, shape))
            continue;
        if (!clearance)
            clearance = ClearancePolygon(shape);
        const GpcPolygon cut = gpc_polygon_clip(GpcOp::INTERSECTION, *clearance, AreaPolygon(i));
        for (const GpcContour& contour : cut.contours)
            if (!contour.vertices.empty())
                write_region(ctx, contour);
    }
}
