#pragma once
// An outline flattened to straight edges for polygon clipping: outer contours and holes, with
// every arc side replaced by a run of points. The clipping code builds it from a CPolyLine
// and reads results back from it; the Gerber writer and the copper-area code read it too.
// Plain data, so that only the clipping code needs to know the clipping library.

#include "foundation/geometry/ArcSide.h"
#include "foundation/text/Units.h"

#include <vector>

struct GpcContour {
    bool hole = false;            ///< a hole cut out of the outer contours
    std::vector<PointD> vertices; ///< nanometres; arc points keep their fractions
};

struct GpcPolygon {
    std::vector<GpcContour> contours;

    int CountContours() const { return static_cast<int>(contours.size()); }
    bool IsEmpty() const { return contours.empty(); }
    void Clear() { contours.clear(); }
};

/// The record of one arc side replaced by points while its outline is clipped, so that the
/// arc can be found among the result's corners and restored.
struct CArc {
    SideStyle style = SideStyle::STRAIGHT; ///< ARC_CW or ARC_CCW
    Point start;                           ///< the side's start corner
    Point end;                             ///< the side's end corner
    int n = 0;          ///< points emitted for the side: its start corner and n - 1 inside it
    bool found = false; ///< set when the arc was restored
};
