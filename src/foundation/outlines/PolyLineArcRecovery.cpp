// Restoring arc sides after clipping: an arc flattened into n points comes back where its
// start and end corners are found exactly n corners apart in a contour, in either direction.

#include "foundation/outlines/PolyLine.h"

namespace {

constexpr int MARKED = 1;

bool at(const CPolyPt& corner, Point p) {
    return corner.x == p.x && corner.y == p.y;
}

SideStyle reversed(SideStyle style) {
    return style == SideStyle::ARC_CW ? SideStyle::ARC_CCW : SideStyle::ARC_CW;
}

} // namespace

void CPolyLine::RecoverArcSides(std::vector<CArc>& arcs,
                                std::vector<std::unique_ptr<CPolyLine>>* outlines) {
    std::vector<CPolyLine*> targets{this};
    if (outlines != nullptr) {
        for (auto& outline : *outlines) {
            targets.push_back(outline.get());
        }
    }
    for (CPolyLine* outline : targets) {
        outline->RemoveFromDisplayList();
        for (CPolyPt& corner : outline->m_corner) {
            corner.utility = 0;
        }
    }
    for (CArc& arc : arcs) {
        for (CPolyLine* outline : targets) {
            if (outline->RestoreArc(arc)) {
                arc.found = true;
                break;
            }
        }
    }
    for (CPolyLine* outline : targets) {
        outline->DeleteMarkedCorners();
    }
}

// Finds the arc in the first closed contour that holds it, gives its start corner the arc's
// style (or the reversed style at its end corner, when the contour runs the other way) and
// marks the corners in between.
bool CPolyLine::RestoreArc(const CArc& arc) {
    if (arc.n < 1 || (arc.style != SideStyle::ARC_CW && arc.style != SideStyle::ARC_CCW)) {
        return false;
    }
    const int contours = CountContours();
    for (int k = 0; k < contours; ++k) {
        const int first = GetContourFirstCorner(k);
        const int last = GetContourLastCorner(k);
        const int count = last - first + 1;
        // An open contour has no closing side to wrap over.
        if (count <= arc.n + 1 || !m_corner[last].end_contour) {
            continue;
        }
        auto corner = [&](int offset) { return first + ((offset % count) + count) % count; };
        for (int u = first; u <= last; ++u) {
            if (!at(m_corner[u], arc.start)) {
                continue;
            }
            int from = u;
            int to = corner(u - first + arc.n);
            SideStyle style = arc.style;
            if (!at(m_corner[to], arc.end)) {
                to = corner(u - first - arc.n);
                if (!at(m_corner[to], arc.end)) {
                    continue;
                }
                from = to; // the clipper reversed the contour
                to = u;
                style = reversed(arc.style);
            }
            m_side_style[from] = style;
            for (int i = 1; i < arc.n; ++i) {
                m_corner[corner(from - first + i)].utility = MARKED;
            }
            return true;
        }
    }
    return false;
}

// Removes the marked corners, contour by contour. A contour keeps its end flag on its last
// remaining corner and stays even when only two corners (both starting arcs) remain.
void CPolyLine::DeleteMarkedCorners() {
    std::vector<CPolyPt> corners;
    std::vector<SideStyle> styles;
    corners.reserve(m_corner.size());
    styles.reserve(m_side_style.size());
    for (std::size_t i = 0; i < m_corner.size(); ++i) {
        CPolyPt corner = m_corner[i];
        if (corner.utility == MARKED) {
            if (corner.end_contour && !corners.empty() && !corners.back().end_contour) {
                corners.back().end_contour = true;
            }
            continue;
        }
        corners.push_back(corner);
        styles.push_back(m_side_style[i]);
    }
    m_corner = std::move(corners);
    m_side_style = std::move(styles);
}
