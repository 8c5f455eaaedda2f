#pragma once
// The design rule check of a whole board (CPartList::RunDesignRuleCheck runs it): the parts
// pass, the nets-and-parts pass, the nets pass and the unrouted pass, in that order, each in
// a file of its own. Every violation becomes a numbered log line and an error in the
// project's error list; the number runs across the passes. The check only reads the board.

#include "model/drc/DRErrorList.h"
#include "model/drc/DesignRules.h"
#include "model/drc/DrcBoard.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Clearance.h"
#include "foundation/text/Units.h"

#include <string>
#include <vector>

class CNetList;
class CPartList;
class CPolyLine;
class Log;

/// Markers of pin and via errors are this much wider than the pad or via, nm.
inline constexpr Length DRC_MARKER_MARGIN = 508000;

/// A round pad of the given diameter: how the check measures vias and holes.
inline PadGeometry drc_round_pad(Point at, Length diameter) {
    return {.shape = PadShape::ROUND, .x = at.x, .y = at.y, .w = diameter, .l = diameter};
}

/// Writes each violation to the log and the error list, numbered.
class DrcReporter {
public:
    DrcReporter(Log* log, Units units, DRErrorList& errors)
        : m_log(log), m_units(units), m_errors(errors) {}

    /// A length with its unit: "0.5 mm".
    std::string Len(Length length) const;
    /// A coordinate without unit.
    std::string Coord(Length coordinate) const;
    /// The end of most messages: "= 0.1 mm, x=2, y=3\r\n".
    std::string Gap(Length length, Point at) const;
    /// Numbers the message (which the violation holds without its number) and hands the
    /// error to the list; a repeat is neither counted nor logged.
    void Report(DrcViolation violation);
    void Heading(std::string_view text) const;
    int Count() const { return m_count; }

private:
    Log* m_log;
    Units m_units;
    DRErrorList& m_errors;
    int m_count = 0;
};

class DesignRuleCheck {
public:
    /// `nets` may be null.
    DesignRuleCheck(const CPartList& parts, const CNetList* nets,
                    const std::vector<CPolyLine>& board_outlines, int copper_layers,
                    const DesignRules& rules, Units units, Log* log, DRErrorList& errors);

    void Run(bool check_unrouted);
    int ErrorCount() const { return m_report.Count(); }

private:
    // The parts pass (PartsPass.cpp).
    void PartsPass();
    void PinChecks(const DrcPin& pin);
    void PadToBoardEdge(const DrcPin& pin, const PinPad& pp);
    void PartPairs(const DrcPart& a);
    void PinPair(const DrcPin& a, const DrcPin& b);
    // The nets-and-parts pass (NetsAndPartsPass.cpp, TracesToPins.cpp).
    void NetsAndPartsPass();
    void AreaToBoardEdge(const DrcArea& area);
    void SegmentChecks(const DrcSegment& seg);
    void ViaChecks(const DrcConnection& c, int iv);
    void ConnectionToPins(const DrcConnection& c);
    void SegmentToPin(const DrcSegment& seg, const DrcPin& pin);
    bool ViaToPin(const DrcSegment& seg, const DrcPin& pin, int layer);
    // The nets pass (NetsPass.cpp, AreasPass.cpp).
    void NetsPass();
    void ConnectionToLaterNets(const DrcConnection& c);
    void SegmentPair(const DrcSegment& a, const DrcSegment& b);
    /// A trace of one net against the via that ends a segment of the other; `trace_first`
    /// when the trace's net is the earlier by name.
    void TraceToVia(const DrcSegment& trace, const DrcSegment& ending, bool trace_first);
    void ViaPair(const DrcSegment& a, const DrcSegment& b);
    void AreaToLaterNets(const DrcArea& p);
    void AreaPair(const DrcArea& p, const DrcArea& q);
    // The unrouted pass (UnroutedPass.cpp).
    void UnroutedPass();

    const std::string& NetName(const DrcConnection& c) const;
    const std::string& NetName(const DrcArea& a) const;

    const CPartList& m_parts;
    DesignRules m_rules;
    DrcBoard m_board;
    DrcReporter m_report;
    std::vector<int> m_found; ///< index query results, reused
};
