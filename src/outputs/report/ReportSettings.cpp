// The report's sections of photoplot settings, design rules and check errors.

#include "outputs/report/ReportFile.h"
#include "outputs/report/ReportSections.h"

#include "model/drc/DRErrorList.h"
#include "model/drc/DesignRules.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace {

/// A photoplot option of `cam_flags`: its bit, and whether a set bit means "NO".
struct CamFlagLine {
    // Carries its own colon and blank, since the value is appended directly after it.
    std::string_view label;
    int bit;
    bool set_means_no;
};

// The bits as the Gerber writer reads them.
constexpr CamFlagLine CAM_FLAG_LINES_BEFORE_SMT[] = {
    {"Include board outline: ", 0x1, false},
    {"Include moires: ", 0x2, false},
    {"Include layer description text: ", 0x4, false},
    {"Include pilot holes: ", 0x8, false},
};
// Kept apart from the first table because the SMT connection line printed between them comes from
// an option of its own and not from `cam_flags`. The first four bits here switch a feature off,
// hence `true`; the last one switches its feature on.
constexpr CamFlagLine CAM_FLAG_LINES_AFTER_SMT[] = {
    {"Use thermals for SMT pins: ", 0x800, true},
    {"Use thermals for through-hole pins: ", 0x10, true},
    {"Use thermals for vias: ", 0x20, true},
    {"Make solder-mask cutouts for vias: ", 0x40, true},
    {"Use 90-degree thermals for round pins: ", 0x80, false},
};

struct CamLengthLine {
    std::string_view label;
    // A pointer to member, so that the table can be constant and still be read from whichever
    // ProjectOptions the report is given. A new length needs just a row in the table, and the rows
    // are printed in table order.
    int ProjectOptions::*value;
};

constexpr CamLengthLine CAM_LENGTH_LINES[] = {
    {"Copper to copper-fill clearance: ", &ProjectOptions::fill_clearance},
    {"Hole-edge to copper-fill clearance: ", &ProjectOptions::hole_clearance},
    {"Solder mask clearance: ", &ProjectOptions::mask_clearance},
    {"Pilot hole diameter: ", &ProjectOptions::pilot_diameter},
    {"Minimum silkscreen line width: ", &ProjectOptions::min_silkscreen_width},
    {"Thermal relief line width: ", &ProjectOptions::thermal_width},
    {"Board outline line width: ", &ProjectOptions::board_outline_width},
    {"Minimum annular ring width (pins): ", &ProjectOptions::annular_ring_for_pins},
    {"Minimum annular ring width (vias): ", &ProjectOptions::annular_ring_for_vias},
    {"Amount to shrink SMT pads for paste mask: ", &ProjectOptions::shrink_paste_mask},
};

struct DrcLine {
    std::string_view label;
    // Points into DesignRules, not ProjectOptions; ReportDrcSettings applies it to the `drc`
    // member of the options.
    int DesignRules::*value;
};

constexpr DrcLine DRC_LINES[] = {
    {"Minimum trace width: ", &DesignRules::trace_width},
    {"Minimum pad to pad clearance: ", &DesignRules::pad_pad},
    {"Minimum pad to trace clearance: ", &DesignRules::pad_trace},
    {"Minimum trace to trace clearance: ", &DesignRules::trace_trace},
    {"Minimum hole to copper clearance: ", &DesignRules::hole_copper},
    {"Minimum hole to hole clearance: ", &DesignRules::hole_hole},
    {"Minimum annular ring (pins): ", &DesignRules::annular_ring_pins},
    {"Minimum annular ring (vias): ", &DesignRules::annular_ring_vias},
    {"Minimum board edge to copper clearance: ", &DesignRules::board_edge_copper},
    {"Minimum board edge to hole clearance: ", &DesignRules::board_edge_hole},
    {"Minimum copper area to copper area clearance: ", &DesignRules::copper_copper},
};

std::string YesNo(bool yes) {
    return yes ? "YES" : "NO";
}

void AddFlagLines(std::string& out, std::span<const CamFlagLine> lines, int cam_flags) {
    for (const CamFlagLine& line : lines) {
        const bool set = (cam_flags & line.bit) != 0;
        // The inequality flips the answer for bits that mean "NO". With 0x10 set, true != true
        // gives "NO" for through-hole thermals, and with it clear the answer is "YES"; 0x1 set
        // gives true != false, so "YES" for the board outline.
        out += fmt::format("{}{}\n", line.label, YesNo(set != line.set_means_no));
    }
}

/// What the report writes of an error message: everything after its number ("12: "), on a
/// line of its own.
std::string ErrorLine(std::string_view message) {
    // Cuts at the first colon plus the blank after it: in "12: text" the colon is at 2 and four
    // characters go. The limit matters for "12:", where 4 would exceed the size of 3 and removing
    // more than the view holds is undefined. A message without a colon is kept whole.
    const std::size_t colon = message.find(':');
    if (colon != std::string_view::npos)
        message.remove_prefix(std::min(colon + 2, message.size()));
    // Line ends at the tail are dropped so that the one added below is the only one; breaks inside
    // the message stay.
    while (message.ends_with('\n') || message.ends_with('\r'))
        message.remove_suffix(1);
    return fmt::format("{}\n", message);
}

} // namespace

std::string ReportCamSettings(const ProjectOptions& options, const ReportUnits& units) {
    std::string out = "\nGerber file settings\n====================\n";
    AddFlagLines(out, CAM_FLAG_LINES_BEFORE_SMT, options.cam_flags);
    out += fmt::format("Connect SMT pins to copper areas: {}\n",
                       YesNo(options.SMT_connect_copper != 0));
    AddFlagLines(out, CAM_FLAG_LINES_AFTER_SMT, options.cam_flags);
    // The lengths are stored in the project's own unit and converted by WithUnit as they are
    // printed, so this list follows the report's units.
    for (const CamLengthLine& line : CAM_LENGTH_LINES)
        out += fmt::format("{}{}\n", line.label, units.WithUnit(options.*line.value));
    return out;
}

std::string ReportDrcSettings(const ProjectOptions& options, const ReportUnits& units) {
    std::string out = "\nDRC settings\n============\n";
    // Member access binds tighter than `.*`, so this reads the field that `line.value` selects
    // within `options.drc`.
    for (const DrcLine& line : DRC_LINES)
        out += fmt::format("{}{}\n", line.label, units.WithUnit(options.drc.*line.value));
    return out;
}

std::string ReportErrors(CCorvaneDoc& doc, int report_options, const ReportUnits& units) {
    const bool drc_errors = (report_options & REPORT_DRC_ERRORS) != 0;
    const bool connectivity = (report_options & REPORT_CONNECTIVITY_ERRORS) != 0;
    DRErrorList& errors = doc.DrcErrors();
    // Errors left from an earlier check would otherwise be reported along with the new ones.
    errors.Clear();
    // A copy, because the next line sets bCheckUnrouted for this run only; the project's own rules
    // must not change through writing a report.
    DesignRules rules = doc.Options().drc;
    rules.bCheckUnrouted = connectivity ? 1 : 0;
    // The check runs in full even if only connectivity errors were asked for; the loop below picks
    // what is written.
    doc.PartList().RunDesignRuleCheck(nullptr, doc.Options().num_copper_layers, units.GetUnits(),
                                      connectivity, doc.BoardOutlines(), rules, errors);

    // This heading appears whenever DRC errors are asked for, even if none are found. The
    // connectivity heading waits for the first such error, so a fully routed board has none.
    std::string out = drc_errors ? "\nDRC errors\n==========\n" : "";
    bool connectivity_heading = false;
    for (const auto& error : errors.Errors()) {
        // The kind of an error is told by its wording alone. If the message for an unrouted
        // connection loses this phrase, it will be treated as a DRC error here.
        if (error->str.find("routed connection from") != std::string::npos) {
            if (!connectivity)
                continue;
            if (!connectivity_heading)
                out += "\nConnectivity errors\n===================\n";
            connectivity_heading = true;
        } else if (!drc_errors) {
            // With only the connectivity bit set, errors of other kinds are passed over.
            continue;
        }
        out += ErrorLine(error->str);
    }
    // Comes after the loop because the messages are read from the list until then; `out` holds its
    // own copy of the text.
    errors.Clear();
    return out;
}
