#pragma once
// The two curved side shapes that the display list, the drag images and the footprint
// preview draw: a quarter of an axis-aligned ellipse (an outline's arc side) and a curved
// trace (a 45-degree circular arc joined to a straight run). Coordinates are those of the
// painter; the shape is the same whichever way its y axis grows.

class QPainter;

/// Kinds of side shapes; the values are display shapes.
enum SideKind : int {
    SIDE_STRAIGHT = 1,
    SIDE_ARC_CW = 17,
    SIDE_ARC_CCW = 18,
    SIDE_CURVE_CW = 19,
    SIDE_CURVE_CCW = 20,
};

/// A straight side (kind 1, or an axis-parallel pair of points), or a quarter ellipse from
/// (x1, y1) to (x2, y2) turning clockwise (17) or counter-clockwise (18) as seen with y
/// growing upward, drawn with the painter's pen. Other kinds draw nothing.
void draw_side_arc(QPainter& painter, int kind, int x1, int y1, int x2, int y2);

/// A curved trace: kind 20 from (x1, y1) to (x2, y2), kind 19 from (x2, y2) to (x1, y1);
/// kind 1 a straight line; axis-parallel and 45-degree pairs fall back to draw_side_arc.
void draw_side_curve(QPainter& painter, int kind, int x1, int y1, int x2, int y2);
