/*
 * Lays a string out in the stroke font about the origin, then turns both ends of every stroke
 * there and moves them to the anchor. Turning before moving is what keeps the anchor itself at (x,
 * y).
 */
#include "model/footprints/PlacedText.h"

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

Length clamp_to_length(std::int64_t v) {
    return static_cast<Length>(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                                        std::numeric_limits<Length>::max()));
}

} // namespace

Point TurnAndPlace(Point p, int angle, Length x, Length y) {
    const Point turned = rotate_point_90(p, angle, 0, 0);
    // Added in 64 bits and then clamped, so strokes beyond the coordinate range flatten against
    // its edge instead of wrapping around.
    return {clamp_to_length(std::int64_t{turned.x} + x),
            clamp_to_length(std::int64_t{turned.y} + y)};
}

PlacedText PlaceText(const CStrokeFont& font, std::string_view str, Length size, Length x, Length y,
                     int angle) {
    const TextLayout layout = LayOutText(font, str, size, false);
    PlacedText out{.strokes = {}, .cursor = layout.cursor, .scale = layout.scale};
    out.strokes.reserve(layout.strokes.size());
    for (const TextLayout::Line& line : layout.strokes)
        out.strokes.push_back(
            {TurnAndPlace(line.p1, angle, x, y), TurnAndPlace(line.p2, angle, x, y)});
    return out;
}
