#pragma once
// Snapping the pointer of a drag: to a grid, and while routing or drawing outlines to the
// allowed directions from a reference point. Plain functions of plain values, shared by both
// editors; the editor decides from its cursor mode which grid and which rules apply.
// Lengths are nanometres; the arithmetic runs in 64 bits or double, and every result is
// brought back into the 32-bit range of a board coordinate.

#include "foundation/text/Units.h"

/// The bend of a two-piece route drawn to the cursor: 0 none, 1 and 2 a 45-degree bend of
/// either sense, 3 a right angle.
struct BendChoice {
    int inflection_mode = 1;
    bool ctrl_angle_snap = false; ///< Ctrl projects the cursor onto the nearest direction
};

/// The bend while routing, from the keys held: Ctrl removes the bend and projects; otherwise
/// with snap angle 45 Shift picks the other sense, with snap angle 90 a right angle, and with
/// no snap angle the bend stays as it was.
BendChoice RoutingBend(bool ctrl, bool shift, int snap_angle, int current_inflection);

/// x rounded to the nearest multiple of `grid`, exact halves away from zero. A grid that is
/// not positive leaves x as it is.
Length RoundToGrid(Length x, double grid);
Point RoundToGrid(Point p, double grid);

/// Angle snapping without Ctrl: the point put on the nearest allowed direction (every 45 or
/// 90 degrees) from `ref`, at a whole number of grid steps. Applies only from a reference on
/// the grid; otherwise the point is returned as it is.
Point SnapToAngleOnGrid(Point p, Point ref, double grid, int snap_angle);

/// The angle step of the Ctrl projection, degrees: the snap angle, or the nearest angle that
/// divides 90 (the smaller when two are as near).
int ProjectionAngleStep(int snap_angle);

/// Angle snapping with Ctrl: the point projected onto the nearest allowed direction from
/// `ref` (which need not lie on the grid), then moved along that direction to where it
/// crosses a grid line.
Point ProjectOntoDirection(Point p, Point ref, double grid, int snap_angle);

/// What a drag's snapping is asked: the unsnapped point, the grid of the mode, and whether
/// the mode snaps angles from `ref`.
struct SnapRequest {
    Point point;
    double grid = 0;
    bool angle_mode = false; ///< the mode snaps directions (routing, outline sides)
    Point ref;
    int snap_angle = 0; ///< degrees: 0 none, 45 or 90
    bool ctrl_angle_snap = false;
};

/// Whether the request snaps directions: the mode does, a snap angle is set and the point
/// is not the reference itself.
bool AngleSnapApplies(const SnapRequest& request);

/// The snapped point: direction snapping where the mode, the snap angle and a point away from
/// the reference allow it, then grid rounding unless Ctrl projected. With a grid that is not
/// positive (a damaged file) nothing is snapped at all.
Point SnapPoint(const SnapRequest& request);
