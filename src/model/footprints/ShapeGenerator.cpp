// Building a footprint from its description (ShapeDescription.h): the pins placed round the
// package edge or in a grid, their pads, the silkscreen outline with its pin-1 mark, the
// reference text and the finishing values. Nothing is half-built: a description whose pins
// or outline cannot be placed leaves the footprint reset.

#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"
#include "model/footprints/ShapeDescription.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr Length OUTLINE_WIDTH = 7 * NM_PER_MIL;
/// How far the box of a SIP, header or chip lies outside its pads.
constexpr Length BOX_MARGIN = 13 * NM_PER_MIL;

/// A point in 64 bits, checked against the footprint's reach before it is kept.
struct Spot {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// Where the pin of one index goes.
struct PinPlace {
    std::int64_t index = 0;
    Spot at;
    int angle = 0;
};

bool StartsAtCorner(PinOneCorner corner) {
    return corner == PinOneCorner::BottomLeft || corner == PinOneCorner::BottomRight ||
           corner == PinOneCorner::TopLeft || corner == PinOneCorner::TopRight;
}

/// How many positions round the edge pin 1 lies from the first bottom position.
std::int64_t PinOneOffset(const ShapeDescription& s) {
    const std::int64_t h = s.row_pins, v = s.column_pins;
    switch (s.pin_one) {
    case PinOneCorner::BottomLeft:
        return 0;
    case PinOneCorner::BottomRight:
        return 2 * v + h;
    case PinOneCorner::TopLeft:
        return v;
    case PinOneCorner::TopRight:
        return v + h;
    case PinOneCorner::TopCentre:
        return h / 2 + v + 1;
    case PinOneCorner::BottomCentre:
        return h / 2 + 2 * v + h + 1;
    case PinOneCorner::LeftCentre:
        return v / 2 + 1;
    case PinOneCorner::RightCentre:
        return v / 2 + v + h + 1;
    }
    return 0;
}

/// Positions run counter-clockwise from the bottom left: the bottom row left to right, the
/// right column upward, the top row right to left, the left column downward. Pin angles turn
/// every pad's left extent away from the body.
std::vector<PinPlace> PlaceAroundEdge(const ShapeDescription& s) {
    const std::int64_t n = s.pin_count, h = s.row_pins, v = s.column_pins;
    const std::int64_t offset = PinOneOffset(s);
    std::vector<PinPlace> places;
    places.reserve(s.pin_count);
    for (std::int64_t i = 0; i < n; ++i) {
        PinPlace p;
        if (i < h)
            p.at = {i * s.pitch_h, -std::int64_t{s.bottom_y}}, p.angle = 270;
        else if (i < h + v)
            p.at = {s.right_x, (i - h) * s.pitch_v}, p.angle = 180;
        else if (i < 2 * h + v)
            p.at = {(2 * h + v - i - 1) * s.pitch_h, s.top_y}, p.angle = 90;
        else
            p.at = {-std::int64_t{s.left_x}, (2 * (h + v) - i - 1) * s.pitch_v}, p.angle = 0;
        // Clockwise from a corner, pin 1 moves to the other pin beside that corner; from a
        // centre it stays. Any grid order numbers as counter-clockwise here.
        std::int64_t x = i + offset;
        if (x >= n)
            x -= n;
        if (s.order == PinOrder::CW)
            x = StartsAtCorner(s.pin_one) ? n - x - 1 : n - x;
        if (x >= n)
            x -= n;
        p.index = x;
        places.push_back(p);
    }
    return places;
}

/// The pin index of column c and row r; the edge orders number as the grid packages' own
/// order, left to right from the top row.
std::int64_t GridIndex(PinOrder order, std::int64_t h, std::int64_t v, std::int64_t c,
                       std::int64_t r) {
    switch (order) {
    case PinOrder::LRBT:
        return r * h + c;
    case PinOrder::RLBT:
        return (r + 1) * h - c - 1;
    case PinOrder::RLTB:
        return (v - r) * h - c - 1;
    case PinOrder::BTLR:
        return c * v + r;
    case PinOrder::TBLR:
        return (c + 1) * v - r - 1;
    case PinOrder::BTRL:
        return (h - c - 1) * v + r;
    case PinOrder::TBRL:
        return (h - c) * v - r - 1;
    case PinOrder::LRTB:
    case PinOrder::CCW:
    case PinOrder::CW:
        break;
    }
    return (v - r - 1) * h + c;
}

/// Rectangle pads of two columns face out to the left and right, of two rows down and up.
int GridAngle(const ShapeDescription& s, std::int64_t c, std::int64_t r) {
    if (s.pads != DescribedPads::Rect)
        return 0;
    if (s.row_pins == 2)
        return c == 0 ? 0 : 180;
    if (s.column_pins == 2)
        return r == 0 ? 270 : 90;
    return 0;
}

/// Nothing when the grid has more places than pins.
std::optional<std::vector<PinPlace>> PlaceInGrid(const ShapeDescription& s) {
    const std::int64_t h = s.row_pins, v = s.column_pins;
    if (h * v > s.pin_count)
        return std::nullopt;
    std::vector<PinPlace> places;
    places.reserve(static_cast<std::size_t>(h * v));
    for (std::int64_t c = 0; c < h && v > 0; ++c)
        for (std::int64_t r = 0; r < v; ++r)
            places.push_back(PinPlace{.index = GridIndex(s.order, h, v, c, r),
                                      .at = {c * s.pitch_h, r * s.pitch_v},
                                      .angle = GridAngle(s, c, r)});
    return places;
}

pad SizedPad(PadShape shape, Length width) {
    return pad{.shape = shape, .width = width};
}

pad ReachingPad(PadShape shape, const ShapeDescription& s) {
    return pad{.shape = shape,
               .left_extent = s.pad_outward,
               .right_extent = s.pad_inward,
               .width = s.pad_width};
}

pad TopPad(const ShapeDescription& s, bool pin_one) {
    switch (s.pads) {
    case DescribedPads::None:
        break;
    case DescribedPads::RoundSquarePinOne:
        return SizedPad(pin_one ? PadShape::SQUARE : PadShape::ROUND, s.pad_width);
    case DescribedPads::Round:
        return SizedPad(PadShape::ROUND, s.pad_width);
    case DescribedPads::Square:
        return SizedPad(PadShape::SQUARE, s.pad_width);
    case DescribedPads::Octagon:
        return SizedPad(PadShape::OCTAGON, s.pad_width);
    case DescribedPads::Rect:
        return ReachingPad(PadShape::RECT, s);
    case DescribedPads::Oval:
        return ReachingPad(PadShape::OVAL, s);
    case DescribedPads::RoundedRect: {
        pad p = ReachingPad(PadShape::RRECT, s);
        p.corner_radius = s.corner_radius;
        return p;
    }
    }
    return pad{};
}

/// Through-hole pins round the edge get a round inner pad: as wide as the copper pad, or as
/// its length across both extents when that is shorter.
pad InnerPad(const ShapeDescription& s) {
    if (s.layout == PinLayout::Grid)
        return pad{};
    switch (s.pads) {
    case DescribedPads::None:
        break;
    case DescribedPads::RoundSquarePinOne:
    case DescribedPads::Round:
    case DescribedPads::Square:
    case DescribedPads::Octagon:
        return SizedPad(PadShape::ROUND, s.pad_width);
    case DescribedPads::Rect:
    case DescribedPads::Oval:
    case DescribedPads::RoundedRect: {
        const std::int64_t reach = std::int64_t{s.pad_outward} + s.pad_inward;
        return SizedPad(PadShape::ROUND,
                        static_cast<Length>(std::min<std::int64_t>(s.pad_width, reach)));
    }
    }
    return pad{};
}

/// The pins of all indices, named by index; a grid is moved so that pin 1 lies at the
/// origin. Nothing when an index falls outside the pins or a pin beyond the reach.
std::optional<std::vector<padstack>> BuildPins(const ShapeDescription& s,
                                               const std::vector<PinPlace>& places) {
    const std::int64_t n = s.pin_count;
    std::vector<padstack> built(s.pin_count);
    std::vector<Spot> at(s.pin_count);
    for (const PinPlace& place : places) {
        if (place.index < 0 || place.index >= n)
            return std::nullopt;
        padstack& ps = built[place.index];
        at[place.index] = place.at;
        ps.angle = place.angle;
        ps.hole = s.hole;
        ps.top = TopPad(s, place.index == 0);
        if (s.hole != 0) {
            ps.bottom = ps.top;
            ps.inner = InnerPad(s);
        }
    }
    const Spot origin = s.layout == PinLayout::Grid ? at[0] : Spot{};
    for (std::size_t i = 0; i < built.size(); ++i) {
        const Spot p{at[i].x - origin.x, at[i].y - origin.y};
        if (!within_described_reach(p.x) || !within_described_reach(p.y))
            return std::nullopt;
        built[i].x = static_cast<Length>(p.x);
        built[i].y = static_cast<Length>(p.y);
        built[i].name = fmt::format("{}", i + 1);
    }
    return built;
}

/// A DIP or SOIC body between the rows, notched at its left end.
std::vector<Spot> NotchedBody(const ShapeDescription& s) {
    const std::int64_t w = (std::int64_t{s.row_pins} - 1) * s.pitch_h;
    const std::int64_t q = s.pitch_h / 4;
    const auto twelfths = [&s](std::int64_t k) { return k * s.top_y / 12; };
    return {{0, twelfths(1) + s.pad_inward},
            {w, twelfths(1) + s.pad_inward},
            {w, twelfths(11) - s.pad_inward},
            {0, twelfths(11) - s.pad_inward},
            {0, twelfths(7)},
            {q, twelfths(7)},
            {q, twelfths(5)},
            {0, twelfths(5)}};
}

/// The box spanned by a PLCC's or QFP's rows with a corner cut PH long or a notch PH/2 wide
/// and deep at pin 1.
std::vector<Spot> MarkedBox(const ShapeDescription& s) {
    const std::int64_t w = (std::int64_t{s.row_pins} - 1) * s.pitch_h;
    const std::int64_t t = (std::int64_t{s.column_pins} - 1) * s.pitch_v;
    const std::int64_t p = s.pitch_h, q = s.pitch_h / 4, h = s.pitch_h / 2;
    const std::int64_t mx = w / 2, my = t / 2;
    switch (s.pin_one) {
    case PinOneCorner::BottomLeft:
        return {{0, p}, {p, 0}, {w, 0}, {w, t}, {0, t}};
    case PinOneCorner::BottomRight:
        return {{0, 0}, {w - p, 0}, {w, p}, {w, t}, {0, t}};
    case PinOneCorner::TopRight:
        return {{0, 0}, {w, 0}, {w, t - p}, {w - p, t}, {0, t}};
    case PinOneCorner::TopLeft:
        return {{0, 0}, {w, 0}, {w, t}, {p, t}, {0, t - p}};
    case PinOneCorner::TopCentre:
        return {{0, 0},          {w, 0},          {w, t},      {mx + q, t},
                {mx + q, t - h}, {mx - q, t - h}, {mx - q, t}, {0, t}};
    case PinOneCorner::BottomCentre:
        return {{0, 0}, {mx - q, 0}, {mx - q, h}, {mx + q, h}, {mx + q, 0}, {w, 0}, {w, t}, {0, t}};
    case PinOneCorner::RightCentre:
        return {{0, 0},          {w, 0},      {w, my - q}, {w - h, my - q},
                {w - h, my + q}, {w, my + q}, {w, t},      {0, t}};
    case PinOneCorner::LeftCentre:
        return {{0, 0}, {w, 0}, {w, t}, {0, t}, {0, my + q}, {h, my + q}, {h, my - q}, {0, my - q}};
    }
    return {};
}

/// A box 13 mil outside the pads.
std::vector<Spot> BoxAround(const Rect& b) {
    const std::int64_t left = std::int64_t{b.left} - BOX_MARGIN;
    const std::int64_t right = std::int64_t{b.right} + BOX_MARGIN;
    const std::int64_t bottom = std::int64_t{b.bottom} - BOX_MARGIN;
    const std::int64_t top = std::int64_t{b.top} + BOX_MARGIN;
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// The corners of the package's outline, from the bounds of its pads; none for a hole.
std::vector<Spot> OutlineCorners(const ShapeDescription& s, const Rect& pad_bounds) {
    switch (s.package) {
    case DescribedPackage::Hole:
        break;
    case DescribedPackage::Dip:
    case DescribedPackage::Soic:
        return NotchedBody(s);
    case DescribedPackage::Plcc:
    case DescribedPackage::Qfp:
        return MarkedBox(s);
    case DescribedPackage::Sip:
    case DescribedPackage::Header:
    case DescribedPackage::Chip:
        return BoxAround(pad_bounds);
    }
    return {};
}

TextPlacement ReferenceText(const ShapeDescription& s) {
    TextPlacement t{.size = s.text_size, .angle = 0, .stroke_width = s.text_size / 10};
    switch (s.package) {
    case DescribedPackage::Hole:
    case DescribedPackage::Dip:
    case DescribedPackage::Soic:
        t.x = t.y = s.pitch_h;
        break;
    default:
        t.x = s.right_x / 4;
        t.y = s.top_y / 2;
        break;
    }
    return t;
}

} // namespace

DescriptionResult CShape::MakeFromString(std::string_view shape_name,
                                         std::string_view description_text) {
    Clear();
    const std::optional<ShapeDescription> s = read_shape_description(description_text);
    if (!s)
        return DescriptionResult::Refused;
    const std::optional<std::vector<PinPlace>> places =
        s->layout == PinLayout::Edge ? PlaceAroundEdge(*s) : PlaceInGrid(*s);
    std::optional<std::vector<padstack>> built;
    if (places)
        built = BuildPins(*s, *places);
    if (!built)
        return DescriptionResult::Refused;

    pins = std::move(*built);
    const std::vector<Spot> corners = OutlineCorners(*s, GetBounds(true));
    if (!std::ranges::all_of(corners, [](const Spot& c) {
            return within_described_reach(c.x) && within_described_reach(c.y);
        })) {
        Clear();
        return DescriptionResult::Refused;
    }
    if (!corners.empty()) {
        const auto point = [](const Spot& c) {
            return Point{static_cast<Length>(c.x), static_cast<Length>(c.y)};
        };
        CPolyLine& outline = outlines.emplace_back();
        const Point first = point(corners.front());
        outline.BeginPolyline(0, OUTLINE_WIDTH, 0, first.x, first.y, CPolyLine::NO_HATCH);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Point p = point(corners[i]);
            outline.AddCorner(p.x, p.y, SideStyle::STRAIGHT, false);
        }
        outline.CloseContour(SideStyle::STRAIGHT, false);
    }
    ref_text = ReferenceText(*s);
    GenerateSelectionRectangle();
    name = cut_to_characters(shape_name, FOOTPRINT_NAME_MAX);
    units = s->units;
    const Point c = GetDefaultCentroid();
    centroid = Centroid{.type = CentroidType::Default, .x = c.x, .y = c.y, .angle = 0};
    return DescriptionResult::Built;
}
