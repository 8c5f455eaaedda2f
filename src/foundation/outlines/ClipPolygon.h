#pragma once
// A boolean clipper for rings whose edges are straight or circular arcs, in the manner of
// Greiner and Hormann: the crossings of two rings are inserted into both, marked as entries or
// exits, and the result rings are traced along them. Outlines use it to clip a copper area by
// another outline in whole mils; it works in whatever unit its caller gives it.

#include <vector>

/// How the edge that leaves a vertex runs; the values are those callers pass.
enum ClipEdgeDirection : int {
    CLIP_STRAIGHT = 0,
    CLIP_ARC_CCW = 1, ///< arc counter-clockwise about the centre (y grows upward)
    CLIP_ARC_CW = -1, ///< any other non-zero value is clockwise too
};

/// The geometry of the edge that leaves a vertex. An arc's radius is the distance from the
/// edge's start to its centre.
struct segment {
    double xc = 0.0; ///< centre of an arc edge
    double yc = 0.0;
    int direction = CLIP_STRAIGHT;

    bool IsArc() const { return direction != CLIP_STRAIGHT; }
    bool IsCounterClockwise() const { return direction == CLIP_ARC_CCW; }
    /// The same edge run from its end to its start.
    segment Reversed() const { return {xc, yc, -direction}; }
};

/// One vertex of a ring with the edge that leaves it towards the next vertex.
struct vertex {
    double x = 0.0;
    double y = 0.0;
    segment out;
};

/// The boolean operations; the values are those callers pass.
enum ClipOperation : int {
    CLIP_UNION = 0,
    CLIP_INTERSECTION = 1,
    CLIP_A_MINUS_B = 2, ///< this polygon minus the other
    CLIP_B_MINUS_A = 3, ///< the other polygon minus this one
};

/// A crossing of two edges: its position and where it lies along each edge, 0 at the edge's
/// start and 1 at its end.
struct EdgeCrossing {
    double x = 0.0;
    double y = 0.0;
    double alpha_a = 0.0;
    double alpha_b = 0.0;
};

struct clip_polygon;

/// Result rings of `clip_polygon::Combine`, the ring traced last first.
using ClipRings = std::vector<clip_polygon>;

/// A closed ring of vertices; the last vertex's edge leads back to the first.
struct clip_polygon {
public:
    /// Appends a vertex at the end of the ring, before the first vertex; the edge that leaves
    /// it leads to the first vertex until another is added.
    void AddPoint(double x, double y, double xc = 0.0, double yc = 0.0,
                  int direction = CLIP_STRAIGHT);
    void Clear() { m_vertices.clear(); }
    clip_polygon Copy() const { return *this; }

    int CountVertices() const { return static_cast<int>(m_vertices.size()); }
    bool IsEmpty() const { return m_vertices.empty(); }
    const std::vector<vertex>& Vertices() const { return m_vertices; }

    /// The crossings strictly inside edge A (a_start to a_end) and edge B, at most 2; each
    /// edge has the geometry of its start vertex's outgoing segment. Two straight edges that
    /// meet exactly at a vertex of either are not reported as crossing: the vertices concerned
    /// are moved a tiny step along their edges instead, so that neighbouring edges see a
    /// proper crossing.
    static std::vector<EdgeCrossing> IntersectEdges(vertex& a_start, vertex& a_end, vertex& b_start,
                                                    vertex& b_end);

    /// True when the position of `v` lies inside the ring (even-odd). Positions beyond the
    /// far point of the test ray (about -1e9, -5e7) are not supported.
    bool ContainsVertex(const vertex& v) const;

    /// The rings of this polygon combined with `other` by `operation`, the ring traced last
    /// first. Both inputs stay as they are.
    ClipRings Combine(const clip_polygon& other, ClipOperation operation) const;

private:
    std::vector<vertex> m_vertices;
};
