#include "app/ReportRules.h"

#include "outputs/report/ReportFile.h"
#include "platform/Error.h"
#include "project/CorvaneDoc.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>

namespace {

/// A check box or radio button and the option bit it stands for.
struct ChoiceBit {
    bool ReportChoices::*choice;
    int bit;
    bool set_when_unticked; ///< the section bits mean "leave it out"
};

constexpr ChoiceBit CHOICE_BITS[] = {
    {&ReportChoices::board_statistics, REPORT_NO_BOARD_STATISTICS, true},
    {&ReportChoices::drill_list, REPORT_NO_DRILL_LIST, true},
    {&ReportChoices::part_list, REPORT_NO_PART_LIST, true},
    {&ReportChoices::cam_settings, REPORT_NO_CAM_SETTINGS, true},
    {&ReportChoices::drc_settings, REPORT_NO_DRC_SETTINGS, true},
    {&ReportChoices::drc_errors, REPORT_DRC_ERRORS, false},
    {&ReportChoices::connectivity_errors, REPORT_CONNECTIVITY_ERRORS, false},
    {&ReportChoices::units_mm, REPORT_UNITS_MM, false},
    {&ReportChoices::angles_cw, REPORT_ANGLES_CW, false},
    {&ReportChoices::bottom_viewed_top, REPORT_BOTTOM_VIEWED_TOP, false},
};

} // namespace

ReportChoices ReportChoicesFromOptions(int report_options) {
    ReportChoices choices;
    for (const ChoiceBit& c : CHOICE_BITS)
        choices.*c.choice = ((report_options & c.bit) != 0) != c.set_when_unticked;
    return choices;
}

int ReportOptionsFromChoices(const ReportChoices& choices) {
    int options = 0;
    for (const ChoiceBit& c : CHOICE_BITS)
        if (choices.*c.choice != c.set_when_unticked)
            options |= c.bit;
    return options;
}

bool WriteReportFile(CCorvaneDoc& doc, int report_options) {
    doc.Options().report_options = report_options;
    doc.ProjectModified(true, true);
    const std::filesystem::path path =
        std::filesystem::path(doc.ProjectFolder()) / REPORT_FILE_NAME;
    try {
        WriteReport(doc, report_options, path);
    } catch (const CorvaneError& e) {
        doc.GetPrompter().Message(
            fmt::format("Unable to open file \" {}\"\n{}", path.string(), e.what()));
        return false;
    } catch (const std::exception& e) {
        // A fault of the model met while the report is made: the file is written whole or
        // not at all, so nothing of it is on disk, and the program goes on.
        doc.GetPrompter().Message(fmt::format(
            "The report could not be made, \"{}\" was not written:\n{}", path.string(), e.what()));
        return false;
    }
    return true;
}
