#pragma once
// The sections of the project report, each composed as text from the board and the report
// options (ReportFile.h). ReportFile.cpp puts them together; the part list has a file of its
// own (ReportPartList.cpp), the settings and errors another (ReportSettings.cpp).

#include "outputs/drill/HoleList.h"

#include "foundation/text/Units.h"

#include <string>
#include <string_view>
#include <vector>

class CCorvaneDoc;
class CPartList;
struct ProjectOptions;

/// How the report writes lengths: mils with one decimal or millimetres with three, trailing
/// zeros dropped.
class ReportUnits {
public:
    explicit ReportUnits(int report_options);

    Units GetUnits() const { return m_units; }
    /// With the unit word: "31.5 MIL", "0.8 MM".
    std::string WithUnit(Length length) const;
    /// Without it, as the part list's coordinates.
    std::string Plain(Length length) const;
    /// With the unit word and three decimals, in either unit.
    std::string Extent(Length length) const;
    /// "MIL" or "MM".
    std::string_view Word() const { return m_units == MM ? "MM" : "MIL"; }

private:
    Units m_units;
    int m_decimals;
};

std::string ReportBoardStatistics(const CCorvaneDoc& doc, const std::vector<Hole>& holes,
                                  const ReportUnits& units);
std::string ReportDrillList(const std::vector<Hole>& holes, const ReportUnits& units);
std::string ReportPartList(const CPartList& parts, int report_options, Length default_glue_width,
                           const ReportUnits& units);
std::string ReportCamSettings(const ProjectOptions& options, const ReportUnits& units);
std::string ReportDrcSettings(const ProjectOptions& options, const ReportUnits& units);
/// Runs the design rule check into the document's error list and reports what the options
/// ask for; the error list is empty before and after.
std::string ReportErrors(CCorvaneDoc& doc, int report_options, const ReportUnits& units);
