#pragma once
// Builds test outlines from lists of corners: every contour but the last is closed, the last
// one closed or left open.

#include "foundation/outlines/PolyLine.h"

#include <vector>

struct TestContour {
    std::vector<Point> corners;
    std::vector<SideStyle> styles = {}; ///< style of the side starting at each corner
};

inline SideStyle StyleAt(const TestContour& c, std::size_t i) {
    return i < c.styles.size() ? c.styles[i] : SideStyle::STRAIGHT;
}

/// Fills `poly` without drawing it; draw with ShowOnDisplayList afterwards.
inline void BuildOutline(CPolyLine& poly, const std::vector<TestContour>& contours,
                         bool close_last = true, int layer = 12, int hatch = CPolyLine::NO_HATCH,
                         Length selector_size = 0, id owner_id = id(ID_BOARD, 1, 0)) {
    bool first = true;
    for (std::size_t k = 0; k < contours.size(); ++k) {
        const TestContour& c = contours[k];
        for (std::size_t i = 0; i < c.corners.size(); ++i) {
            const Point p = c.corners[i];
            if (first) {
                poly.BeginPolyline(layer, 25400, selector_size, p.x, p.y, hatch, owner_id);
                first = false;
            } else {
                // The style given to AddCorner is that of the side leading to the new corner.
                poly.AddCorner(p.x, p.y, i == 0 ? SideStyle::STRAIGHT : StyleAt(c, i - 1), false);
            }
        }
        if (close_last || k + 1 < contours.size()) {
            poly.CloseContour(StyleAt(c, c.corners.size() - 1), false);
        }
    }
}

inline TestContour Square(Length x0, Length y0, Length size) {
    return TestContour{{{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}}};
}
