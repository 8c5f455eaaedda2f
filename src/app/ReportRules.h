#pragma once
// The rules of the report dialog: which boxes and buttons the report options tick, the
// options the ticked controls make, and what OK does, without any widget.

#include <string>

class CCorvaneDoc;

/// What the dialog's controls show.
struct ReportChoices {
    bool board_statistics = true;
    bool drill_list = true;
    bool part_list = true;
    bool cam_settings = true;
    bool drc_settings = true;
    bool drc_errors = false;
    bool connectivity_errors = false;
    bool units_mm = false;          ///< else inches/mils
    bool angles_cw = false;         ///< else counter-clockwise
    bool bottom_viewed_top = false; ///< else from the bottom, flipped left-right

    friend bool operator==(const ReportChoices&, const ReportChoices&) = default;
};

ReportChoices ReportChoicesFromOptions(int report_options);
/// The report options made from the controls alone.
int ReportOptionsFromChoices(const ReportChoices& choices);

/// What OK does: stores the options into the project and marks it modified, then writes
/// "report.txt" in the project folder. When it cannot be written ("Unable to open file \" "
/// and the path in quotes, then the reason) or the report cannot be made (a fault of the
/// model), tells the user through the document's prompter and returns false; nothing is
/// written then and the old report, if any, stays as it was.
bool WriteReportFile(CCorvaneDoc& doc, int report_options);
