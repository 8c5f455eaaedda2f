/*
 * Turns a board document into the text of the project report and writes it to disk. ComposeReport
 * reads the option bits, makes one ReportUnits and one hole list, and hands both to the section
 * functions, appending their texts in a fixed order. The board statistics and the drill list are
 * composed here, from the hole list and, for the statistics, the parts and outlines too.
 * WriteReport wraps the finished text in a file writer whose Commit has to come last.
 */
#include "outputs/report/ReportFile.h"

#include "outputs/report/ReportSections.h"

#include "foundation/outlines/PolyLine.h"
#include "foundation/text/NumberText.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

// --- Units -------------------------------------------------------------------------------

ReportUnits::ReportUnits(int report_options)
    : m_units((report_options & REPORT_UNITS_MM) != 0 ? MM : MIL),
      m_decimals(m_units == MM ? 3 : 1) {}

std::string ReportUnits::WithUnit(Length length) const {
    return length_to_text(length, m_units, true, false, UnitSpacing::Blank, m_decimals, true);
}

std::string ReportUnits::Plain(Length length) const {
    return length_to_text(length, m_units, false, false, UnitSpacing::Blank, m_decimals, true);
}

// Passes 3 instead of m_decimals, so an extent in mils gets up to three decimals where WithUnit
// would stop at one. In millimetres the two agree.
std::string ReportUnits::Extent(Length length) const {
    return length_to_text(length, m_units, true, false, UnitSpacing::Blank, 3, true);
}

// --- Board statistics --------------------------------------------------------------------

namespace {

/// The union of the outlines' extents (corners grown by half the line width); all zero when
/// no outline has a corner.
Rect BoardExtent(const std::vector<CPolyLine>& outlines) {
    // Stays empty until the first outline with corners. Starting from a zero Rect would pull the
    // origin into the union: an outline from x = 100 to 500 would come out 500 wide instead of
    // 400.
    std::optional<Rect> box;
    for (const CPolyLine& outline : outlines) {
        if (outline.CountCorners() == 0)
            continue;
        const Rect r = outline.GetExtent();
        if (!box) {
            box = r;
            continue;
        }
        box->left = std::min(box->left, r.left);
        box->bottom = std::min(box->bottom, r.bottom);
        box->right = std::max(box->right, r.right);
        box->top = std::max(box->top, r.top);
    }
    return box.value_or(Rect{});
}

/// A span between two coordinates, which can exceed a Length only on a board beyond any
/// factory's panel.
Length Span(Length from, Length to) {
    // Widened before subtracting, because the difference of two 32-bit coordinates can overflow:
    // from -2,000,000,000 to 2,000,000,000 is 4,000,000,000, which is then cut to the largest
    // Length. Only the upper end is limited, so callers pass the smaller coordinate first.
    const std::int64_t span = std::int64_t{to} - from;
    return static_cast<Length>(std::min<std::int64_t>(span, std::numeric_limits<Length>::max()));
}

} // namespace

std::string ReportBoardStatistics(const CCorvaneDoc& doc, const std::vector<Hole>& holes,
                                  const ReportUnits& units) {
    const CPartList& parts = doc.PartList();
    int without_footprint = 0;
    int pins = 0;
    for (const cpart& part : parts.Parts()) {
        // `shape` is null for a part without a footprint; such a part adds no pins and is told
        // separately in the parts line.
        if (part.shape)
            pins += part.shape->GetNumPins();
        else
            ++without_footprint;
    }
    // These counts come from the hole list while `pins` comes from the footprints, so `holes` must
    // belong to the same document. SMT pins are the remainder: 100 pins with 40 PIN holes give 60
    // SMT.
    const auto vias = std::ranges::count(holes, HoleKind::VIA, &Hole::kind);
    const auto th_pins = std::ranges::count(holes, HoleKind::PIN, &Hole::kind);
    const Rect box = BoardExtent(doc.BoardOutlines());

    std::string out = "\nBoard statistics\n==============\n";
    out += fmt::format("Number of copper layers: {}\n", doc.Options().num_copper_layers);
    out += fmt::format("Number of board outlines: {}\n", doc.BoardOutlines().size());
    out += fmt::format("Board outline(s) extent: X = {}; Y = {}\n",
                       units.Extent(Span(box.left, box.right)),
                       units.Extent(Span(box.bottom, box.top)));
    if (without_footprint > 0)
        out += fmt::format("Number of parts: {} (without footprints = {})\n", parts.GetNumParts(),
                           without_footprint);
    else
        out += fmt::format("Number of parts: {}\n", parts.GetNumParts());
    out += fmt::format("Number of pins: {} ({} through-hole, {} SMT)\n", pins, th_pins,
                       pins - th_pins);
    out += fmt::format("Number of vias: {}\n", vias);
    out += fmt::format("Number of holes: {}\n", vias + th_pins);
    return out;
}

// --- Drill list --------------------------------------------------------------------------

namespace {

/// Hole counts by diameter in the order the report has always listed them: 17 buckets by
/// (diameter / 16) modulo 17, ascending, and within a bucket the newest diameter first.
/// Boards compared report against report rely on that order staying as it is.
class DrillMap {
public:
    // A known diameter is counted up in place and keeps its position; a new one goes to the front
    // of its bucket. Adding 16 and then 288, both in bucket 1, therefore lists 288 first.
    void Add(Length diameter) {
        auto& chain = m_buckets[Bucket(diameter)];
        const auto found = std::ranges::find(chain, diameter, &Entry::first);
        if (found != chain.end())
            ++found->second;
        else
            chain.insert(chain.begin(), {diameter, 1});
    }

    /// Calls `visit(diameter, count)` in the map's order.
    template <class Visit> void ForEach(Visit visit) const {
        // The order is by bucket and not by size: 272 falls in bucket 0 and is visited before 16
        // in bucket 1.
        for (const auto& chain : m_buckets)
            for (const auto& [diameter, count] : chain)
                visit(diameter, count);
    }

private:
    using Entry = std::pair<Length, int>;
    static constexpr std::size_t BUCKETS = 17;

    static std::size_t Bucket(Length diameter) {
        // The unsigned cast keeps the index within 0 to 16 even for a negative diameter, whose
        // signed remainder could be negative. For example, 508000 / 16 = 31750, and 31750 modulo
        // 17 is bucket 11.
        return (static_cast<std::uint32_t>(diameter) / 16) % BUCKETS;
    }

    std::array<std::vector<Entry>, BUCKETS> m_buckets;
};

} // namespace

std::string ReportDrillList(const std::vector<Hole>& holes, const ReportUnits& units) {
    DrillMap map;
    for (const Hole& hole : holes)
        map.Add(hole.diameter);
    // Option value 0 lacks REPORT_UNITS_MM, which makes this a mil formatter for the bracketed
    // second value of a millimetre report.
    const ReportUnits mils(0);
    std::string out = "\nDrill list\n==========\nNUMBER  DIAMETER\n------  --------\n";
    map.ForEach([&](Length diameter, int count) {
        if (units.GetUnits() == MM)
            out += fmt::format("{:5d}   {} ({})\n", count, units.WithUnit(diameter),
                               mils.WithUnit(diameter));
        else
            out += fmt::format("{:5d}   {}\n", count, units.WithUnit(diameter));
    });
    return out;
}

// --- The whole report --------------------------------------------------------------------

std::string ComposeReport(CCorvaneDoc& doc, int report_options) {
    const ReportUnits units(report_options);
    const ProjectOptions& options = doc.Options();
    // Listed once, so that the statistics and the drill list describe the same holes.
    const std::vector<Hole> holes = ListHoles(&doc.PartList(), &doc.NetList());

    std::string out = fmt::format("Corvane project report (default units = {})\n", units.Word());
    out += "============================================\n";
    // The name and the folders are the user's: stored as paths, in any script.
    out += fmt::format("Project name: {}\n", PathToFileText(options.project_name));
    out += fmt::format("Project file: {}\n", PathToFileText(doc.ProjectFilePath()));
    out += fmt::format("Default library folder: {}\n", PathToFileText(options.full_library_folder));
    // The REPORT_NO_ bits leave a section out, so an option value of 0 gives all five of these
    // sections.
    if ((report_options & REPORT_NO_BOARD_STATISTICS) == 0)
        out += ReportBoardStatistics(doc, holes, units);
    if ((report_options & REPORT_NO_DRILL_LIST) == 0)
        out += ReportDrillList(holes, units);
    if ((report_options & REPORT_NO_PART_LIST) == 0)
        out += ReportPartList(doc.PartList(), report_options, options.default_glue_width, units);
    if ((report_options & REPORT_NO_CAM_SETTINGS) == 0)
        out += ReportCamSettings(options, units);
    if ((report_options & REPORT_NO_DRC_SETTINGS) == 0)
        out += ReportDrcSettings(options, units);
    // The error bits work the other way round and ask for a section. Either one is enough to run
    // the check; ReportErrors then sorts out which errors to write.
    if ((report_options & (REPORT_DRC_ERRORS | REPORT_CONNECTIVITY_ERRORS)) != 0)
        out += ReportErrors(doc, report_options, units);
    return out;
}

void WriteReport(CCorvaneDoc& doc, int report_options, const std::filesystem::path& target) {
    TextFileWriter file(target);
    file.Write(ComposeReport(doc, report_options));
    // Until this call `target` keeps its old content, so an exception while composing or writing
    // the text must skip it, as it does here.
    file.Commit();
}
