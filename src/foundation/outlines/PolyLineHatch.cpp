// The hatch of a closed outline: parallel diagonal lines between pairs of crossings with
// its sides, full across or as short stubs along the edge. Neighbouring copper layers get
// opposite slopes and shifted phases so that their hatches do not lie on top of each other.

#include "foundation/outlines/PolyLine.h"

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double HATCH_SLOPE = 0.707106;
constexpr std::int64_t FULL_PITCH = 1270000;
constexpr std::int64_t EDGE_PITCH = 254000;
/// A pair at least this far apart in x gets two edge stubs instead of one line.
constexpr double EDGE_MIN_SPAN = 1016000.0;
constexpr double EDGE_STUB_LENGTH = 508000.0; ///< x extent of one stub
/// When a line meets a corner the crossing count is odd: shift it up and try again.
constexpr std::int64_t RETRY_SHIFT = 254;
constexpr int MAX_TRIES = 3;

/// Phase of the first hatch line as a fraction of the pitch, for each pair of layers from 14
/// on (inner copper); layers below 14 have none, layers from 28 on a whole pitch.
struct Phase {
    int num;
    int den;
};
constexpr Phase INNER_PHASES[] = {{1, 2}, {1, 4}, {3, 4}, {1, 8}, {3, 8}, {5, 8}, {7, 8}};
constexpr int FIRST_PHASED_LAYER = 14;

std::int64_t HatchPhase(int layer, std::int64_t pitch) {
    if (layer < FIRST_PHASED_LAYER) {
        return 0;
    }
    const auto pair = static_cast<std::size_t>((layer - FIRST_PHASED_LAYER) / 2);
    if (pair >= std::size(INNER_PHASES)) {
        return pitch;
    }
    return INNER_PHASES[pair].num * pitch / INNER_PHASES[pair].den;
}

/// A side of the outline with the intercepts of the hatch lines that can meet it.
struct HatchSide {
    CPolyPt a;
    CPolyPt b;
    SideStyle style;
    double lowest;  ///< least intercept c of a line y = c + slope x through the side's box
    double highest; ///< greatest such intercept
};

/// How far beyond a side's range of intercepts a line is still tried. A crossing lies on its
/// line and in its side's box but is worked out in doubles: the few ulps of coordinates up to
/// 2^31 by which it may stray are far below a nanometre.
constexpr double INTERCEPT_MARGIN = 1.0;

/// The sides of every contour, contour by contour and corner by corner, so that the
/// crossings of a line always come in one order; each with the intercepts that can meet it,
/// so that the many lines that pass a side by need not work out their crossing with it.
std::vector<HatchSide> HatchSides(const CPolyLine& poly, double slope) {
    std::vector<HatchSide> sides;
    sides.reserve(static_cast<std::size_t>(poly.CountCorners()));
    for (int k = 0; k < poly.CountContours(); ++k) {
        const int first = poly.GetContourFirstCorner(k);
        const int last = poly.GetContourLastCorner(k);
        for (int i = first; i <= last; ++i) {
            const CPolyPt& a = poly.GetCorner(i);
            const CPolyPt& b = poly.GetCorner(i == last ? first : i + 1);
            const double left = std::min(a.x, b.x);
            const double right = std::max(a.x, b.x);
            const double bottom = std::min(a.y, b.y);
            const double top = std::max(a.y, b.y);
            // y - slope x is least and greatest at opposite corners of the box.
            const double least = slope > 0 ? bottom - slope * right : bottom - slope * left;
            const double greatest = slope > 0 ? top - slope * left : top - slope * right;
            sides.push_back(HatchSide{a, b, poly.GetSideStyle(i), least - INTERCEPT_MARGIN,
                                      greatest + INTERCEPT_MARGIN});
        }
    }
    return sides;
}

/// The crossings of the line y = intercept + slope x with the sides, in the sides' order.
void CollectHatchCrossings(const std::vector<HatchSide>& sides, double intercept, double slope,
                           std::vector<Point>& crossings) {
    for (const HatchSide& side : sides) {
        if (intercept < side.lowest || intercept > side.highest) {
            continue;
        }
        const Crossings found = line_side_intersections(intercept, slope, side.a.x, side.a.y,
                                                        side.b.x, side.b.y, side.style);
        for (int k = 0; k < std::min(found.count, 2); ++k) {
            crossings.push_back(Point{static_cast<Length>(found.points[k].x),
                                      static_cast<Length>(found.points[k].y)});
        }
    }
}

/// Up to this many crossings are sorted in place: a line meets few sides, and the library's
/// stable sort asks for a buffer each time.
constexpr std::size_t SORTED_IN_PLACE = 32;

/// Orders the crossings by x from right to left, crossings of one x in the order found.
void SortRightToLeft(std::vector<Point>& crossings) {
    const auto right_of = [](const Point& a, const Point& b) { return a.x > b.x; };
    if (crossings.size() > SORTED_IN_PLACE) {
        std::stable_sort(crossings.begin(), crossings.end(), right_of);
        return;
    }
    // By insertion: a crossing moves past only those left of it, so one x keeps its order.
    for (auto next = crossings.begin() + 1; next != crossings.end(); ++next) {
        const Point moving = *next;
        auto to = next;
        for (; to != crossings.begin() && right_of(moving, to[-1]); --to) {
            *to = to[-1];
        }
        *to = moving;
    }
}

} // namespace

void CPolyLine::RemoveHatch() {
    if (m_dlist != nullptr) {
        for (dl_element* el : m_hatch_el) {
            m_dlist->Remove(el);
        }
    }
    m_hatch_el.clear();
}

void CPolyLine::DrawHatch() {
    // Old hatch lines go first, so that a second call does not leave them behind.
    RemoveHatch();
    if (m_hatch == NO_HATCH || m_dlist == nullptr || !IsClosed()) {
        return;
    }
    const Rect box = GetCornerExtent();
    const double slope = m_layer % 2 == 0 ? HATCH_SLOPE : -HATCH_SLOPE;
    const std::int64_t pitch = m_hatch == DIAGONAL_FULL ? FULL_PITCH : EDGE_PITCH;
    // Lines y = c + slope x; c runs over the intercepts that reach the bounding box.
    const double x_for_max = slope > 0 ? box.left : box.right;
    const double x_for_min = slope > 0 ? box.right : box.left;
    const auto c_max = static_cast<std::int64_t>(box.top - slope * x_for_max);
    const auto c_min = static_cast<std::int64_t>(box.bottom - slope * x_for_min);
    std::int64_t c = c_min / pitch * pitch + HatchPhase(m_layer, pitch);
    const std::vector<HatchSide> sides = HatchSides(*this, slope);
    std::vector<Point> crossings;
    while (c < c_max) {
        int tries = 0;
        do {
            crossings.clear();
            CollectHatchCrossings(sides, static_cast<double>(c), slope, crossings);
            c += RETRY_SHIFT;
            ++tries;
        } while (crossings.size() % 2 != 0 && tries < MAX_TRIES);
        if (crossings.size() > 2) {
            SortRightToLeft(crossings);
        }
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            AddHatchPair(crossings[k], crossings[k + 1]);
        }
        c += pitch;
    }
}

void CPolyLine::AddHatchPair(Point a, Point b) {
    const auto add_line = [this](Length x1, Length y1, Length x2, Length y2) {
        const int index = static_cast<int>(m_hatch_el.size());
        m_hatch_el.push_back(m_dlist->Add(ElementId(ID_HATCH, index), m_ptr, m_layer, DL_LINE, true,
                                          0, 0, x1, y1, x2, y2, 0, 0));
    };
    const double dx = static_cast<double>(b.x) - a.x;
    if (m_hatch == DIAGONAL_FULL || std::abs(dx) < EDGE_MIN_SPAN) {
        add_line(a.x, a.y, b.x, b.y);
        return;
    }
    const double d = dx > 0 ? EDGE_STUB_LENGTH : -EDGE_STUB_LENGTH;
    const double rise = (static_cast<double>(b.y) - a.y) / dx * d;
    add_line(a.x, a.y, static_cast<Length>(a.x + d), static_cast<Length>(a.y + rise));
    add_line(b.x, b.y, static_cast<Length>(b.x - d), static_cast<Length>(b.y - rise));
}
