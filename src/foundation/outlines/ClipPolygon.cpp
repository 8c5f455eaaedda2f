// Combining two clipper rings: crossings are inserted into working copies of both rings,
// marked as entries and exits, and the result rings are traced along them.

#include "foundation/outlines/ClipPolygon.h"

#include <algorithm>
#include <stdexcept>

void clip_polygon::AddPoint(double x, double y, double xc, double yc, int direction) {
    m_vertices.push_back({x, y, {xc, yc, direction}});
}

bool clip_polygon::ContainsVertex(const vertex& v) const {
    // The ray and the ring are copies: a degenerate crossing nudges their vertices, and
    // that must not move the caller's vertices.
    std::vector<vertex> ring = m_vertices;
    vertex far{-1e9, -5e7, {}};
    vertex point{v.x, v.y, {}};
    const std::size_t n = ring.size();
    std::size_t crossings = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crossings += IntersectEdges(far, point, ring[i], ring[(i + 1) % n]).size();
    }
    return crossings % 2 == 1;
}

namespace {

// One vertex of a ring under combination. Original vertices come first in a ring's array,
// in ring order; crossings are appended and linked in.
struct Node {
    vertex v;      ///< working position; degenerate crossings nudge it
    double x0, y0; ///< the position as given, which result rings take
    int next = 0;
    int prev = 0;
    bool crossing = false;
    int neighbour = -1; ///< a crossing's twin in the other ring
    double alpha = 0.0;
    bool entry = false;
    bool visited = false;
};

struct Ring {
    std::vector<Node> nodes;
    int originals = 0;

    explicit Ring(const std::vector<vertex>& vertices) {
        originals = static_cast<int>(vertices.size());
        for (int i = 0; i < originals; ++i) {
            const vertex& v = vertices[i];
            nodes.push_back({v, v.x, v.y, (i + 1) % originals, (i + originals - 1) % originals});
        }
    }

    // A crossing on the edge from original vertex `start` to the next original vertex, after
    // the crossings of smaller alpha that are already there; returns its index.
    int InsertCrossing(int start, const EdgeCrossing& c, double alpha, const segment& edge) {
        int after = start;
        while (nodes[nodes[after].next].crossing && nodes[nodes[after].next].alpha < alpha) {
            after = nodes[after].next;
        }
        int index = static_cast<int>(nodes.size());
        Node node{{c.x, c.y, edge}, c.x, c.y, nodes[after].next, after};
        node.crossing = true;
        node.alpha = alpha;
        nodes.push_back(node);
        nodes[nodes[after].next].prev = index;
        nodes[after].next = index;
        return index;
    }

    clip_polygon Originals() const {
        clip_polygon p;
        for (int i = 0; i < originals; ++i) {
            p.AddPoint(nodes[i].v.x, nodes[i].v.y, nodes[i].v.out.xc, nodes[i].v.out.yc,
                       nodes[i].v.out.direction);
        }
        return p;
    }

    // Alternating entry flags along the ring, the first crossing's given.
    void MarkEntries(bool first_entry) {
        bool entry = first_entry;
        int i = 0;
        do {
            if (nodes[i].crossing) {
                nodes[i].entry = entry;
                entry = !entry;
            }
            i = nodes[i].next;
        } while (i != 0);
    }

    // The geometry of the edge that leaves node `i` in the given direction.
    segment Leaving(int i, bool forward) const {
        return forward ? nodes[i].v.out : nodes[nodes[i].prev].v.out.Reversed();
    }
};

void insert_crossings(Ring& a, Ring& b) {
    for (int ia = 0; ia < a.originals; ++ia) {
        int ia_end = (ia + 1) % a.originals;
        for (int ib = 0; ib < b.originals; ++ib) {
            int ib_end = (ib + 1) % b.originals;
            auto found = clip_polygon::IntersectEdges(a.nodes[ia].v, a.nodes[ia_end].v,
                                                      b.nodes[ib].v, b.nodes[ib_end].v);
            for (const EdgeCrossing& c : found) {
                int na = a.InsertCrossing(ia, c, c.alpha_a, a.nodes[ia].v.out);
                int nb = b.InsertCrossing(ib, c, c.alpha_b, b.nodes[ib].v.out);
                a.nodes[na].neighbour = nb;
                b.nodes[nb].neighbour = na;
            }
        }
    }
}

// Which side of the other ring each ring's first crossing starts on, by operation.
struct EntryRule {
    bool a_entry_when_inside;
    bool b_entry_when_inside;
};

constexpr EntryRule ENTRY_RULES[] = {
    {true, true},   // union
    {false, false}, // intersection
    {true, false},  // A minus B
    {false, true},  // B minus A
};

// Traces one result ring from the unvisited crossing `start` of ring A.
clip_polygon trace_ring(Ring& a, Ring& b, int start) {
    Ring* rings[2] = {&a, &b};
    clip_polygon out;
    int side = 0;
    int current = start;
    segment first_leaving = a.Leaving(start, a.nodes[start].entry);
    while (!rings[side]->nodes[current].visited) {
        Ring& ring = *rings[side];
        ring.nodes[current].visited = true;
        if (ring.nodes[current].neighbour >= 0) {
            rings[1 - side]->nodes[ring.nodes[current].neighbour].visited = true;
        }
        bool forward = ring.nodes[current].entry;
        int p = current;
        while (true) {
            p = forward ? ring.nodes[p].next : ring.nodes[p].prev;
            const Node& node = ring.nodes[p];
            if (node.crossing || p == current) {
                // The ring goes on along the other ring from here; the copy takes the
                // geometry of that next walk (or of the first, when the ring closes).
                int twin = node.neighbour;
                Ring& other = *rings[1 - side];
                segment leaving = first_leaving;
                if (twin >= 0 && !other.nodes[twin].visited) {
                    leaving = other.Leaving(twin, other.nodes[twin].entry);
                }
                out.AddPoint(node.x0, node.y0, leaving.xc, leaving.yc, leaving.direction);
                break;
            }
            segment leaving = ring.Leaving(p, forward);
            out.AddPoint(node.x0, node.y0, leaving.xc, leaving.yc, leaving.direction);
        }
        if (ring.nodes[p].neighbour < 0) {
            break;
        }
        current = ring.nodes[p].neighbour;
        side = 1 - side;
    }
    return out;
}

// The result when the rings do not cross: whichever one contains the other decides.
ClipRings without_crossings(const clip_polygon& a, const clip_polygon& b, bool a_inside_b,
                            bool b_inside_a, ClipOperation operation) {
    ClipRings rings;
    switch (operation) {
    case CLIP_UNION:
        rings = a_inside_b ? ClipRings{b} : b_inside_a ? ClipRings{a} : ClipRings{a, b};
        break;
    case CLIP_INTERSECTION:
        // Rings that do not meet at all leave this ring as it is, as outline clipping expects.
        rings = {b_inside_a && !a_inside_b ? b : a};
        break;
    case CLIP_A_MINUS_B:
        rings = a_inside_b ? ClipRings{} : ClipRings{a};
        break;
    case CLIP_B_MINUS_A:
        rings = b_inside_a ? ClipRings{} : ClipRings{b};
        break;
    }
    std::erase_if(rings, [](const clip_polygon& p) { return p.IsEmpty(); });
    return rings;
}

} // namespace

ClipRings clip_polygon::Combine(const clip_polygon& other, ClipOperation operation) const {
    if (operation < CLIP_UNION || operation > CLIP_B_MINUS_A) {
        throw std::out_of_range("clip_polygon::Combine: unknown operation");
    }
    if (IsEmpty() || other.IsEmpty()) {
        return without_crossings(*this, other, false, false, operation);
    }
    Ring a(m_vertices);
    Ring b(other.m_vertices);
    insert_crossings(a, b);

    bool a_inside_b = b.Originals().ContainsVertex(a.nodes[0].v);
    bool b_inside_a = a.Originals().ContainsVertex(b.nodes[0].v);
    if (a.nodes.size() == static_cast<std::size_t>(a.originals)) {
        return without_crossings(*this, other, a_inside_b, b_inside_a, operation);
    }
    const EntryRule& rule = ENTRY_RULES[operation];
    a.MarkEntries(a_inside_b == rule.a_entry_when_inside);
    b.MarkEntries(b_inside_a == rule.b_entry_when_inside);

    ClipRings traced;
    while (true) {
        int start = a.nodes[0].next;
        while (start != 0 && !(a.nodes[start].crossing && !a.nodes[start].visited)) {
            start = a.nodes[start].next;
        }
        if (start == 0) {
            break;
        }
        traced.push_back(trace_ring(a, b, start));
    }
    std::reverse(traced.begin(), traced.end());
    return traced;
}
