/*
 * Makes the catalogue's layout decisions as plain calculations: which pins share a table row,
 * where a text breaks, how tall a block is, how many rows fit, which scale is used and how lengths
 * read. The functions keep no state and draw nothing; wrapping measures text through a function
 * the caller passes in. BlockHeight and PadRowsThatFit count in the same 14-point line, which the
 * drawing of the block has to use as well.
 */
#include "outputs/catalogue/CatalogueRules.h"

#include "foundation/text/NumberText.h"
#include "model/footprints/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kLine = 14.0 / 72; ///< inches from one text line to the next

// Sorted from large to small, because ChooseScale takes the first entry that fits.
constexpr std::array<DrawingScale, 8> kScales{{
    {2.0, "Scale 2:1"},
    {1.0, "Scale 1:1"},
    {1.0 / 2, "Scale 1:2"},
    {1.0 / 4, "Scale 1:4"},
    {1.0 / 8, "Scale 1:8"},
    {1.0 / 16, "Scale 1:16"},
    {1.0 / 32, "Scale 1:32"},
    kSmallestScale,
}};

// ShapeName indexes this by the PadShape value, so the order has to follow that enum.
constexpr std::array<std::string_view, 7> kShapeNames{"None",    "Round", "Square", "Rect",
                                                      "RndRect", "Oval",  "Octagon"};

std::string Mm(Length length, int decimals) {
    return length_to_text(length, MM, false, false, UnitSpacing::Joined, decimals, true);
}

std::string Mil(Length length, int decimals) {
    return length_to_text(length, MIL, false, false, UnitSpacing::Joined, decimals, true);
}

/// Two decimals of the resolved single unit.
std::string InUnits(Length length, CatalogueUnits units) {
    return units == CatalogueUnits::MIL ? Mil(length, 2) : Mm(length, 2);
}

std::string_view UnitWord(CatalogueUnits units) {
    return units == CatalogueUnits::MIL ? " mil" : " mm";
}

bool HasLength(PadShape shape) {
    return shape == PadShape::RECT || shape == PadShape::RRECT || shape == PadShape::OVAL;
}

} // namespace

PageGeometry GetPageGeometry(CataloguePageSize size) {
    // The inches, 210 and 297 mm over 25.4, serve the layout; the points are whole numbers, 595
    // for 595.28. Any value but A4 gets Letter.
    if (size == CataloguePageSize::A4)
        return {8.267716535433072, 11.692913385826772, 595, 842};
    return {8.5, 11.0, 612, 792};
}

std::vector<PadGroup> MakePadGroups(const CShape& shape) {
    std::vector<PadGroup> groups;
    for (int i = 0; i < shape.GetNumPins(); ++i) {
        const padstack& ps = shape.pins[i];
        // Stays 0 for the other shapes, so that extents left in their pads cannot split a run.
        const Length length =
            HasLength(ps.top.shape)
                ? static_cast<Length>(std::int64_t{ps.top.left_extent} + ps.top.right_extent)
                : 0;
        if (!groups.empty()) {
            PadGroup& last = groups.back();
            // Only the last group is compared, so equal pins that are not neighbours get separate
            // rows: pins 1 and 2 oval, 3 round and 4 oval give three rows.
            if (last.shape == ps.top.shape && last.width == ps.top.width && last.length == length &&
                last.hole == ps.hole) {
                ++last.count;
                continue;
            }
        }
        groups.push_back({i + 1, 1, ps.top.shape, ps.top.width, length, ps.hole});
    }
    // Removed after the grouping, not during it: if pin 2 of three were skipped above, equal pins
    // 1 and 3 would join as a group of two and be shown as 1-2.
    std::erase_if(groups,
                  [](const PadGroup& g) { return g.shape == PadShape::NONE && g.hole == 0; });
    return groups;
}

WrappedText WrapText(std::string_view text, double available,
                     const std::function<double(std::string_view)>& width) {
    if (width(text) <= available)
        return {std::string(text), {}};
    // A blank at the very start would leave an empty first line, so breaks start after it.
    std::optional<std::size_t> accepted;
    for (std::size_t blank = text.find(' ', 1); blank != std::string_view::npos;
         blank = text.find(' ', blank + 1)) {
        // Strictly narrower, unlike the test for the whole text. With one unit per character and 9
        // available, "eight pin package" breaks after "eight", because "eight pin" is 9 wide; the
        // second line is then 11 wide and stays so.
        if (!(width(text.substr(0, blank)) < available))
            break;
        accepted = blank;
    }
    if (!accepted)
        return {std::string(text), {}};
    return {std::string(text.substr(0, *accepted)), std::string(text.substr(*accepted + 1))};
}

// Has to add up what the layout really uses: 30/72 down to the name, 28/72 for the size line and
// the blank line after it, and 14/72 for each table row or text line. Three groups, one author
// line and two description lines need (70 + 58 + 42) / 72 = 2.36 inches.
double BlockHeight(int pad_groups, const std::array<WrappedText, 3>& texts) {
    double height = (pad_groups + 2) * kLine + 30.0 / 72 + 28.0 / 72;
    for (const WrappedText& t : texts)
        height += kLine * (!t.first.empty() + !t.second.empty());
    return height;
}

int PadRowsThatFit(double heading_bottom) {
    // A row's lower rule may lie on the margin itself; the slack keeps a table that the block's
    // height put exactly there from losing its last row to rounding.
    constexpr double kSlack = 1e-9;
    // With the heading's rule at 1.7222 inches, 0.9722 remain above the margin, exactly 5 rows of
    // 0.1944. The result is negative when the heading already passes the margin.
    const double rows = std::floor((heading_bottom - kPageMargin) / kLine + kSlack);
    return rows > 0 ? static_cast<int>(rows) : 0;
}

std::optional<DrawingScale> ChooseScale(double sx, double sy) {
    // A footprint exactly as wide as the area (sx = 1) gets 1:2, not 1:1. An extent of 0 gives an
    // infinite factor, which leaves the choice to the other one.
    const auto it = std::ranges::find_if(
        kScales, [&](const DrawingScale& s) { return s.factor < sx && s.factor < sy; });
    if (it == kScales.end())
        return std::nullopt;
    return *it;
}

CatalogueUnits ResolveUnits(CatalogueUnits mode, Units footprint_units) {
    if (mode != CatalogueUnits::Native)
        return mode;
    return footprint_units == MIL ? CatalogueUnits::MIL : CatalogueUnits::MM;
}

std::string SizeText(Length width, Length height, CatalogueUnits units) {
    switch (units) {
    case CatalogueUnits::MmAndMil:
        return fmt::format("{} x {} [{} x {}]", Mm(width, 2), Mm(height, 2), Mil(width, 0),
                           Mil(height, 0));
    case CatalogueUnits::MIL:
        return fmt::format("{} x {} mil", Mil(width, 0), Mil(height, 0));
    default:
        return fmt::format("{} x {} mm", Mm(width, 2), Mm(height, 2));
    }
}

std::string PinSpacingText(Length distance, CatalogueUnits units) {
    if (units == CatalogueUnits::MmAndMil)
        return fmt::format("{} [{}]", Mm(distance, 2), Mil(distance, 2));
    return InUnits(distance, units) + std::string(UnitWord(units));
}

std::string PadSizeText(const PadGroup& group, CatalogueUnits units) {
    if (group.shape == PadShape::NONE)
        return "---";
    std::string text;
    if (HasLength(group.shape)) {
        if (units == CatalogueUnits::MmAndMil)
            text = fmt::format("{} x {} [{} x {}]", Mm(group.length, 2), Mm(group.width, 2),
                               Mil(group.length, 1), Mil(group.width, 1));
        else
            text = fmt::format("{} x {}{}", InUnits(group.length, units),
                               InUnits(group.width, units), UnitWord(units));
    } else if (units == CatalogueUnits::MmAndMil) {
        text = fmt::format("{} [{}]", Mm(group.width, 2), Mil(group.width, 1));
    } else {
        text = InUnits(group.width, units) + std::string(UnitWord(units));
    }
    // tolower is undefined for most negative values, hence the unsigned char parameter.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string HoleText(Length hole, CatalogueUnits units) {
    if (hole == 0)
        return "---";
    if (units == CatalogueUnits::MmAndMil)
        return fmt::format("{} [{}]", Mm(hole, 2), Mil(hole, 1));
    return InUnits(hole, units) + std::string(UnitWord(units));
}

std::string PinsText(const PadGroup& group) {
    if (group.count == 1)
        return fmt::format("{}", group.first_pin);
    return fmt::format("{}-{}", group.first_pin, group.first_pin + group.count - 1);
}

std::string_view ShapeName(PadShape shape) {
    // A negative value turns into a huge index here and is refused by the same bound.
    const auto index = static_cast<std::size_t>(shape);
    return index < kShapeNames.size() ? kShapeNames[index] : std::string_view();
}

std::optional<Length> PinSpacing(const CShape& shape) {
    if (shape.GetNumPins() != 2 || shape.pins[0].hole == 0)
        return std::nullopt;
    const std::int64_t dx = std::int64_t{shape.pins[1].x} - shape.pins[0].x;
    const std::int64_t dy = std::int64_t{shape.pins[1].y} - shape.pins[0].y;
    double distance = 0.0;
    if (dx == 0)
        distance = static_cast<double>(std::abs(dy));
    else if (dy == 0)
        distance = static_cast<double>(std::abs(dx));
    else
        distance = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    // Cuts to whole nm, so pins 1 nm apart both ways give 1, and limits the value before the cast,
    // which is undefined for a double out of range.
    return static_cast<Length>(
        std::min(std::trunc(distance), double{std::numeric_limits<Length>::max()}));
}
