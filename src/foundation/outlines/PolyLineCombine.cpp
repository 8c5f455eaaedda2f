// Clipping an outline by another with the arc-capable ring clipper, in whole mils and with
// straight edges: the outer contours only, and only the first result ring is kept.

#include "foundation/outlines/ClipPolygon.h"
#include "foundation/outlines/PolyLine.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Mils back to nanometres, truncated toward zero and kept within the coordinate range.
Length mils_to_nm(double mils) {
    double nm = std::trunc(mils * NM_PER_MIL);
    nm = std::clamp(nm, double{std::numeric_limits<Length>::min()},
                    double{std::numeric_limits<Length>::max()});
    return static_cast<Length>(nm);
}

} // namespace

void CPolyLine::BuildClipperPolygon() {
    if (!m_clipper_poly) {
        m_clipper_poly.reset(new clip_polygon);
    }
    m_clipper_poly->Clear();
    if (CountCorners() == 0) {
        return;
    }
    const int last = GetContourLastCorner(0);
    for (int i = GetContourFirstCorner(0); i <= last; ++i) {
        // Integer division truncates toward zero: whole mils.
        m_clipper_poly->AddPoint(m_corner[i].x / NM_PER_MIL, m_corner[i].y / NM_PER_MIL);
    }
}

void CPolyLine::ReleaseClipperPolygon() {
    if (m_clipper_poly) {
        m_clipper_poly->Clear();
    }
}

void CPolyLine::CombineByClipper(int operation, CPolyLine& other) {
    if (operation < CLIP_UNION || operation > CLIP_B_MINUS_A) {
        throw std::out_of_range("CPolyLine::CombineByClipper: unknown operation");
    }
    RemoveFromDisplayList();
    other.BuildClipperPolygon();
    BuildClipperPolygon();
    ClipRings rings =
        m_clipper_poly->Combine(*other.m_clipper_poly, static_cast<ClipOperation>(operation));
    ReleaseClipperPolygon();
    other.ReleaseClipperPolygon();
    // Nothing left, or only a sliver without area: the outline stays as it was rather than
    // becoming an outline of fewer than three corners.
    if (!rings.empty() && rings.front().CountVertices() >= 3) {
        const std::vector<vertex>& ring = rings.front().Vertices();
        BeginPolyline(m_layer, m_w, m_sel_box, mils_to_nm(ring[0].x), mils_to_nm(ring[0].y),
                      m_hatch, m_id, m_ptr);
        for (std::size_t i = 1; i < ring.size(); ++i) {
            AddCorner(mils_to_nm(ring[i].x), mils_to_nm(ring[i].y), SideStyle::STRAIGHT, false);
        }
        CloseContour(SideStyle::STRAIGHT, false);
    }
    ShowOnDisplayList();
}
