// A part's reference, value and footprint texts as board strokes: laid out by the program's
// one text layout, turned and moved within the footprint, then placed with the part.

#include "model/parts/PartList.h"

#include "model/texts/TextLayout.h"

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

/// Where a text's points go, as one sum: the place of the anchor plus each coordinate times
/// where a unit step along it goes. Turning within the footprint, moving to the text's
/// offset and placing with the part are each such a map, and so is their chain wherever
/// none of them stops a point at the edge of the range of a Length.
struct TextMap {
    std::int64_t x0, y0; ///< where the anchor goes
    Point along_x;       ///< where a unit step along x goes, from there
    Point along_y;

    std::int64_t X(Point p) const {
        return x0 + std::int64_t{p.x} * along_x.x + std::int64_t{p.y} * along_y.x;
    }
    std::int64_t Y(Point p) const {
        return y0 + std::int64_t{p.x} * along_x.y + std::int64_t{p.y} * along_y.y;
    }
    bool InRange(Point p) const {
        const auto in_range = [](std::int64_t v) { return v >= INT_MIN && v <= INT_MAX; };
        return in_range(X(p)) && in_range(Y(p));
    }
};

/// The text's turn and move to its offset within the footprint, and the whole way to the
/// board after the placement with the part; their unit steps are asked of the turns
/// themselves.
std::pair<TextMap, TextMap> text_maps(int turn, Point offset, const PartPlacement& part) {
    const Point tx = rotate_point_90({1, 0}, turn, 0, 0);
    const Point ty = rotate_point_90({0, 1}, turn, 0, 0);
    const Point px = footprint_offset_to_board(part, {1, 0});
    const Point py = footprint_offset_to_board(part, {0, 1});
    const auto placed_step = [&](Point d) {
        return Point{d.x * px.x + d.y * py.x, d.x * px.y + d.y * py.y};
    };
    const TextMap in_footprint{offset.x, offset.y, tx, ty};
    const TextMap on_board{
        part.origin.x + std::int64_t{offset.x} * px.x + std::int64_t{offset.y} * py.x,
        part.origin.y + std::int64_t{offset.x} * px.y + std::int64_t{offset.y} * py.y,
        placed_step(tx), placed_step(ty)};
    return {in_footprint, on_board};
}

/// Whether the chain of maps places every point of the layout as the steps one by one do:
/// no step stops a point at the edge of the range. The points are whole Lengths within the
/// box of the layout, and the maps are sums, so the box's corners tell.
bool chain_is_exact(const TextLayout& layout, const std::pair<TextMap, TextMap>& maps) {
    const BoxD& b = layout.stroke_box;
    // A coordinate of INT_MIN would wrap as a quarter turn negates it.
    if (!(b.left > INT_MIN && b.bottom > INT_MIN && b.right <= INT_MAX && b.top <= INT_MAX))
        return false;
    const auto l = static_cast<Length>(b.left), r = static_cast<Length>(b.right);
    const auto lo = static_cast<Length>(b.bottom), hi = static_cast<Length>(b.top);
    for (const Point corner : {Point{l, lo}, Point{l, hi}, Point{r, lo}, Point{r, hi}})
        if (!maps.first.InRange(corner) || !maps.second.InRange(corner))
            return false;
    return true;
}

} // namespace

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
    // Nearly always the chain is exact, and each point then costs one sum.
    const std::pair<TextMap, TextMap> maps = text_maps(turn, text_offset, part);
    const TextMap& chain = maps.second;
    const bool exact = chain_is_exact(layout, maps);
    const auto placed = [&](Point p) {
        return exact ? Point{static_cast<Length>(chain.X(p)), static_cast<Length>(chain.Y(p))}
                     : place(p);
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
        const Point a = placed(first_is_upper ? line.p1 : line.p2);
        const Point b = placed(first_is_upper ? line.p2 : line.p1);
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
