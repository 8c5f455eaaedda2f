// A part's reference, value and footprint texts as board strokes: laid out by the program's
// one text layout, turned and moved within the footprint, then placed with the part.

#include "model/parts/PartList.h"

#include "model/texts/TextLayout.h"

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <climits>

PartTextStrokes generate_part_text_strokes(std::string_view text, Length size, int text_angle,
                                           Point text_offset, Length stroke_width,
                                           const PartPlacement& part, const CStrokeFont& font) {
    const TextLayout layout = LayOutText(font, text, size, false);
    PartTextStrokes out;
    if (layout.strokes.empty())
        return out;
    const int turn = normalize_angle(text_angle);
    const auto place = [&](Point p) {
        const Point q = rotate_point_90(p, turn, 0, 0);
        return footprint_to_board(part, {text_offset.x + q.x, text_offset.y + q.y});
    };
    Rect bounds{INT_MAX, INT_MIN, INT_MIN, INT_MAX};
    out.strokes.reserve(layout.strokes.size());
    for (const TextLayout::Line& line : layout.strokes) {
        for (const Point& p : {line.p1, line.p2}) {
            bounds.left = std::min(bounds.left, p.x);
            bounds.right = std::max(bounds.right, p.x);
            bounds.bottom = std::min(bounds.bottom, p.y);
            bounds.top = std::max(bounds.top, p.y);
        }
        // The upper end first, so that strokes compare alike however the font stores them.
        const bool first_is_upper = line.p1.y > line.p2.y;
        const Point a = place(first_is_upper ? line.p1 : line.p2);
        const Point b = place(first_is_upper ? line.p2 : line.p1);
        out.strokes.push_back({stroke_width, a.x, a.y, b.x, b.y, DL_LINE, nullptr});
    }
    const Length half = stroke_width / 2;
    out.rect = {bounds.left - half, bounds.top + half, bounds.right + half, bounds.bottom - half};
    return out;
}
