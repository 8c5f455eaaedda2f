#pragma once
// The project report "report.txt": board statistics, the drill list, the part list with
// centroid, pin 1 and adhesive positions, the photoplot settings, the design rules and,
// on request, the errors of a fresh design rule check. Which sections appear, the units and
// how part angles are told are the bits of the project's `report_options`.

#include <filesystem>
#include <string>
#include <string_view>

class CCorvaneDoc;

/// The bits of `report_options`.
enum ReportOption : int {
    REPORT_NO_BOARD_STATISTICS = 0x1,
    REPORT_NO_DRILL_LIST = 0x2,
    REPORT_NO_PART_LIST = 0x4,
    REPORT_NO_CAM_SETTINGS = 0x8,
    REPORT_NO_DRC_SETTINGS = 0x10,
    REPORT_DRC_ERRORS = 0x20,
    REPORT_CONNECTIVITY_ERRORS = 0x40,
    REPORT_UNITS_MM = 0x1000,          ///< else mils
    REPORT_ANGLES_CW = 0x2000,         ///< else counter-clockwise
    REPORT_BOTTOM_VIEWED_TOP = 0x4000, ///< else viewed from the bottom, flipped left-right
};

/// The report's file name in the project folder.
inline constexpr std::string_view REPORT_FILE_NAME = "report.txt";

/// The report's text (lines end in "\n"). With either error bit it empties the project's
/// error list, runs the design rule check into it and empties it again afterwards.
std::string ComposeReport(CCorvaneDoc& doc, int report_options);

/// ComposeReport written to `target` whole or not at all (beside it, then renamed). Throws
/// CorvaneError, saying why, when it cannot be written; `target` is then left as it was.
void WriteReport(CCorvaneDoc& doc, int report_options, const std::filesystem::path& target);
