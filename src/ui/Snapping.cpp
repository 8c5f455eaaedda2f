// Grid and direction snapping of a drag's pointer.

#include "ui/Snapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double LENGTH_MIN = std::numeric_limits<Length>::min();
constexpr double LENGTH_MAX = std::numeric_limits<Length>::max();
/// Half a degree: a projected direction this near an axis is treated as the axis.
constexpr double AXIS_TOLERANCE = 0.0087266;

bool UsableGrid(double grid) {
    return grid > 0 && std::isfinite(grid);
}

/// A computed coordinate as a board coordinate: halves rounded up, kept in range.
Length ToLength(double v) {
    return Length(std::clamp(std::floor(v + 0.5), LENGTH_MIN, LENGTH_MAX));
}

/// n grid steps as a board coordinate; a multiple past the range steps back inside it, so
/// that the result stays on the grid.
Length GridMultiple(double n, double grid) {
    double v = n * grid;
    while (v > LENGTH_MAX)
        v -= grid;
    while (v < LENGTH_MIN)
        v += grid;
    return ToLength(v);
}

/// The nearest multiple of the grid, an exact half rounding down.
Length NearestMultipleHalfDown(double v, double grid) {
    const double below = std::floor(v / grid);
    const double rest = v - below * grid;
    return GridMultiple(rest > grid / 2 ? below + 1 : below, grid);
}

bool Near(double angle, double target) {
    return std::abs(angle - target) < AXIS_TOLERANCE;
}

/// On a diagonal direction: the crossing of the direction line with the four grid lines
/// around P that lies nearest to the projected distance d.
Point NearestGridCrossing(PointD ref, double phi, double d, PointD p, double grid) {
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    const double xl = std::floor(p.x / grid) * grid;
    const double yl = std::floor(p.y / grid) * grid;
    struct Line {
        double at;
        bool is_x;
    };
    const std::array<Line, 4> lines{
        {{xl + grid, true}, {xl, true}, {yl + grid, false}, {yl, false}}};
    const Line* best = nullptr;
    double best_miss = 0;
    for (const Line& line : lines) {
        const double along = line.is_x ? (line.at - ref.x) / c : (line.at - ref.y) / s;
        const double miss = std::abs(along - d);
        if (!best || miss < best_miss) {
            best = &line;
            best_miss = miss;
        }
    }
    const double t = std::tan(phi);
    if (best->is_x)
        return {ToLength(best->at), ToLength(ref.y + (best->at - ref.x) * t)};
    return {ToLength(ref.x + (best->at - ref.y) / t), ToLength(best->at)};
}

} // namespace

BendChoice RoutingBend(bool ctrl, bool shift, int snap_angle, int current_inflection) {
    if (ctrl)
        return {0, true};
    if (snap_angle == 45)
        return {shift ? 2 : 1, false};
    if (snap_angle == 90)
        return {3, false};
    return {current_inflection, false};
}

Length RoundToGrid(Length x, double grid) {
    if (!UsableGrid(grid))
        return x;
    const double half = std::floor(grid / 2);
    const double v = x;
    const double n = x > 0 ? std::trunc((v + half) / grid) : std::trunc((v - half) / grid);
    return GridMultiple(n, grid);
}

Point RoundToGrid(Point p, double grid) {
    return {RoundToGrid(p.x, grid), RoundToGrid(p.y, grid)};
}

Point SnapToAngleOnGrid(Point p, Point ref, double grid, int snap_angle) {
    if (!UsableGrid(grid) || (snap_angle != 45 && snap_angle != 90))
        return p;
    if (std::abs(std::fmod(double(ref.x), grid)) >= 0.5 ||
        std::abs(std::fmod(double(ref.y), grid)) >= 0.5)
        return p;
    const double dx = double(p.x) - ref.x;
    const double dy = double(p.y) - ref.y;
    const double dist = std::hypot(dx, dy);
    const double l = std::trunc(dist / grid + 0.5) * grid;
    const double d = std::trunc(dist / (std::numbers::sqrt2 * grid) + 0.5) * grid;
    double theta = std::atan2(dy, dx);
    if (theta < 0)
        theta += 2 * PI;
    // Offsets of each sector from the reference, counter-clockwise from +x.
    struct Step {
        double x;
        double y;
    };
    std::array<Step, 8> steps{};
    int sector = 0;
    if (snap_angle == 45) {
        steps = {{{l, 0}, {d, d}, {0, l}, {-d, d}, {-l, 0}, {-d, -d}, {0, -l}, {d, -d}}};
        sector = int(std::trunc((theta + PI / 8) / (PI / 4))) % 8;
    } else {
        steps = {{{l, 0}, {0, l}, {-l, 0}, {0, -l}}};
        sector = int(std::trunc((theta + PI / 4) / (PI / 2))) % 4;
    }
    const Step& step = steps[std::size_t(sector)];
    return {ToLength(ref.x + step.x), ToLength(ref.y + step.y)};
}

int ProjectionAngleStep(int snap_angle) {
    const int a = std::clamp(snap_angle, 1, 90);
    // Outward from the snap angle; 1 and 90 divide 90, so the search always ends.
    for (int k = 0;; ++k) {
        const int down = std::max(1, a - k);
        const int up = std::min(90, a + k);
        if (90 % down == 0)
            return down;
        if (90 % up == 0)
            return up;
    }
}

Point ProjectOntoDirection(Point p, Point ref, double grid, int snap_angle) {
    if (!UsableGrid(grid) || snap_angle <= 0)
        return p;
    const double step = ProjectionAngleStep(snap_angle) * PI / 180;
    const double dx = double(p.x) - ref.x;
    const double dy = double(p.y) - ref.y;
    double theta = std::atan2(dy, dx);
    if (theta <= 0)
        theta += 2 * PI;
    double n = std::trunc(theta / step);
    if (theta / step - n > 0.5)
        n += 1;
    const double phi = n * step;
    const double d = dx * std::cos(phi) + dy * std::sin(phi);
    const PointD r{double(ref.x), double(ref.y)};
    const PointD proj{r.x + d * std::cos(phi), r.y + d * std::sin(phi)};
    if (Near(phi, 0) || Near(phi, PI) || Near(phi, 2 * PI))
        return {NearestMultipleHalfDown(proj.x, grid), ToLength(proj.y)};
    if (Near(phi, PI / 2) || Near(phi, 3 * PI / 2))
        return {ToLength(proj.x), NearestMultipleHalfDown(proj.y, grid)};
    return NearestGridCrossing(r, phi, d, proj, grid);
}

bool AngleSnapApplies(const SnapRequest& r) {
    return r.angle_mode && r.snap_angle != 0 && r.point != r.ref;
}

Point SnapPoint(const SnapRequest& r) {
    if (!UsableGrid(r.grid))
        return r.point;
    if (!AngleSnapApplies(r))
        return RoundToGrid(r.point, r.grid);
    if (r.ctrl_angle_snap)
        return ProjectOntoDirection(r.point, r.ref, r.grid, r.snap_angle);
    return RoundToGrid(SnapToAngleOnGrid(r.point, r.ref, r.grid, r.snap_angle), r.grid);
}
