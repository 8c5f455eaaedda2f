// The footprint itself: reset, copy, comparison, pin look-ups, extents and moving the origin.

#include "model/footprints/Shape.h"

#include "model/texts/TextList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr Length MIL_10 = 10 * NM_PER_MIL;
constexpr Length MIL_100 = 100 * NM_PER_MIL;

/// Grows `extent` to hold `r`; EMPTY_EXTENT holds nothing yet.
void AddToExtent(Rect& extent, const Rect& r) {
    // EMPTY_EXTENT has its low edges at INT_MAX and its high ones at INT_MIN, so the first
    // rectangle added replaces all four, and adding an empty extent changes nothing.
    extent.left = std::min(extent.left, r.left);
    extent.bottom = std::min(extent.bottom, r.bottom);
    extent.right = std::max(extent.right, r.right);
    extent.top = std::max(extent.top, r.top);
}

bool SameOutline(const CPolyLine& a, const CPolyLine& b) {
    // The closed flags and corner counts have to match before the loops run, because the loops
    // index `b` by the counts of `a`.
    if (a.GetLayerNumber() != b.GetLayerNumber() || a.IsClosed() != b.IsClosed() ||
        a.GetHatch() != b.GetHatch() || a.GetLineWidth() != b.GetLineWidth() ||
        a.CountCorners() != b.CountCorners())
        return false;
    for (int i = 0; i < a.CountCorners(); ++i)
        if (a.GetCornerX(i) != b.GetCornerX(i) || a.GetCornerY(i) != b.GetCornerY(i))
            return false;
    for (int i = 0; i < a.CountSides(); ++i)
        if (a.GetSideStyle(i) != b.GetSideStyle(i))
            return false;
    return true;
}

/// The values a footprint text keeps in a file, the negative flag aside.
bool SameText(const CText& a, const CText& b) {
    return a.m_x == b.m_x && a.m_y == b.m_y && a.m_layer == b.m_layer && a.m_angle == b.m_angle &&
           a.m_mirror == b.m_mirror && a.m_font_size == b.m_font_size &&
           a.m_stroke_width == b.m_stroke_width && a.m_str == b.m_str;
}

// Texts are compared pair by pair in list order, so the same texts in another order count as
// different.
bool SameTexts(const CTextList& a, const CTextList& b) {
    if (a.GetNumTexts() != b.GetNumTexts())
        return false;
    for (std::size_t i = 0; i < a.GetNumTexts(); ++i)
        if (!SameText(a.GetText(i), b.GetText(i)))
            return false;
    return true;
}

} // namespace

// The shapes are already known to be equal when the radius is reached, so testing the shape of `a`
// alone is enough. The defaulted comparison of padstack uses this for each of its pads, and
// CShape::Compare through it.
bool operator==(const pad& a, const pad& b) {
    return a.shape == b.shape && a.left_extent == b.left_extent &&
           a.right_extent == b.right_extent && a.width == b.width &&
           a.area_connection == b.area_connection &&
           (a.shape != PadShape::RRECT || a.corner_radius == b.corner_radius);
}

CShape::CShape() : texts(std::make_unique<CTextList>()) {
    // Clear empties the text list through `texts`, so the list must exist by now. Although Clear
    // is virtual, a call from this constructor runs the version of CShape, not an override.
    Clear();
}

// Defined here because the header only declares CTextList, and unique_ptr needs the complete type
// to delete it.
CShape::~CShape() = default;

void CShape::Clear() {
    name = EMPTY_SHAPE_NAME;
    author.clear();
    source.clear();
    description.clear();
    units = MIL;
    sel_rect = Rect{.left = 0, .top = 500 * NM_PER_MIL, .right = 500 * NM_PER_MIL, .bottom = 0};
    ref_text = TextPlacement{.size = 100 * NM_PER_MIL,
                             .x = 100 * NM_PER_MIL,
                             .y = 200 * NM_PER_MIL,
                             .angle = 0,
                             .stroke_width = MIL_10};
    value_text = TextPlacement{.size = 100 * NM_PER_MIL,
                               .x = 100 * NM_PER_MIL,
                               .y = 0,
                               .angle = 0,
                               .stroke_width = MIL_10};
    centroid = Centroid{};
    pins.clear();
    outlines.clear();
    texts->RemoveAllTexts();
    adhesive_spots.clear();
}

void CShape::Copy(const CShape& src) {
    // Without this test a self-copy would clear the outlines and texts before reading them.
    if (&src == this)
        return;
    name = src.name;
    author = src.author;
    source = src.source;
    description = src.description;
    units = src.units;
    sel_rect = src.sel_rect;
    ref_text = src.ref_text;
    value_text = src.value_text;
    centroid = src.centroid;
    pins = src.pins;
    // Clearing before resizing makes every outline a fresh one for CopyFrom to fill, with nothing
    // left of the old ones.
    outlines.clear();
    outlines.resize(src.outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i)
        outlines[i].CopyFrom(src.outlines[i]);
    // Footprint texts always live on the footprint editor's silk layer.
    texts->RemoveAllTexts();
    for (const CText& t : src.texts->Texts())
        texts->AddText(t.m_x, t.m_y, t.m_angle, t.m_mirror, t.m_negative, FOOTPRINT_TEXT_LAYER,
                       t.m_font_size, t.m_stroke_width, t.m_str, false);
    adhesive_spots = src.adhesive_spots;
}

bool CShape::Compare(const CShape& other) const {
    return name == other.name && author == other.author && source == other.source &&
           description == other.description && sel_rect == other.sel_rect &&
           ref_text == other.ref_text && value_text == other.value_text &&
           centroid == other.centroid && pins == other.pins &&
           std::ranges::equal(outlines, other.outlines, SameOutline) &&
           SameTexts(*texts, *other.texts) && adhesive_spots == other.adhesive_spots;
}

PinList& PinList::operator=(const PinList& other) {
    if (&other != this)
        Changing() = other.m_pins;
    return *this;
}

PinList& PinList::operator=(std::vector<padstack> pins) {
    Changing() = std::move(pins);
    return *this;
}

// The table is dropped when access is given, not when a pin really changes. A reference or
// iterator kept across a later IndexOf must therefore not be used to rename a pin: the table made
// in between would still hold the old name.
std::vector<padstack>& PinList::Changing() {
    if (m_by_name_made) {
        m_by_name_made = false;
        m_by_name.clear();
    }
    return m_pins;
}

std::optional<int> PinList::IndexOf(std::string_view pin_name) const {
    // Filling the table changes mutable members in a const method, so simultaneous look-ups in one
    // list need locking by the caller. With pins named "1", "2", "1" the table maps "1" to 0 and
    // "2" to 1.
    if (!m_by_name_made) {
        m_by_name.reserve(m_pins.size());
        // The first pin of a name keeps it.
        for (std::size_t i = 0; i < m_pins.size(); ++i)
            m_by_name.try_emplace(m_pins[i].name, static_cast<int>(i));
        m_by_name_made = true;
    }
    const auto it = m_by_name.find(pin_name);
    if (it == m_by_name.end())
        return std::nullopt;
    return it->second;
}

std::optional<int> CShape::GetPinIndexByName(std::string_view pin_name) const {
    return pins.IndexOf(pin_name);
}

std::string CShape::GetPinNameByIndex(int pin) const {
    // A negative index converts to a huge unsigned one, so at() throws for it too.
    return pins.at(pin).name;
}

void CShape::ShiftPinNames(std::string_view prefix, int number) {
    auto pin_name = [prefix](std::int64_t n) { return fmt::format("{}{}", prefix, n); };
    // Find the end of the run of taken names, then move each name up from the top down.
    std::int64_t end = number;
    // With prefix "A", number 2 and pins A1, A2, A3 and A5, the search stops at the free A4. Then
    // A3 becomes A4 and A2 becomes A3, which leaves A2 free and A5 alone. If the first name is
    // free, `end` stays at `number` and nothing is renamed.
    while (GetPinIndexByName(pin_name(end)))
        ++end;
    // Going from the top down, each new name is free when it is given; from the bottom up, two
    // pins would share a name and the look-up could find the wrong one. Each renaming drops the
    // name table, so the next look-up makes it again.
    for (std::int64_t n = end - 1; n >= number; --n)
        pins[*GetPinIndexByName(pin_name(n))].name = pin_name(n + 1);
}

Rect CShape::GetPadBounds(int pin) const {
    const padstack& ps = pins.at(pin);
    // When neither side has a pad, the top one is taken and its NONE shape leads to the hole size
    // below.
    const pad& p =
        (ps.top.shape == PadShape::NONE && ps.bottom.shape != PadShape::NONE) ? ps.bottom : ps.top;
    // Reach from the pin toward -x, +x, -y, +y.
    Length to_left = 0, to_right = 0, down = 0, up = 0;
    switch (p.shape) {
    case PadShape::NONE:
        // A pin without a pad is as large as its hole; with no hole either, the box is the single
        // point of the pin.
        to_left = to_right = down = up = ps.hole / 2;
        break;
    case PadShape::ROUND:
    case PadShape::SQUARE:
    case PadShape::OCTAGON:
        to_left = to_right = down = up = p.width / 2;
        break;
    case PadShape::RECT:
    case PadShape::RRECT:
    case PadShape::OVAL: {
        // At angle 0 the left extent reaches toward -x; the pin angle turns it clockwise.
        const Length half = p.width / 2;
        // With left extent 300, right extent 100 and width 200, angle 90 gives 300 up, 100 down
        // and 100 to each side.
        switch (ps.angle) {
        case 0:
            to_left = p.left_extent, to_right = p.right_extent, down = up = half;
            break;
        case 90:
            up = p.left_extent, down = p.right_extent, to_left = to_right = half;
            break;
        case 180:
            to_right = p.left_extent, to_left = p.right_extent, down = up = half;
            break;
        case 270:
            down = p.left_extent, up = p.right_extent, to_left = to_right = half;
            break;
        // Any other angle leaves all four reaches at 0, so the box shrinks to the pin's position.
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    // A pin near the edge of the coordinate range has its box cut at the edge.
    const auto reach = [](Length from, std::int64_t by) {
        return static_cast<Length>(std::clamp<std::int64_t>(
            from + by, std::numeric_limits<Length>::min(), std::numeric_limits<Length>::max()));
    };
    // The reaches are widened before they are negated, and the sums are made in 64 bits, so the
    // clamp sees the true value.
    return Rect{.left = reach(ps.x, -std::int64_t{to_left}),
                .top = reach(ps.y, up),
                .right = reach(ps.x, to_right),
                .bottom = reach(ps.y, -std::int64_t{down})};
}

Rect CShape::GetPadRowBounds(int first, int count) const {
    Rect extent = EMPTY_EXTENT;
    // A count of 0 or less leaves EMPTY_EXTENT, which callers have to expect; a row that runs past
    // the last pin throws from GetPadBounds.
    for (int i = first; i < first + count; ++i)
        AddToExtent(extent, GetPadBounds(i));
    return extent;
}

Rect CShape::GetAllPadBounds() const {
    return GetPadRowBounds(0, GetNumPins());
}

Rect CShape::GetBounds(bool include_line_widths) const {
    Rect extent = GetAllPadBounds();
    for (const CPolyLine& poly : outlines)
        AddToExtent(extent, include_line_widths ? poly.GetExtent() : poly.GetCornerExtent());
    if (const auto text_extent = texts->GetTextBoundaries())
        AddToExtent(extent, *text_extent);
    // An edge still at its starting value means nothing was added, and an inside-out rectangle
    // must not reach the caller.
    if (extent.left == INT_MAX || extent.bottom == INT_MAX || extent.right == INT_MIN ||
        extent.top == INT_MIN)
        return Rect{.left = 0, .top = MIL_100, .right = MIL_100, .bottom = 0};
    return extent;
}

Point CShape::GetDefaultCentroid() const {
    if (pins.empty())
        return {};
    const Rect r = GetAllPadBounds();
    // The edges are added in 64 bits because their sum can exceed a Length. Edges at -5 and 2 give
    // -3 / 2 = -1.
    return Point{static_cast<Length>((std::int64_t{r.left} + r.right) / 2),
                 static_cast<Length>((std::int64_t{r.bottom} + r.top) / 2)};
}

bool CShape::GenerateSelectionRectangle() {
    // Tested here because GetBounds would answer with its 100 mil square, which could not be told
    // from real bounds. Adhesive spots alone do not count as content.
    if (pins.empty() && outlines.empty() && texts->GetNumTexts() == 0)
        return false;
    const Rect b = GetBounds(true);
    // Like the pad boxes, cut at the edge of the coordinate range.
    const auto reach = [](Length from, std::int64_t by) {
        return static_cast<Length>(std::clamp<std::int64_t>(
            from + by, std::numeric_limits<Length>::min(), std::numeric_limits<Length>::max()));
    };
    sel_rect = Rect{.left = reach(b.left, -MIL_10),
                    .top = reach(b.top, MIL_10),
                    .right = reach(b.right, MIL_10),
                    .bottom = reach(b.bottom, -MIL_10)};
    return true;
}

// Has to test every coordinate that Shift changes, so a new one belongs in both methods. Shift
// itself does not check, which makes this the call to make before it.
bool CShape::CanShift(Length dx, Length dy) const {
    const auto fits = [](Length v, Length d) {
        const std::int64_t shifted = std::int64_t{v} - d;
        return shifted >= std::numeric_limits<Length>::min() &&
               shifted <= std::numeric_limits<Length>::max();
    };
    const auto point_fits = [&](Length x, Length y) { return fits(x, dx) && fits(y, dy); };
    // Two opposite corners cover all four edges.
    if (!point_fits(sel_rect.left, sel_rect.bottom) || !point_fits(sel_rect.right, sel_rect.top))
        return false;
    if (!point_fits(ref_text.x, ref_text.y) || !point_fits(value_text.x, value_text.y) ||
        !point_fits(centroid.x, centroid.y))
        return false;
    const auto pin_fits = [&](const padstack& ps) { return point_fits(ps.x, ps.y); };
    const auto spot_fits = [&](const glue& g) { return point_fits(g.x, g.y); };
    const auto outline_fits = [&](const CPolyLine& poly) {
        for (int k = 0; k < poly.CountCorners(); ++k)
            if (!point_fits(poly.GetCornerX(k), poly.GetCornerY(k)))
                return false;
        return true;
    };
    if (!std::ranges::all_of(pins, pin_fits) || !std::ranges::all_of(adhesive_spots, spot_fits) ||
        !std::ranges::all_of(outlines, outline_fits))
        return false;
    for (const CText& text : texts->Texts())
        if (!point_fits(text.m_x, text.m_y))
            return false;
    return true;
}

void CShape::Shift(Length dx, Length dy) {
    // Subtracting makes the old point (dx, dy) the new origin: after Shift(100, 50) a pin at (100,
    // 50) lies at (0, 0), and one at (0, 0) lies at (-100, -50).
    sel_rect.left -= dx;
    sel_rect.right -= dx;
    sel_rect.bottom -= dy;
    sel_rect.top -= dy;
    for (TextPlacement* t : {&ref_text, &value_text}) {
        t->x -= dx;
        t->y -= dy;
    }
    centroid.x -= dx;
    centroid.y -= dy;
    // Looping over the pins to change them drops the name table, though no name changes here.
    for (padstack& ps : pins) {
        ps.x -= dx;
        ps.y -= dy;
    }
    for (glue& g : adhesive_spots) {
        g.x -= dx;
        g.y -= dy;
    }
    // Outlines and texts are given the negated amounts, whereas the fields above are subtracted
    // from; the signs must stay opposite for everything to move together.
    for (CPolyLine& poly : outlines)
        poly.OffsetCorners(-dx, -dy);
    texts->MoveOrigin(-dx, -dy);
}
