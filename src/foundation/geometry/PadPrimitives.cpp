// A pad reduced to rectangles, circles and straight edges, and the inside test built on them.

#include "foundation/geometry/Clearance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Half extents along x and y. Only the quarter turns 90 and 270 exchange length and width.
struct HalfExtents {
    Length hx;
    Length hy;
};

HalfExtents half_extents(const PadGeometry& pad) {
    // Any other angle, 45 or 450 for instance, keeps the length along x.
    const bool turned = pad.angle == 90 || pad.angle == 270;
    const Length along_x = turned ? pad.w : pad.l;
    const Length along_y = turned ? pad.l : pad.w;
    // Halving drops the odd nanometre: a length of 1001 gives a half extent of 500. With l = 2000
    // and w = 1000, an angle of 90 gives hx = 500 and hy = 1000.
    return {along_x / 2, along_y / 2};
}

// rect_contains needs left <= right and bottom <= top, so the corners are put in order here. This
// matters when an inset passes the middle: bottom 0, top 100 and r = 60 arrive as 60 and 40.
Rect rect_of(Length left, Length bottom, Length right, Length top) {
    return {std::min(left, right), std::max(top, bottom), std::max(left, right),
            std::min(top, bottom)};
}

/// The four sides in the fixed order top, bottom, left, right, each shortened by `inset`
/// at both ends.
void add_box_edges(PadPrimitives& p, Length left, Length bottom, Length right, Length top,
                   Length inset) {
    p.edges.push_back({{left + inset, top}, {right - inset, top}});
    p.edges.push_back({{left + inset, bottom}, {right - inset, bottom}});
    p.edges.push_back({{left, bottom + inset}, {left, top - inset}});
    p.edges.push_back({{right, bottom + inset}, {right, top - inset}});
}

// The rectangle serves the inside test and the four edges serve the distance measurements, so both
// must describe the same box.
void add_box(PadPrimitives& p, const PadGeometry& pad, Length hx, Length hy) {
    const Length left = pad.x - hx;
    const Length right = pad.x + hx;
    const Length bottom = pad.y - hy;
    const Length top = pad.y + hy;
    p.rectangles.push_back(rect_of(left, bottom, right, top));
    add_box_edges(p, left, bottom, right, top, 0);
}

// Each corner circle sits r inward from two sides and touches both, and the shortened edges end
// where the circles take over. For a pad at the origin with hx = 1000, hy = 500 and r = 200, the
// circles are centred at (±800, ±300) and the top edge runs from -800 to 800 at y = 500.
void add_rounded_box(PadPrimitives& p, const PadGeometry& pad, Length hx, Length hy) {
    const Length r = pad.r;
    const Length left = pad.x - hx;
    const Length right = pad.x + hx;
    const Length bottom = pad.y - hy;
    const Length top = pad.y + hy;
    // The two cross rectangles cover everything but the rounded corners, so that a point
    // in the middle of the pad is inside it.
    p.rectangles.push_back(rect_of(left, bottom + r, right, top - r));
    p.rectangles.push_back(rect_of(left + r, bottom, right - r, top));
    p.circles.push_back({{left + r, bottom + r}, r});
    p.circles.push_back({{right - r, bottom + r}, r});
    p.circles.push_back({{right - r, top - r}, r});
    p.circles.push_back({{left + r, top - r}, r});
    add_box_edges(p, left, bottom, right, top, r);
}

void add_oval(PadPrimitives& p, const PadGeometry& pad, Length hx, Length hy) {
    const Length x = pad.x;
    const Length y = pad.y;
    // The longer axis carries the two round caps, and d is the distance from the pad centre to
    // each cap centre. With hx = 1000 and hy = 400, d is 600, so a cap reaches 600 + 400 = 1000.
    // Equal extents take the other branch with d = 0, where both circles coincide and the pad is a
    // plain circle.
    if (hx > hy) {
        const Length d = hx - hy;
        p.rectangles.push_back(rect_of(x - d, y - hy, x + d, y + hy));
        p.circles.push_back({{x - d, y}, hy});
        p.circles.push_back({{x + d, y}, hy});
        p.edges.push_back({{x - d, y + hy}, {x + d, y + hy}});
        p.edges.push_back({{x - d, y - hy}, {x + d, y - hy}});
    } else {
        const Length d = hy - hx;
        p.rectangles.push_back(rect_of(x - hx, y - d, x + hx, y + d));
        p.circles.push_back({{x, y + d}, hx});
        p.circles.push_back({{x, y - d}, hx});
        p.edges.push_back({{x - hx, y - d}, {x - hx, y + d}});
        p.edges.push_back({{x + hx, y - d}, {x + hx, y + d}});
    }
}

// The circle touches the middle of each of the eight sides, and the edges are spokes from the
// corners to the centre rather than the sides themselves. Distances are therefore taken to the
// circle and to the corner spokes.
void add_octagon(PadPrimitives& p, const PadGeometry& pad, Length hw) {
    p.circles.push_back({{pad.x, pad.y}, hw});
    // The corners lie further out than the sides by 1 / cos(22.5 degrees): hw = 1000 gives about
    // 1082.4, and the first corner falls near (1000, 414) from the centre.
    const double vertex_radius = hw / std::cos(std::numbers::pi / 8);
    for (int k = 0; k < 8; ++k) {
        const double t = std::numbers::pi / 8 + k * std::numbers::pi / 4;
        const Point vertex{static_cast<Length>(std::trunc(pad.x + vertex_radius * std::cos(t))),
                           static_cast<Length>(std::trunc(pad.y + vertex_radius * std::sin(t)))};
        p.edges.push_back({vertex, {pad.x, pad.y}});
    }
}

bool rect_contains(const Rect& r, Length x, Length y) {
    return x >= r.left && x <= r.right && y >= r.bottom && y <= r.top;
}

bool circle_contains(const PadCircle& c, Length x, Length y) {
    // Differences and squares are formed in double, so they cannot overflow Length. Comparing
    // squares avoids a root, and a point on the rim counts as inside.
    const double dx = double(x) - c.centre.x;
    const double dy = double(y) - c.centre.y;
    return dx * dx + dy * dy <= double(c.radius) * c.radius;
}

/// The regular octagon of inscribed radius hw has its sides across the axes and the
/// diagonals.
bool octagon_contains(const PadGeometry& pad, Length x, Length y) {
    // The integer halving matches the one in pad_outline_primitives, so this test and the circle
    // share the same hw.
    const double hw = pad.w / 2;
    const double dx = std::abs(double(x) - pad.x);
    const double dy = std::abs(double(y) - pad.y);
    // The sum limit cuts off the corners of the square. With hw = 1000 it is about 1414.2, so the
    // offset (1000, 414) is inside while (800, 800), with sum 1600, is outside.
    return dx <= hw && dy <= hw && (dx + dy) <= hw * std::numbers::sqrt2;
}

} // namespace

// Round, square and octagonal pads are built from w alone and ignore l and the angle; the other
// shapes use the turned half extents.
PadPrimitives pad_outline_primitives(const PadGeometry& pad) {
    PadPrimitives p;
    const Length hw = pad.w / 2;
    const HalfExtents h = half_extents(pad);
    switch (pad.shape) {
    case PadShape::ROUND:
        p.circles.push_back({{pad.x, pad.y}, hw});
        break;
    case PadShape::SQUARE:
        add_box(p, pad, hw, hw);
        break;
    case PadShape::RECT:
        add_box(p, pad, h.hx, h.hy);
        break;
    case PadShape::RRECT:
        add_rounded_box(p, pad, h.hx, h.hy);
        break;
    case PadShape::OVAL:
        add_oval(p, pad, h.hx, h.hy);
        break;
    case PadShape::OCTAGON:
        add_octagon(p, pad, hw);
        break;
    // The empty result contains no point and yields no distance.
    default:
        break;
    }
    return p;
}

// The primitives must have been built from this same pad, because the octagon is tested from the
// pad and the other shapes from the primitives. Edges are not consulted.
bool pad_contains_point(const PadGeometry& pad, const PadPrimitives& primitives, Length x,
                        Length y) {
    // The octagon's only filled primitive is its inscribed circle, which would miss points near
    // the corners.
    if (pad.shape == PadShape::OCTAGON) {
        return octagon_contains(pad, x, y);
    }
    return std::ranges::any_of(primitives.rectangles,
                               [&](const Rect& r) { return rect_contains(r, x, y); }) ||
           std::ranges::any_of(primitives.circles,
                               [&](const PadCircle& c) { return circle_contains(c, x, y); });
}

// Builds the primitives anew on each call; a caller testing several points of one pad can build
// them once and use the other overload.
bool pad_contains_point(const PadGeometry& pad, Length x, Length y) {
    return pad_contains_point(pad, pad_outline_primitives(pad), x, y);
}
