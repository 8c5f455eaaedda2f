// The report's part list: one row per part, sorted by reference without regard to case, in
// right-aligned columns that widen to their longest entry.

#include "outputs/report/ReportFile.h"
#include "outputs/report/ReportSections.h"

#include "foundation/text/NumberText.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

/// The fixed columns; three more (width, x, y) follow for each adhesive spot.
enum Column : std::size_t {
    // These values index TITLES, DASHES, START_WIDTHS and the cells of a Row alike. PartRow pushes
    // its cells in this same order, so a column added or moved here has to change in all of those
    // places.
    REF,
    PACKAGE,
    VALUE,
    FOOTPRINT,
    PINS,
    HOLES,
    SIDE,
    ANGLE,
    CENT_X,
    CENT_Y,
    PIN1_X,
    PIN1_Y,
    // The number of columns above, 12, and thereby the index of the first adhesive cell.
    FIXED_COLUMNS,
};

constexpr std::array<std::string_view, FIXED_COLUMNS> TITLES = {
    "REF",  "PACKAGE", "VALUE",  "FOOTPRINT", "PINS",   "HOLES",
    "SIDE", "ANGLE",   "CENT X", "CENT Y",    "PIN1 X", "PIN1 Y",
};
constexpr std::array<std::string_view, FIXED_COLUMNS> DASHES = {
    "---",  "-------", "-----",  "---------", "----",   "-----",
    "----", "-----",   "------", "------",    "------", "------",
};
// Each width is the length of its title, except SIDE, which has 6 to hold "bottom". SIDE and ANGLE
// stay at these widths, as ReportPartList does not widen them.
constexpr std::array<std::size_t, FIXED_COLUMNS> START_WIDTHS = {3, 7, 5, 9, 4, 5,
                                                                 6, 5, 6, 6, 6, 6};
constexpr std::array<std::string_view, 3> GLUE_TITLES = {"GLUE W", "GLUE X", "GLUE Y"};
constexpr std::size_t GLUE_WIDTH = 6;

using Row = std::vector<std::string>;

/// ASCII letters compared without case, the other bytes as they are.
bool RefLess(const cpart* a, const cpart* b) {
    // Taking the byte as unsigned char makes bytes from 0x80 up sort after ASCII whether or not
    // plain char is signed. The comparison goes character by character, so "R10" comes before
    // "R2", and "r1" equals "R1".
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::lexicographical_compare(
        a->ref_des, b->ref_des, [&](char x, char y) { return lower(x) < lower(y); });
}

/// The angle as the report tells it for the options' sense and view of the bottom side.
int ReportedAngle(const cpart& part, int report_options) {
    // Reads the footprint below without a test, so the part must have one; PartRow returns early
    // for parts that don't. As an example, a bottom part whose angle comes to 0 is told as 180
    // unless REPORT_BOTTOM_VIEWED_TOP is set, while 90 stays 90.
    const bool bottom = part.side != 0;
    int angle = reported_part_angle(part.angle, part.shape->centroid.angle, bottom);
    if ((report_options & REPORT_ANGLES_CW) != 0)
        angle = reverse_angle(angle);
    // Seen from the bottom with the board flipped left-right, 0 and 180 trade places.
    if (bottom && (report_options & REPORT_BOTTOM_VIEWED_TOP) == 0 && (angle == 0 || angle == 180))
        angle = 180 - angle;
    return angle;
}

/// The adhesive spots of a part: the footprint's own, else one of the default width at the
/// centroid for a footprint without holes (a surface part is glued, a through part is not).
void AddGlueCells(const CPartList& parts, const cpart& part, Length default_width,
                  const ReportUnits& units, Row& row) {
    const CShape& shape = *part.shape;
    // Pushes three cells at a time, which keeps the cells after the fixed columns a multiple of
    // three, as the count of glue groups in ReportPartList expects.
    const auto add = [&](Length width, Point at) {
        row.push_back(units.Plain(width));
        row.push_back(units.Plain(at.x));
        row.push_back(units.Plain(at.y));
    };
    for (int i = 0; i < static_cast<int>(shape.adhesive_spots.size()); ++i) {
        const Length width = shape.adhesive_spots[static_cast<std::size_t>(i)].width;
        // A spot width of 0 stands for the default width; the position is the spot's own either
        // way.
        add(width != 0 ? width : default_width, parts.GetGluePoint(part, i));
    }
    const bool has_hole =
        std::ranges::any_of(shape.pins, [](const padstack& p) { return p.hole > 0; });
    // Spots defined by the footprint were already listed above even if it has holes; the hole test
    // matters only for this fallback. A footprint with no pins counts as having no holes and gets
    // the default spot.
    if (shape.adhesive_spots.empty() && !has_hole)
        add(default_width, parts.GetCentroidPoint(part));
}

Row PartRow(const CPartList& parts, const cpart& part, int report_options, Length glue_width,
            const ReportUnits& units) {
    // A part without a footprint ends after these three cells. FormatRow and the width loop go by
    // each row's own size, so a short row is allowed.
    Row row{part.ref_des, part.package, part.value};
    if (!part.shape)
        return row;
    const CShape& shape = *part.shape;
    const auto holes =
        std::ranges::count_if(shape.pins, [](const padstack& p) { return p.hole > 0; });
    const Point centroid = parts.GetCentroidPoint(part);
    row.push_back(shape.name);
    row.push_back(fmt::format("{}", shape.GetNumPins()));
    row.push_back(fmt::format("{}", holes));
    row.push_back(part.side != 0 ? "bottom" : "   top");
    row.push_back(fmt::format("{}", ReportedAngle(part, report_options)));
    row.push_back(units.Plain(centroid.x));
    row.push_back(units.Plain(centroid.y));
    // Looked up by the name "1", not taken as the first pin, so a footprint whose pins are named
    // "A" and "K" has no position here.
    if (const std::optional<int> pin1 = shape.GetPinIndexByName("1")) {
        const Point at = parts.GetPinPoint(part, *pin1);
        row.push_back(units.Plain(at.x));
        row.push_back(units.Plain(at.y));
    } else {
        // Blank cells hold the two places; without them the adhesive cells that follow would slide
        // under the PIN1 titles.
        row.insert(row.end(), 2, "");
    }
    AddGlueCells(parts, part, glue_width, units, row);
    return row;
}

/// Characters of UTF-8 text, each one byte in the file.
std::size_t CharacterCount(std::string_view text) {
    // Skips UTF-8 continuation bytes, whose top two bits are 10, and so counts one per character:
    // "10µF" is five bytes but four characters.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// The cells right-aligned in their columns, two blanks apart, without trailing blanks.
std::string FormatRow(const Row& row, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            line += "  ";
        const std::size_t length = CharacterCount(row[i]);
        // The comparison guards the unsigned subtraction, which would wrap to a huge count for a
        // cell wider than its column. That can concern SIDE and ANGLE, whose widths do not follow
        // their cells.
        line.append(widths[i] > length ? widths[i] - length : 0, ' ');
        line += row[i];
    }
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole line
    // is erased and just the line break remains.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

} // namespace

std::string ReportPartList(const CPartList& parts, int report_options, Length default_glue_width,
                           const ReportUnits& units) {
    // Pointers into the part list, so sorting leaves the document's own order alone.
    std::vector<const cpart*> sorted;
    for (const cpart& part : parts.Parts())
        sorted.push_back(&part);
    // Stable, so parts whose references differ only in case keep their order from the part list.
    std::ranges::stable_sort(sorted, RefLess);

    std::vector<Row> rows;
    for (const cpart* part : sorted)
        rows.push_back(PartRow(parts, *part, report_options, default_glue_width, units));
    // The largest number of adhesive spots on one part: a row of 18 cells gives (18 - 12) / 3 = 2.
    // The size is tested first because a three-cell row would wrap the unsigned subtraction.
    std::size_t glue_groups = 0;
    for (const Row& row : rows)
        glue_groups =
            std::max(glue_groups, row.size() > FIXED_COLUMNS ? (row.size() - FIXED_COLUMNS) / 3
                                                             : std::size_t{0});

    Row titles(TITLES.begin(), TITLES.end());
    Row dashes(DASHES.begin(), DASHES.end());
    std::vector<std::size_t> widths(START_WIDTHS.begin(), START_WIDTHS.end());
    for (std::size_t g = 0; g < glue_groups; ++g) {
        titles.insert(titles.end(), GLUE_TITLES.begin(), GLUE_TITLES.end());
        dashes.insert(dashes.end(), 3, "------");
        widths.insert(widths.end(), 3, GLUE_WIDTH);
    }
    // All rows exist before the first is written, since a late long entry widens the column for
    // the titles too. `widths` has three entries per glue group by now, so the longest row stays
    // in range.
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            if (i != SIDE && i != ANGLE)
                widths[i] = std::max(widths[i], CharacterCount(row[i]));

    const std::string_view sense = (report_options & REPORT_ANGLES_CW) != 0 ? "CW" : "CCW";
    std::string out = "\nPart list\n=========\n";
    out += fmt::format("For parts on top: the angle is in degrees {}, as viewed from the top\n",
                       sense);
    // Must test the same bit as ReportedAngle, or the heading would describe another view than the
    // angles below it.
    if ((report_options & REPORT_BOTTOM_VIEWED_TOP) != 0)
        out += fmt::format(
            "For parts on the bottom: the angle is in degrees {}, as viewed from the top\n", sense);
    else
        out += fmt::format("For parts on the bottom: the angle is in degrees {}, as viewed from "
                           "the bottom by flipping the PCB left-right\n",
                           sense);
    out += "All centroid coordinates are as viewed from the top\n\n";
    out += FormatRow(titles, widths);
    out += FormatRow(dashes, widths);
    for (const Row& row : rows)
        out += FormatRow(row, widths);
    return out;
}
