// The pieces an oval or rounded-rectangle relief clears, probed point by point over its box
// against the shape it stands for: the rounded box less its spokes.

#include "outputs/gerber/ThermalRelief.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// Whether p lies inside the polygon (even-odd rule).
bool inside(const std::vector<PointD>& polygon, PointD p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointD a = polygon[i];
        const PointD b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            in = !in;
    }
    return in;
}

/// How far p lies outside the box of half sides a, b with corners of radius r (below 0
/// inside).
double outside_box(double a, double b, double r, PointD p) {
    const double qx = std::abs(p.x) - (a - r);
    const double qy = std::abs(p.y) - (b - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

struct ReliefCase {
    const char* name;
    double x, y, spoke, radius; ///< nm
};

TEST(ThermalReliefTest, ThePiecesClearTheRoundedBoxLessItsSpokesAndNothingElse) {
    const ReliefCase cases[] = {
        {"square corners", 2032000, 1117600, 254000, 0},
        {"rounded rectangle", 2032000, 1117600, 254000, 457200},
        {"oval: the ends are half circles across the spoke", 2540000, 1524000, 254000, 762000},
        {"oval standing up", 1524000, 2540000, 254000, 762000},
        {"circle", 1524000, 1524000, 254000, 762000},
        {"a radius beyond half the side is half the side", 1524000, 1016000, 254000, 900000},
        {"no spokes", 2032000, 1117600, 0, 300000},
        {"spokes nearly as wide as the oval", 2540000, 1524000, 1270000, 762000},
        {"a large corner", 50000000, 40000000, 254000, 20000000},
    };
    for (const ReliefCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = ReliefPieces(c.x, c.y, c.spoke, c.radius);
        ASSERT_EQ(pieces.size(), 4u);
        const double a = c.x / 2, b = c.y / 2, t = c.spoke / 2;
        const double r = std::min({c.radius, a, b});
        // One piece to a quarter, each running counter-clockwise.
        for (const auto& piece : pieces) {
            double twice_area = 0;
            for (std::size_t i = 0, j = piece.size() - 1; i < piece.size(); j = i++)
                twice_area += piece[j].x * piece[i].y - piece[i].x * piece[j].y;
            EXPECT_GT(twice_area, 0);
        }
        // Clear just inside the box beyond the spokes; copper on the spokes and outside the
        // box, past the arcs' straight sides.
        const double step = std::max(c.x, c.y) / 97;
        int cleared = 0;
        for (double x = -a - 2 * step; x <= a + 2 * step; x += step)
            for (double y = -b - 2 * step; y <= b + 2 * step; y += step) {
                const PointD p{x, y};
                const double out = outside_box(a, b, r, p);
                const bool on_spoke = std::abs(x) < t - 1 || std::abs(y) < t - 1;
                const int hits = static_cast<int>(std::ranges::count_if(
                    pieces, [&](const auto& piece) { return inside(piece, p); }));
                EXPECT_LE(hits, 1) << x << "," << y;
                if (on_spoke || out > RELIEF_ARC_TOLERANCE + 1) {
                    EXPECT_EQ(hits, 0) << x << "," << y;
                } else if (out < -1 && std::abs(x) > t + 1 && std::abs(y) > t + 1) {
                    EXPECT_EQ(hits, 1) << x << "," << y;
                }
                cleared += hits;
            }
        EXPECT_GT(cleared, 0);
    }
}

TEST(ThermalReliefTest, SpokesThatTakeTheWholeBoxLeaveNothingToClear) {
    EXPECT_TRUE(ReliefPieces(1000000, 600000, 600000, 0).empty());
    EXPECT_TRUE(ReliefPieces(1000000, 600000, 1200000, 300000).empty());
    // The spokes meet the round end of an oval beyond its corner box: a point of contact.
    EXPECT_TRUE(ReliefPieces(1000000, 1000000, 720000, 500000).empty());
    EXPECT_EQ(ReliefPieces(1000000, 1000000, 700000, 500000).size(), 4u);
}

} // namespace
