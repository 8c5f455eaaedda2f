#pragma once
// The part of a clearance shape that lies inside copper areas of other nets, for pins, vias
// and traces that join an area of their own net: a full gap would cut that area too, so the
// gap is clipped to the other nets' areas and drawn as filled regions, each traced once more
// with a hairline so that its edge reaches the full clearance.

#include "foundation/outlines/GpcPolygon.h"
#include "foundation/text/Units.h"

#include <optional>
#include <vector>

struct GerberContext;
struct LayerAreas;
struct cnet;

/// The shape of a clipped clearance; the values are the pad shape codes, and -1 a trace.
enum class ClearanceKind : int {
    SEGMENT = -1, ///< a trace segment from `p1` to `p2`, `width` wide
    NONE = 0,     ///< nothing is clipped
    ROUND = 1,    ///< a circle of diameter `size` about `p1`
    SQUARE = 2,   ///< a square of side `size` about `p1`
    RECT = 3,     ///< a rectangle of `length` along x and `size` along y at angle 0
    RRECT = 4,    ///< clipped as its rectangle
    OVAL = 5,     ///< clipped as its rectangle
    OCTAGON = 6,  ///< clipped as the circle of diameter `size`
};

/// A clearance shape, grown by `clearance` on every side. Lengths in nm.
struct ClearanceShape {
    ClearanceKind kind = ClearanceKind::NONE;
    Point p1;
    Point p2;         ///< the far end of a segment
    Length width = 0; ///< the segment's width
    Length size = 0;
    Length length = 0;
    int angle = 0; ///< degrees; a rectangle's sides trade places unless a multiple of 180
    Length clearance = 0;
};

/// Clips clearance shapes against the copper areas of one layer file. Each area's polygon is
/// flattened from its outline as it is now, once, when a clearance first reaches it.
class AreaClipper {
public:
    explicit AreaClipper(const LayerAreas& areas);

    /// Selects the hairline aperture (both passes); in the write pass draws the shape's
    /// intersection with every area whose net is not `net`, in the order of the area list.
    void WriteClippedClearance(GerberContext& ctx, const cnet* net, const ClearanceShape& shape);

private:
    bool Reaches(std::size_t area, const ClearanceShape& shape) const;
    const GpcPolygon& AreaPolygon(std::size_t area);

    const LayerAreas& m_areas;
    std::vector<Rect> m_extents;                       ///< corner extents, one per area
    std::vector<std::optional<GpcPolygon>> m_polygons; ///< flattened on first use
};

/// The polygon of a clearance shape: a 32-gon for circles, a rectangle, or for a segment two
/// half 16-gons about its ends, a hairline's half width short of the full reach.
GpcPolygon ClearancePolygon(const ClearanceShape& shape);
