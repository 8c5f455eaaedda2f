// Crossings of two clipper edges, each straight or a circular arc.

#include "foundation/outlines/ClipPolygon.h"

#include <cmath>
#include <numbers>

namespace {

// A vertex that lies exactly on the other edge is moved this fraction of its own edge
// towards the edge's other end: from the start forward by the first, or the end back to
// this fraction of the edge.
constexpr double PERTURB_START = 9.99999999995449e-6; // 1 - 0.99999 in doubles
constexpr double PERTURB_END = 0.99999;

constexpr double TWO_PI = 2.0 * std::numbers::pi;

double angle_0_2pi(double dx, double dy) {
    double a = std::atan2(dy, dx);
    return a < 0.0 ? a + TWO_PI : a;
}

double wrap_0_2pi(double a) {
    a = std::fmod(a, TWO_PI);
    return a < 0.0 ? a + TWO_PI : a;
}

// Where the point (x, y) lies along the arc edge from `start` to `end`: 0 at the start, 1 at
// the end; negative when the arc sweeps no angle.
double arc_alpha(const vertex& start, const vertex& end, double x, double y) {
    const segment& s = start.out;
    double a_start = angle_0_2pi(start.x - s.xc, start.y - s.yc);
    double a_end = angle_0_2pi(end.x - s.xc, end.y - s.yc);
    double a_point = angle_0_2pi(x - s.xc, y - s.yc);
    double sweep_point =
        s.IsCounterClockwise() ? wrap_0_2pi(a_point - a_start) : wrap_0_2pi(a_start - a_point);
    double sweep_end =
        s.IsCounterClockwise() ? wrap_0_2pi(a_end - a_start) : wrap_0_2pi(a_start - a_end);
    if (sweep_end == 0.0) {
        return -1.0;
    }
    return sweep_point / sweep_end;
}

bool strictly_inside(double alpha) {
    return alpha > 0.0 && alpha < 1.0;
}

void move_start(vertex& start, const vertex& end) {
    start.x += PERTURB_START * (end.x - start.x);
    start.y += PERTURB_START * (end.y - start.y);
}

void move_end(const vertex& start, vertex& end) {
    end.x = start.x + PERTURB_END * (end.x - start.x);
    end.y = start.y + PERTURB_END * (end.y - start.y);
}

std::vector<EdgeCrossing> straight_straight(vertex& a1, vertex& a2, vertex& b1, vertex& b2) {
    double dax = a2.x - a1.x, day = a2.y - a1.y;
    double dbx = b2.x - b1.x, dby = b2.y - b1.y;
    double det = dax * dby - day * dbx;
    if (det == 0.0) {
        return {};
    }
    double ex = b1.x - a1.x, ey = b1.y - a1.y;
    double ta = (ex * dby - ey * dbx) / det;
    double tb = (ex * day - ey * dax) / det;
    bool on_both = ta >= 0.0 && ta <= 1.0 && tb >= 0.0 && tb <= 1.0;
    bool on_vertex = ta == 0.0 || ta == 1.0 || tb == 0.0 || tb == 1.0;
    if (on_both && on_vertex) {
        // The edges meet at a vertex: nudge it off the other edge and let the neighbouring
        // edge report the crossing, if there is one.
        if (ta == 0.0) {
            move_start(a1, a2);
        } else if (ta == 1.0) {
            move_end(a1, a2);
        }
        if (tb == 0.0) {
            move_start(b1, b2);
        } else if (tb == 1.0) {
            move_end(b1, b2);
        }
        return {};
    }
    if (!strictly_inside(ta) || !strictly_inside(tb)) {
        return {};
    }
    return {{a1.x + ta * dax, a1.y + ta * day, ta, tb}};
}

std::vector<EdgeCrossing> arc_arc(const vertex& a1, const vertex& a2, const vertex& b1,
                                  const vertex& b2) {
    const segment& sa = a1.out;
    const segment& sb = b1.out;
    double r1 = std::hypot(a1.x - sa.xc, a1.y - sa.yc);
    double r2 = std::hypot(b1.x - sb.xc, b1.y - sb.yc);
    double dx = sb.xc - sa.xc, dy = sb.yc - sa.yc;
    double d = std::hypot(dx, dy);
    // Concentric circles (d = 0) either coincide or never meet; neither gives a crossing.
    if (d == 0.0 || d > r1 + r2 || d < std::abs(r1 - r2)) {
        return {};
    }
    double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    double bx = sa.xc + a * dx / d, by = sa.yc + a * dy / d;
    double px = -dy / d * h, py = dx / d * h;
    std::vector<EdgeCrossing> found;
    for (double sign : {1.0, -1.0}) {
        double x = bx + sign * px, y = by + sign * py;
        double alpha_a = arc_alpha(a1, a2, x, y);
        double alpha_b = arc_alpha(b1, b2, x, y);
        if (strictly_inside(alpha_a) && strictly_inside(alpha_b)) {
            found.push_back({x, y, alpha_a, alpha_b});
        }
        if (h == 0.0) {
            break; // the circles touch: one point
        }
    }
    return found;
}

// The straight edge `l1`-`l2` against the arc edge `c1`-`c2`; alpha_a is along the straight
// edge.
std::vector<EdgeCrossing> straight_arc(const vertex& l1, const vertex& l2, const vertex& c1,
                                       const vertex& c2) {
    const segment& s = c1.out;
    double r = std::hypot(c1.x - s.xc, c1.y - s.yc);
    double dx = l2.x - l1.x, dy = l2.y - l1.y;
    double fx = l1.x - s.xc, fy = l1.y - s.yc;
    double qa = dx * dx + dy * dy;
    double qb = 2.0 * (fx * dx + fy * dy);
    double qc = fx * fx + fy * fy - r * r;
    double disc = qb * qb - 4.0 * qa * qc;
    if (qa == 0.0 || disc < 0.0) {
        return {};
    }
    double root = std::sqrt(disc);
    std::vector<EdgeCrossing> found;
    for (double sign : {-1.0, 1.0}) {
        double t = (-qb + sign * root) / (2.0 * qa);
        double x = l1.x + t * dx, y = l1.y + t * dy;
        double alpha_arc = arc_alpha(c1, c2, x, y);
        if (strictly_inside(t) && strictly_inside(alpha_arc)) {
            found.push_back({x, y, t, alpha_arc});
        }
        if (disc == 0.0) {
            break;
        }
    }
    return found;
}

} // namespace

std::vector<EdgeCrossing> clip_polygon::IntersectEdges(vertex& a_start, vertex& a_end,
                                                       vertex& b_start, vertex& b_end) {
    bool a_arc = a_start.out.IsArc();
    bool b_arc = b_start.out.IsArc();
    if (!a_arc && !b_arc) {
        return straight_straight(a_start, a_end, b_start, b_end);
    }
    if (a_arc && b_arc) {
        return arc_arc(a_start, a_end, b_start, b_end);
    }
    if (!a_arc) {
        return straight_arc(a_start, a_end, b_start, b_end);
    }
    std::vector<EdgeCrossing> found = straight_arc(b_start, b_end, a_start, a_end);
    for (EdgeCrossing& c : found) {
        std::swap(c.alpha_a, c.alpha_b);
    }
    return found;
}
