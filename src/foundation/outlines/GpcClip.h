#pragma once
// Boolean operations on flattened outlines, for code that combines the polygons of several
// outlines itself (uniting copper areas). Outlines clip themselves through CPolyLine.

#include "foundation/outlines/GpcPolygon.h"

/// The operations, with the code values callers pass.
enum class GpcOp : int {
    DIFFERENCE = 0, ///< subject minus clip
    INTERSECTION = 1,
    XOR = 2,
    UNION = 3,
};

/// Combines two polygons; each is read even-odd, so a contour inside another is a hole
/// whatever its flag says. Points are taken to whole nanometres (nearest). The result lists
/// every outer contour followed by its own holes, in whole nanometres; corners of the inputs
/// that are on the result's boundary come back exactly, even where three are in line.
GpcPolygon gpc_polygon_clip(GpcOp op, const GpcPolygon& subject, const GpcPolygon& clip);
