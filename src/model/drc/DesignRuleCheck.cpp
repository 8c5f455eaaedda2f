// The order of the whole check, its headings, and how one violation is numbered and told.

#include "model/drc/DesignRuleCheck.h"

#include "foundation/text/NumberText.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "platform/Log.h"

#include <fmt/format.h>

// Runs the passes in a fixed order and turns each violation they find into numbered text. The
// passes read the board picture built once in the constructor, and hand what they find to the one
// reporter, whose count therefore runs on from pass to pass. The length and coordinate helpers
// give all messages the same units and rounding.
std::string DrcReporter::Len(Length length) const {
    return length_to_text(length, m_units, true, true, UnitSpacing::Blank, 1, true);
}

std::string DrcReporter::Coord(Length coordinate) const {
    return length_to_text(coordinate, m_units, false, false, UnitSpacing::Blank, 1, true);
}

std::string DrcReporter::Gap(Length length, Point at) const {
    return fmt::format("= {}, x={}, y={}\r\n", Len(length), Coord(at.x), Coord(at.y));
}

void DrcReporter::Report(DrcViolation v) {
    // The number is the count so far plus one: with four errors listed, the text starts with "5: "
    // while the list is given 4.
    v.message = fmt::format("{}: {}", m_count + 1, v.message);
    const DRError* error = m_errors.Add(m_count, std::move(v));
    // A null result means that the list took no new error. Returning before the count goes up lets
    // the next violation use the same number, so the log has no gaps.
    if (!error)
        return;
    ++m_count;
    if (m_log)
        m_log->AddLine(error->str);
}

void DrcReporter::Heading(std::string_view text) const {
    if (m_log)
        m_log->AddLine(text);
}

DesignRuleCheck::DesignRuleCheck(const CPartList& parts, const CNetList* nets,
                                 const std::vector<CPolyLine>& board_outlines, int copper_layers,
                                 const DesignRules& rules, Units units, Log* log,
                                 DRErrorList& errors)
    : m_parts(parts), m_rules(rules), m_board(parts, nets, board_outlines, copper_layers, rules),
      m_report(log, units, errors) {}

void DesignRuleCheck::Run(bool check_unrouted) {
    m_report.Heading("Checking parts:\r\n");
    PartsPass();
    m_report.Heading("\r\nChecking nets and parts:\r\n");
    NetsAndPartsPass();
    m_report.Heading("\r\nChecking nets:\r\n");
    NetsPass();
    // Only this pass is optional, and it gets no heading from here.
    if (check_unrouted)
        UnroutedPass();
    m_report.Heading("\r\n***** DONE *****\r\n");
}

const std::string& DesignRuleCheck::NetName(const DrcConnection& c) const {
    return c.net->name;
}

const std::string& DesignRuleCheck::NetName(const DrcArea& a) const {
    return m_board.nets[static_cast<std::size_t>(a.net_index)].net->name;
}

void CPartList::RunDesignRuleCheck(Log* log, int copper_layers, Units units, bool check_unrouted,
                                   const std::vector<CPolyLine>& board_outlines,
                                   const DesignRules& dr, DRErrorList& drelist) {
    DesignRuleCheck check(*this, m_nlist, board_outlines, copper_layers, dr, units, log, drelist);
    check.Run(check_unrouted);
}
