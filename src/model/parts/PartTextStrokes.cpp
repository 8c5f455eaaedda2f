// A part's reference, value and footprint texts as board strokes: laid out by the program's
// one text layout, turned and moved within the footprint, then placed with the part.

#include "model/parts/PartList.h"

#include "model/texts/TextLayout.h"

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

PartTextStrokes generate_part_text_strokes(std::string_view text, Length size, int text_angle,
                                           Point text_offset, Length stroke_width,
                                           const PartPlacement& part, const CStrokeFont& font) {
    const TextLayout layout = LayOutText(font, text, size, false);
    PartTextStrokes out;
    if (layout.strokes.empty())
        return out;
    const int turn = normalize_angle(text_angle);
    // Sums in 64 bits, kept within the range: readers and dialogs refuse texts that reach
    // beyond it (part_text_fits), so this only guards what they let through.
    const auto clamped = [](std::int64_t v) {
        return static_cast<Length>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    };
    const FootprintToBoard to_board(part);
    const auto place = [&](Point p) {
        const Point q = rotate_point_90(p, turn, 0, 0);
        return to_board({clamped(std::int64_t{text_offset.x} + q.x),
                                         clamped(std::int64_t{text_offset.y} + q.y)});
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
    const std::int64_t half = stroke_width / 2;
    out.rect = {clamped(bounds.left - half), clamped(bounds.top + half),
                clamped(bounds.right + half), clamped(bounds.bottom - half)};
    return out;
}

bool part_text_fits(std::string_view text, Length size, int text_angle, Point text_offset,
                    Length stroke_width, const PartPlacement& part, const CStrokeFont& font) {
    const auto fits = [&](const BoxD& reach) {
        const BoxD in_footprint = move_box(rotate_box_90(reach, normalize_angle(text_angle)),
                                           text_offset.x, text_offset.y);
        return box_fits_length(footprint_box_to_board(part, in_footprint));
    };
    // Nearly every text fits by far, which the glyphs' boxes tell without a layout.
    if (const std::optional<BoxD> bound = TextReachBound(font, text, size, stroke_width, false);
        bound && fits(*bound))
        return true;
    return fits(TextReach(LayOutText(font, text, size, false), size, stroke_width));
}
