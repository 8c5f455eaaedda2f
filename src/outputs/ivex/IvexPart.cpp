/*
 * Gathers one part's outlines, texts, holes and pins in a reused CShape and completes it for
 * writing. Begin resets what belongs to a single part, the Add methods fill the shape while the
 * outlines and holes widen a shared extent, and Finish derives the remaining pins and the
 * selection rectangle before it moves the origin to the grip. Written then clears what must not
 * reach the next part. Sums of coordinates are formed in 64 bits and narrowed by ivex_fit_length,
 * which throws when one passes the limit.
 */
#include "outputs/ivex/IvexPart.h"

#include "model/texts/TextList.h"
#include "platform/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

/// The selection rectangle reaches this far beyond the extent: 8 mil.
constexpr std::int64_t SELECTION_MARGIN = 203200;
/// A mounting hole's inner pad is at most the hole plus 20 mil.
constexpr std::int64_t MOUNTING_INNER_RING = 508000;
constexpr Length DEFAULT_REF_SIZE = 1270000;
constexpr Length DEFAULT_REF_OFFSET = 1270000;

struct ArcCode {
    int dx1, dy1, dx2, dy2; ///< start and end, in radii from the centre
    SideStyle style;
};

/// Ivex arc codes 1 to 8: four clockwise quarters, then four counter-clockwise ones.
constexpr std::array<ArcCode, 8> ARC_CODES{{
    {0, 1, 1, 0, SideStyle::ARC_CW},
    {1, 0, 0, -1, SideStyle::ARC_CW},
    {0, -1, -1, 0, SideStyle::ARC_CW},
    {-1, 0, 0, 1, SideStyle::ARC_CW},
    {1, 0, 0, 1, SideStyle::ARC_CCW},
    {0, -1, 1, 0, SideStyle::ARC_CCW},
    {-1, 0, 0, -1, SideStyle::ARC_CCW},
    {0, 1, -1, 0, SideStyle::ARC_CCW},
}};

/// The point at (dx, dy) radii from the centre.
Point Around(Point centre, Length r, int dx, int dy) {
    // Centre and radius may each lie within the limit and their sum beyond it: x 800,000,000 with
    // r 300,000,000 reaches 1,100,000,000 on the right and throws.
    return {ivex_fit_length(std::int64_t{centre.x} + std::int64_t{dx} * r),
            ivex_fit_length(std::int64_t{centre.y} + std::int64_t{dy} * r)};
}

// Counts the bytes that do not continue a UTF-8 sequence, so a two-byte accented letter counts
// once and does not lengthen the text.
std::int64_t CharacterCount(std::string_view utf8) {
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

/// A text's anchor moved from the Ivex text's centre to its lower left, for the quarter
/// turns; other angles keep it.
Point TextAnchor(const IvexText& text) {
    const std::int64_t half_height = text.height / 2;
    // A character is taken to be as wide as the text is high. For "ABC" at height 1,000,000 the
    // half length is 1,500,000 and the half height 500,000, so angle 0 moves the anchor by
    // (-1,500,000, -500,000). At 90 it moves by (-500,000, +1,500,000), as for a text turned
    // clockwise with y upward.
    const std::int64_t half_length = CharacterCount(text.text) * text.height / 2;
    std::int64_t dx = 0, dy = 0;
    switch (text.angle) {
    case 0:
        dx = -half_length, dy = -half_height;
        break;
    case 90:
        dx = -half_height, dy = half_length;
        break;
    case 180:
        dx = half_length, dy = half_height;
        break;
    case 270:
        dx = half_height, dy = -half_length;
        break;
    default:
        break;
    }
    return {ivex_fit_length(text.x + dx), ivex_fit_length(text.y + dy)};
}

} // namespace

Length ivex_fit_length(std::int64_t value) {
    if (value > IVEX_COORDINATE_LIMIT || value < -IVEX_COORDINATE_LIMIT)
        throw CorvaneError(fmt::format("{} nm lies beyond 1 m", value));
    return static_cast<Length>(value);
}

// --- IvexExtent ------------------------------------------------------------------------------

void IvexExtent::Add(std::int64_t x, std::int64_t y) {
    // The first point becomes the box itself; starting from a zero box would pull the origin into
    // the extent of a part that lies away from it.
    if (!m_box) {
        m_box = Box{x, y, x, y};
        return;
    }
    m_box->min_x = std::min(m_box->min_x, x);
    m_box->min_y = std::min(m_box->min_y, y);
    m_box->max_x = std::max(m_box->max_x, x);
    m_box->max_y = std::max(m_box->max_y, y);
}

void IvexExtent::AddAround(std::int64_t x, std::int64_t y, std::int64_t half) {
    // Two opposite corners are enough, because Add takes the minimum and maximum on each axis.
    Add(x - half, y - half);
    Add(x + half, y + half);
}

Rect IvexExtent::SelectionRect() const {
    // With nothing added, the result is the margin around the origin, from -203200 to 203200 on
    // both axes.
    const Box box = m_box.value_or(Box{0, 0, 0, 0});
    Rect r;
    r.left = ivex_fit_length(box.min_x - SELECTION_MARGIN);
    r.bottom = ivex_fit_length(box.min_y - SELECTION_MARGIN);
    r.right = ivex_fit_length(box.max_x + SELECTION_MARGIN);
    r.top = ivex_fit_length(box.max_y + SELECTION_MARGIN);
    return r;
}

// --- IvexPart --------------------------------------------------------------------------------

IvexPart::IvexPart() : m_value_text(m_shape.value_text) {
    m_shape.author = "Ivex";
}

void IvexPart::Begin(Units units) {
    // Source and description are left alone here: the comment lines that set them can come before
    // BEGIN, so clearing them now would lose them. Name and value text also stay, as they carry
    // over.
    m_holes.clear();
    m_shape.pins.clear();
    m_shape.outlines.clear();
    m_shape.adhesive_spots.clear();
    // Texts of a part that was dropped must not reach the next one.
    m_shape.texts->RemoveAllTexts();
    m_shape.units = units;
    m_extent = {};
    m_shape.centroid.x = m_shape.centroid.y = m_shape.centroid.angle = 0;
    m_shape.ref_text = {DEFAULT_REF_SIZE, DEFAULT_REF_OFFSET, DEFAULT_REF_OFFSET, 0,
                        IVEX_LINE_WIDTH};
    m_grip = {};
}

void IvexPart::AddOutline(const std::vector<Point>& corners, SideStyle style, bool closed) {
    // Needs at least one corner, since front() opens the polyline. Each later corner adds a side
    // in the given style, and closing adds the side back to the first corner.
    CPolyLine& poly = m_shape.outlines.emplace_back();
    poly.BeginPolyline(0, IVEX_LINE_WIDTH, 0, corners.front().x, corners.front().y,
                       CPolyLine::NO_HATCH);
    for (std::size_t i = 1; i < corners.size(); ++i)
        poly.AddCorner(corners[i].x, corners[i].y, style, false);
    if (closed)
        poly.CloseContour(style, false);
}

void IvexPart::AddBox(Point a, Point b) {
    // The corners go round the rectangle: a = (0, 0) and b = (100, 50) give (0, 0), (100, 0),
    // (100, 50), (0, 50). A diagonal order would make the sides cross.
    AddOutline({a, {b.x, a.y}, b, {a.x, b.y}}, SideStyle::STRAIGHT, true);
    m_extent.Add(a.x, a.y);
    m_extent.Add(b.x, b.y);
}

void IvexPart::AddLine(Point a, Point b) {
    AddOutline({a, b}, SideStyle::STRAIGHT, false);
    m_extent.Add(a.x, a.y);
    m_extent.Add(b.x, b.y);
}

bool IvexPart::AddArc(Point centre, Length r, int code) {
    m_extent.AddAround(centre.x, centre.y, r);
    if (code < 1 || code > static_cast<int>(ARC_CODES.size()))
        return false;
    // The range check above makes code - 1 a valid index. With the centre at (0, 0) and r 100,
    // code 1 runs clockwise from (0, 100) to (100, 0), and code 5 draws the same quarter the other
    // way.
    const ArcCode& arc = ARC_CODES[static_cast<std::size_t>(code - 1)];
    AddOutline({Around(centre, r, arc.dx1, arc.dy1), Around(centre, r, arc.dx2, arc.dy2)},
               arc.style, false);
    return true;
}

void IvexPart::AddCircle(Point centre, Length r) {
    // Three quarters come from the added corners and the fourth from closing the contour.
    AddOutline({Around(centre, r, 1, 0), Around(centre, r, 0, 1), Around(centre, r, -1, 0),
                Around(centre, r, 0, -1)},
               SideStyle::ARC_CCW, true);
    // A circle, unlike an arc, leaves the selection rectangle as it is, so that a library
    // converted again gets the same rectangles.
}

void IvexPart::AddText(const IvexText& text) {
    if (text.text.empty())
        return;
    const Point at = TextAnchor(text);
    const Length stroke = text.stroke_width == 0 ? IVEX_LINE_WIDTH : text.stroke_width;
    const TextPlacement placement{text.height, at.x, at.y, text.angle, stroke};
    // The match is exact, and works because the converter passes its lines in upper case. A
    // repeated REF or VAL overwrites the earlier placement. VAL goes to m_value_text rather than
    // the shape, whose own copy moves with the origin in Finish.
    if (text.text == "REF")
        m_shape.ref_text = placement;
    else if (text.text == "VAL")
        m_value_text = placement;
    else
        m_shape.texts->AddText(at.x, at.y, text.angle, false, false, FOOTPRINT_TEXT_LAYER,
                               text.height, stroke, text.text, false);
}

void IvexPart::AddMountingHole(const mtg_hole& hole) {
    m_holes.push_back(hole);
    // The larger of drill and pad counts, so a hole with a smaller pad or none still lies within
    // the selection rectangle.
    m_extent.AddAround(hole.x, hole.y, std::max(hole.hole, hole.pad) / 2);
}

// Like texts, adhesive dots do not widen the extent.
void IvexPart::AddAdhesiveDot(Point at, Length width) {
    m_shape.adhesive_spots.push_back({GluePosition::Set, width, at.x, at.y});
}

const CShape& IvexPart::Finish() {
    int number = 0;
    // The hole pins follow the pins read from the file and are numbered in the order of their
    // MOUNTING lines.
    for (const mtg_hole& hole : m_holes) {
        padstack& ps = m_shape.pins.emplace_back();
        ps.name = fmt::format("MH{}", ++number);
        ps.hole = hole.hole;
        ps.x = hole.x;
        ps.y = hole.y;
        // The cast relies on MountingShape and PadShape sharing their numeric values; changing
        // either enum alone would give holes the wrong pad shape.
        ps.top.shape = ps.bottom.shape = static_cast<PadShape>(static_cast<int>(hole.shape));
        ps.top.width = ps.bottom.width = hole.pad;
        if (hole.shape != MountingShape::EMPTY) {
            ps.inner.shape = PadShape::ROUND;
            // A drill of 1,000,000 allows 1,508,000: a pad of 2,000,000 gets an inner pad of
            // 1,508,000, while a pad of 1,200,000 keeps its own 1,200,000.
            ps.inner.width = static_cast<Length>(
                std::min<std::int64_t>(hole.hole + MOUNTING_INNER_RING, hole.pad));
        }
    }
    m_holes.clear();
    for (const padstack& ps : m_shape.pins)
        m_extent.AddAround(ps.x, ps.y, ps.top.width / 2);
    // The extent is in the file's coordinates, so the rectangle is taken before the origin moves,
    // and only after the loop above has added the pins.
    m_shape.sel_rect = m_extent.SelectionRect();
    // Copied afresh for each part and before MoveOrigin, so that one part's grip shift does not
    // add to the next one's.
    m_shape.value_text = m_value_text;
    m_shape.MoveOrigin(m_grip.x, m_grip.y);
    return m_shape;
}

// Finish returns a reference to this same m_shape, so the footprint must be written out before
// this call. A part dropped before its END does not get here, and its source and description pass
// to the next part.
void IvexPart::Written() {
    m_shape.source.clear();
    m_shape.description.clear();
    m_shape.texts->RemoveAllTexts();
}
