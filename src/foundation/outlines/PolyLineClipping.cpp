// Outlines through the polygon clipping library: flattening an outline into straight-edged
// contours, combining such polygons, and rebuilding an outline from the result. This is the
// only file that knows the library. It works on whole nanometres and keeps every input corner
// exactly, three in a line included, because arc recovery finds arcs by their corners.

#include "foundation/outlines/GpcClip.h"
#include "foundation/outlines/PolyLine.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdlib>

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using ClipperLib::PolyNode;
using ClipperLib::PolyTree;

// Arc sides are flattened into at least this many points, one more for every step of this
// many nanometres of |dx| + |dy|.
constexpr int MIN_ARC_POINTS = 18;
constexpr std::int64_t NM_PER_ARC_POINT = 1270000;

IntPoint to_int_point(PointD p) {
    return IntPoint(static_cast<cInt>(std::llround(p.x)), static_cast<cInt>(std::llround(p.y)));
}

Path to_path(const GpcContour& contour) {
    Path path;
    path.reserve(contour.vertices.size());
    for (PointD p : contour.vertices) {
        path.push_back(to_int_point(p));
    }
    return path;
}

Paths to_paths(const GpcPolygon& polygon) {
    Paths paths;
    for (const GpcContour& contour : polygon.contours) {
        paths.push_back(to_path(contour));
    }
    return paths;
}

GpcContour to_contour(const Path& path, bool hole) {
    GpcContour contour{hole, {}};
    contour.vertices.reserve(path.size());
    for (const IntPoint& p : path) {
        contour.vertices.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
    }
    return contour;
}

// An outer contour, then its holes, then the islands inside those holes, and so on.
void add_outer(const PolyNode& outer, GpcPolygon& out) {
    out.contours.push_back(to_contour(outer.Contour, false));
    for (const PolyNode* hole : outer.Childs) {
        out.contours.push_back(to_contour(hole->Contour, true));
    }
    for (const PolyNode* hole : outer.Childs) {
        for (const PolyNode* island : hole->Childs) {
            add_outer(*island, out);
        }
    }
}

GpcPolygon to_polygon(const PolyTree& tree) {
    GpcPolygon out;
    for (const PolyNode* outer : tree.Childs) {
        add_outer(*outer, out);
    }
    return out;
}

// Both inputs are read even-odd, as a self-crossing outline is meant: every loop is filled.
// (A PolyTree owns its nodes through raw pointers and must not be copied.)
void execute(ClipperLib::ClipType type, const Paths& subject, const Paths& clip, PolyTree& out) {
    ClipperLib::Clipper clipper;
    clipper.PreserveCollinear(true);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    clipper.Execute(type, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
}

ClipperLib::ClipType to_clip_type(GpcOp op) {
    switch (op) {
    case GpcOp::DIFFERENCE:
        return ClipperLib::ctDifference;
    case GpcOp::INTERSECTION:
        return ClipperLib::ctIntersection;
    case GpcOp::XOR:
        return ClipperLib::ctXor;
    case GpcOp::UNION:
        break;
    }
    return ClipperLib::ctUnion;
}

int arc_point_count(Point a, Point b) {
    std::int64_t span = std::llabs(std::int64_t{b.x} - a.x) + std::llabs(std::int64_t{b.y} - a.y);
    return static_cast<int>(std::max<std::int64_t>(MIN_ARC_POINTS, span / NM_PER_ARC_POINT));
}

} // namespace

GpcPolygon gpc_polygon_clip(GpcOp op, const GpcPolygon& subject, const GpcPolygon& clip) {
    PolyTree tree;
    execute(to_clip_type(op), to_paths(subject), to_paths(clip), tree);
    return to_polygon(tree);
}

// The contour's corners in order, each arc side replaced by its start corner and the points
// inside it. Arc points are rounded to whole nanometres; a point that rounds onto the one
// before it or onto the side's end corner is left out, so that the clipper drops none of
// them and the arc's recorded count stays true.
static Path flatten_contour(const CPolyLine& outline, int contour, std::vector<CArc>& arcs) {
    Path path;
    const int first = outline.GetContourFirstCorner(contour);
    const int last = outline.GetContourLastCorner(contour);
    for (int i = first; i <= last; ++i) {
        const CPolyPt& a = outline.GetCorner(i);
        const CPolyPt& b = outline.GetCorner(i == last ? first : i + 1);
        const SideStyle style = outline.GetSideStyle(i);
        path.push_back(IntPoint(a.x, a.y));
        auto sweep = arc_side_sweep(a.x, a.y, b.x, b.y, style);
        if (!sweep) {
            continue; // straight, or an arc style on an axis-parallel side
        }
        CArc arc{style, {a.x, a.y}, {b.x, b.y}, 1, false};
        const int n = arc_point_count(arc.start, arc.end);
        const IntPoint end(b.x, b.y);
        for (int step = 1; step < n; ++step) {
            IntPoint p = to_int_point(ellipse_arc_step_point(*sweep, step, n));
            if (p == path.back() || p == end) {
                continue;
            }
            path.push_back(p);
            ++arc.n;
        }
        arcs.push_back(arc);
    }
    return path;
}

std::optional<std::vector<CArc>> CPolyLine::BuildGpcPolygon(int contour) {
    ReleaseGpcPolygon();
    const int contours = CountContours();
    if (contour < -1 || contour >= contours) {
        return std::nullopt;
    }
    if (!IsClosed() && (contour == -1 || contour == contours - 1)) {
        return std::nullopt; // an open contour encloses nothing
    }
    std::vector<CArc> arcs;
    const int from = contour == -1 ? 0 : contour;
    const int to = contour == -1 ? contours - 1 : contour;
    Paths built;
    PolyTree tree;
    for (int k = from; k <= to; ++k) {
        // The outer boundary is united (which cleans a self-crossing one); holes are cut out.
        const auto type = k == from ? ClipperLib::ctUnion : ClipperLib::ctDifference;
        execute(type, built, {flatten_contour(*this, k, arcs)}, tree);
        ClipperLib::PolyTreeToPaths(tree, built);
    }
    m_gpc_poly = to_polygon(tree);
    return arcs;
}

void CPolyLine::ReleaseGpcPolygon() {
    m_gpc_poly.Clear();
}

// Builds an outline from one outer contour of the flattened polygon, with straight sides.
static void set_contour(CPolyLine& outline, const CPolyLine& model, const GpcContour& contour,
                        bool draw) {
    const std::vector<PointD>& v = contour.vertices;
    outline.BeginPolyline(model.GetLayerNumber(), model.GetLineWidth(), model.GetSelectorSize(),
                          static_cast<Length>(v[0].x), static_cast<Length>(v[0].y),
                          model.GetHatch(), model.GetOwnerId(), model.GetOwnerPtr());
    for (std::size_t i = 1; i < v.size(); ++i) {
        outline.AddCorner(static_cast<Length>(v[i].x), static_cast<Length>(v[i].y),
                          SideStyle::STRAIGHT, false);
    }
    outline.CloseContour(SideStyle::STRAIGHT, draw);
}

static void add_hole(CPolyLine& outline, const GpcContour& contour) {
    for (PointD p : contour.vertices) {
        outline.AddCorner(static_cast<Length>(p.x), static_cast<Length>(p.y), SideStyle::STRAIGHT,
                          false);
    }
    outline.CloseContour(SideStyle::STRAIGHT, false);
}

int CPolyLine::RebuildWithGpc(std::vector<std::unique_ptr<CPolyLine>>* new_outlines,
                              bool keep_arcs) {
    std::optional<std::vector<CArc>> arcs = BuildGpcPolygon(-1);
    RemoveFromDisplayList();
    if (!arcs) {
        return 0; // an open outline is left as it is
    }
    // Each hole follows the outer contour that holds it, so its owner is the outline that
    // contour became (or nothing, when that contour was dropped).
    const GpcPolygon polygon = std::move(m_gpc_poly);
    ReleaseGpcPolygon();
    std::vector<std::unique_ptr<CPolyLine>> extra;
    int outers = 0;
    CPolyLine* owner = nullptr;
    for (const GpcContour& contour : polygon.contours) {
        if (contour.hole) {
            if (owner != nullptr) {
                add_hole(*owner, contour);
            }
            continue;
        }
        ++outers;
        if (outers == 1) {
            set_contour(*this, *this, contour, true);
            owner = this;
        } else if (new_outlines != nullptr) {
            extra.push_back(std::make_unique<CPolyLine>());
            set_contour(*extra.back(), *this, contour, false);
            owner = extra.back().get();
        } else {
            owner = nullptr;
        }
    }
    if (new_outlines != nullptr) {
        for (auto& outline : extra) {
            new_outlines->push_back(std::move(outline));
        }
    }
    if (keep_arcs) {
        RecoverArcSides(*arcs, new_outlines);
    }
    return outers;
}
