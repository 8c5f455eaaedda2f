// The pieces of an oval or rounded-rectangle relief: the box's edge in one quarter, cut off
// where the spokes begin, and mirrored into the other three.

#include "outputs/gerber/ThermalRelief.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

/// More would only lengthen the file: a corner of 25 mm radius needs about 180.
constexpr int MAX_CORNER_SIDES = 256;

void add_corner(std::vector<PointD>& path, PointD p) {
    if (path.empty() || path.back() != p)
        path.push_back(p);
}

/// The box's edge in the quarter x, y >= 0, from (a, 0) to (0, b): the right side, the
/// rounded corner about (a - r, b - r), the top. Along it x never grows and y never falls.
std::vector<PointD> quarter_edge(double a, double b, double r) {
    std::vector<PointD> edge;
    add_corner(edge, {a, 0});
    if (r > 0) {
        const double step_limit = 2 * std::acos(r / (r + RELIEF_ARC_TOLERANCE));
        const int sides = std::clamp(static_cast<int>(std::ceil(std::numbers::pi / 2 / step_limit)),
                                     1, MAX_CORNER_SIDES);
        const double step = std::numbers::pi / 2 / sides;
        // Corners where the tangents at the ends of each step meet.
        const double reach = r / std::cos(step / 2);
        add_corner(edge, {a, b - r});
        for (int k = 0; k < sides; ++k) {
            const double angle = (k + 0.5) * step;
            add_corner(edge, {a - r + reach * std::cos(angle), b - r + reach * std::sin(angle)});
        }
        add_corner(edge, {a - r, b});
    } else {
        add_corner(edge, {a, b});
    }
    add_corner(edge, {0, b});
    return edge;
}

/// Whether (t, t) lies inside the box's quarter; when it does not, nothing of the quarter
/// lies beyond both spokes (the quarter holds every point below and left of its points).
bool quarter_holds(double a, double b, double r, double t) {
    if (t >= a || t >= b)
        return false;
    const double dx = t - (a - r);
    const double dy = t - (b - r);
    return dx <= 0 || dy <= 0 || dx * dx + dy * dy < r * r;
}

/// The part of the side from p to q that lies in x, y >= t, appended to `piece` (Liang and
/// Barsky's clipping against the two half-planes).
void add_clipped_side(std::vector<PointD>& piece, PointD p, PointD q, double t) {
    double from = 0;
    double to = 1;
    for (const auto& [start, delta] : {std::pair{p.x - t, q.x - p.x}, {p.y - t, q.y - p.y}}) {
        // Where start + s * delta, the distance into the half-plane, is 0.
        if (delta == 0) {
            if (start < 0)
                return;
        } else if (delta > 0) {
            from = std::max(from, -start / delta);
        } else {
            to = std::min(to, -start / delta);
        }
    }
    if (from > to)
        return;
    add_corner(piece, {p.x + from * (q.x - p.x), p.y + from * (q.y - p.y)});
    add_corner(piece, {p.x + to * (q.x - p.x), p.y + to * (q.y - p.y)});
}

/// The piece of the quarter beyond both spokes: from (t, t) out along the x spoke's edge, the
/// box's edge, back along the y spoke's edge. Since the edge runs up and to the left, the
/// part of it beyond both spokes is all of a piece.
std::vector<PointD> quarter_piece(double a, double b, double r, double t) {
    const std::vector<PointD> edge = quarter_edge(a, b, r);
    std::vector<PointD> piece{{t, t}};
    for (std::size_t i = 0; i + 1 < edge.size(); ++i)
        add_clipped_side(piece, edge[i], edge[i + 1], t);
    if (piece.size() > 1 && piece.back() == piece.front())
        piece.pop_back();
    return piece;
}

} // namespace

std::vector<std::vector<PointD>> ReliefPieces(double size_x, double size_y, double spoke_width,
                                              double radius) {
    const double a = size_x / 2;
    const double b = size_y / 2;
    const double t = std::max(spoke_width / 2, 0.0);
    const double r = std::clamp(radius, 0.0, std::min(a, b));
    if (a <= 0 || b <= 0 || !quarter_holds(a, b, r, t))
        return {};
    const std::vector<PointD> first = quarter_piece(a, b, r, t);
    std::vector<std::vector<PointD>> pieces;
    // The first piece mirrored into the other quarters; one mirrored once has its corners
    // turned back, so that every piece runs the same way.
    for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        std::vector<PointD> piece;
        for (const PointD p : first)
            piece.push_back({sx * p.x, sy * p.y});
        if (sx * sy < 0)
            std::ranges::reverse(piece);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
