// Clearance between two outline sides with line widths. Straight sides are measured exactly;
// where an arc is involved both sides are sampled and the sampling narrowed around the
// nearest pair until both sides are sampled finer than 2540 nm.

#include "foundation/geometry/Clearance.h"
#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr int SAMPLES = 32;
/// Sampling stops once a parameter step covers at most this length on both sides, in nm.
constexpr double FINE_STEP = 2540.0;

struct Side {
    Length x1, y1, x2, y2;
    SideStyle style;
    Length width;
};

/// A side walked by one parameter from the top of its range down to the bottom: the angle
/// of a clockwise arc, or t of (x1, y1) + t ((x2, y2) - (x1, y1)) for a straight side.
class SideWalk {
public:
    explicit SideWalk(const Side& s)
        : arc_(side_to_ellipse_arc(s.x1, s.y1, s.x2, s.y2, s.style)),
          from_{double(s.x1), double(s.y1)}, to_{double(s.x2), double(s.y2)} {
        if (arc_) {
            full_lo_ = arc_->end;
            full_hi_ = arc_->start;
            size_ = std::max(arc_->xrad, arc_->yrad);
            // The clockwise description of a counter-clockwise side starts at its end corner.
            start_param_ = s.style == SideStyle::ARC_CW ? full_hi_ : full_lo_;
        } else {
            size_ = std::abs(to_.x - from_.x) + std::abs(to_.y - from_.y);
        }
        lo_ = full_lo_;
        hi_ = full_hi_;
        test_step_ = (hi_ - lo_) / (SAMPLES - 1);
    }

    /// The parameter of the side's start corner.
    double start_param() const { return start_param_; }
    double sample_step() const { return (hi_ - lo_) / (SAMPLES - 1); }
    double sample(int i) const { return i == SAMPLES - 1 ? lo_ : hi_ - i * sample_step(); }
    double coarseness() const { return test_step_ * size_; }

    Point point(double u) const {
        const PointD p =
            arc_ ? ellipse_arc_point(*arc_, u)
                 : PointD{from_.x + u * (to_.x - from_.x), from_.y + u * (to_.y - from_.y)};
        return {static_cast<Length>(std::trunc(p.x)), static_cast<Length>(std::trunc(p.y))};
    }

    /// Closes the range in on u: one sampling step to either side, within the whole side.
    void narrow_to(double u) {
        const double step = sample_step();
        lo_ = std::max(full_lo_, u - step);
        hi_ = std::min(full_hi_, u + step);
        test_step_ = (hi_ - lo_) / SAMPLES;
    }

private:
    std::optional<EllipseArc> arc_;
    PointD from_, to_;
    double full_lo_ = 0.0, full_hi_ = 1.0;
    double lo_ = 0.0, hi_ = 1.0;
    double size_ = 0.0;
    double test_step_ = 0.0;
    double start_param_ = 0.0;
};

struct Nearest {
    double distance;
    Point point; ///< on the first side
    double u1, u2;
};

void sampling_pass(const SideWalk& w1, const SideWalk& w2, Nearest& best) {
    std::array<std::pair<double, Point>, SAMPLES> samples2;
    for (int j = 0; j < SAMPLES; ++j) {
        const double u = w2.sample(j);
        samples2[j] = {u, w2.point(u)};
    }
    for (int i = 0; i < SAMPLES; ++i) {
        const double u1 = w1.sample(i);
        const Point p1 = w1.point(u1);
        for (const auto& [u2, p2] : samples2) {
            const double d = point_distance(p1.x, p1.y, p2.x, p2.y);
            if (d < best.distance) {
                best = {d, p1, u1, u2};
            }
        }
    }
}

Length gap(double distance, const Side& a, const Side& b) {
    const double g = std::trunc(distance - a.width / 2 - b.width / 2);
    return static_cast<Length>(std::clamp(g, 0.0, double(UNLIMITED_CLEARANCE)));
}

Point truncated(PointD p) {
    return {static_cast<Length>(std::trunc(p.x)), static_cast<Length>(std::trunc(p.y))};
}

/// The first side is an arc; the second an arc or straight.
SideClearance arc_side_clearance(const Side& a, const Side& b) {
    const Crossings c =
        side_intersections(a.x1, a.y1, a.x2, a.y2, a.style, b.x1, b.y1, b.x2, b.y2, b.style);
    if (c.count > 0) {
        return {0, truncated(c.points[0])};
    }
    SideWalk w1(a);
    SideWalk w2(b);
    Nearest best{
        point_distance(a.x1, a.y1, b.x1, b.y1), {a.x1, a.y1}, w1.start_param(), w2.start_param()};
    sampling_pass(w1, w2, best);
    // Refine the coarser side (in nm per step) until both are fine.
    while (w1.coarseness() > FINE_STEP || w2.coarseness() > FINE_STEP) {
        if (w1.coarseness() >= w2.coarseness()) {
            w1.narrow_to(best.u1);
        } else {
            w2.narrow_to(best.u2);
        }
        sampling_pass(w1, w2, best);
    }
    return {gap(best.distance, a, b), best.point};
}

bool boxes_out_of_reach(const Side& a, const Side& b, std::int64_t reach) {
    const auto apart = [reach](Length a1, Length a2, Length b1, Length b2) {
        return std::int64_t{std::min(b1, b2)} - std::max(a1, a2) > reach ||
               std::int64_t{std::min(a1, a2)} - std::max(b1, b2) > reach;
    };
    return apart(a.x1, a.x2, b.x1, b.x2) || apart(a.y1, a.y2, b.y1, b.y2);
}

} // namespace

SideClearance side_clearance(Length x1, Length y1, Length x2, Length y2, SideStyle style1,
                             Length width1, Length x3, Length y3, Length x4, Length y4,
                             SideStyle style2, Length width2, Length limit) {
    Side a{x1, y1, x2, y2, effective_side_style(x1, y1, x2, y2, style1), width1};
    Side b{x3, y3, x4, y4, effective_side_style(x3, y3, x4, y4, style2), width2};
    const std::int64_t reach = std::int64_t{width1 / 2} + width2 / 2 + limit;
    if (boxes_out_of_reach(a, b, reach)) {
        return {limit, std::nullopt};
    }
    if (a.style == SideStyle::STRAIGHT && b.style != SideStyle::STRAIGHT) {
        std::swap(a, b);
    }
    if (a.style != SideStyle::STRAIGHT) {
        return arc_side_clearance(a, b);
    }
    const SegmentDistance d = segment_segment_distance(x1, y1, x2, y2, x3, y3, x4, y4);
    return {gap(d.distance, a, b), d.point};
}
