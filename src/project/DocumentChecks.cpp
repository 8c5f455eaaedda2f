// The Tools menu's checks of the whole board, which report into the log (some repair what
// they find), and the design rule check with its error list, drawn as markers on the board.

#include "project/CorvaneDoc.h"

#include "model/parts/PartList.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view DONE_LINE = "*******  DONE *******\r\n";

/// The corner and closing faults of each area, numbered from 1.
void ReportAreaOutlines(const cnet& net, Log& log) {
    for (int ia = 0; ia < net.NumAreas(); ++ia) {
        const CPolyLine& outline = *net.area[static_cast<std::size_t>(ia)].poly;
        if (outline.CountCorners() < 3)
            log.AddLine(
                fmt::format("    area {} has only {} corners\r\n", ia + 1, outline.CountCorners()));
        else if (!outline.IsClosed())
            log.AddLine(fmt::format("    area {} is not closed\r\n", ia + 1));
    }
}

/// Clips every area of the net, the areas split off by clipping too.
void ClipAreas(CNetList& nets, cnet& net, Log& log) {
    for (int ia = 0; ia < net.NumAreas();) {
        switch (nets.ClipArea(net, ia, false, false, nullptr)) {
        case ClipResult::ArcsCross:
            log.AddLine(fmt::format("    area {} is self-intersecting with arcs\r\n", ia + 1));
            break;
        case ClipResult::NoCrossing:
            log.AddLine(fmt::format("    area {} is OK\r\n", ia + 1));
            break;
        case ClipResult::Clipped:
            log.AddLine(fmt::format("    area {} is self-intersecting, areas may be renumbered\r\n",
                                    ia + 1));
            break;
        case ClipResult::Vanished:
            // The area is gone and the next one took its index: it is checked next.
            continue;
        }
        ++ia;
    }
}

/// Combines the overlapping areas of the net that lie on one layer and whose crossings are
/// straight; numbered from 1 in the messages.
void CombineAreas(CNetList& nets, cnet& net, Log& log) {
    auto layer_of = [&](int ia) {
        return net.area[static_cast<std::size_t>(ia)].poly->GetLayerNumber();
    };
    auto has_arc_crossing = [&](int ia) {
        return net.area[static_cast<std::size_t>(ia)].self_intersection == SelfIntersection::Arc;
    };
    for (int a = 0; a < net.NumAreas() - 1;) {
        bool combined = false;
        for (int b = net.NumAreas() - 1; b > a; --b) {
            // Combining may leave fewer areas than the loop started with.
            b = std::min(b, net.NumAreas() - 1);
            if (b <= a || layer_of(a) != layer_of(b))
                continue;
            switch (nets.CheckAreaPairIntersection(net, a, b)) {
            case AreaPairIntersection::None:
                break;
            case AreaPairIntersection::Arc:
                log.AddLine(fmt::format(
                    "    areas {} and {} have an intersecting arc, can't be combined\r\n", a + 1,
                    b + 1));
                break;
            case AreaPairIntersection::Straight:
                if (has_arc_crossing(a) || has_arc_crossing(b))
                    log.AddLine(fmt::format("    areas {} and {} intersect but can't be combined "
                                            "due to self-intersecting arcs in area {}\r\n",
                                            a + 1, b + 1, has_arc_crossing(a) ? a + 1 : b + 1));
                else if (nets.CombineAreaPair(net, a, b)) {
                    log.AddLine(fmt::format(
                        "    areas {} and {} intersect and have been combined\r\n", a + 1, b + 1));
                    combined = true;
                }
                break;
            }
        }
        // After a combination the grown area is examined again.
        if (!combined)
            ++a;
    }
}

} // namespace

// --- Helpers ----------------------------------------------------------------------------

void CCorvaneDoc::ShowAndClearLog() {
    if (m_shell)
        m_shell->ShowLogWindow();
    m_log.Clear();
}

void CCorvaneDoc::ClearDrcErrors() {
    if (m_view && m_view->CursorMode() == CUR_MODE_DRC_ERROR_SELECTED)
        m_view->ClearSelection();
    m_drelist->Clear();
}

// --- The checks -------------------------------------------------------------------------

void CCorvaneDoc::OnViewLog() {
    if (m_shell)
        m_shell->ShowLogWindow();
}

void CCorvaneDoc::OnToolsCheckPartsAndNets() {
    ShowAndClearLog();
    std::string report;
    m_plist->VerifyParts(report);
    report += "\r\n";
    m_nlist->VerifyNets(report);
    m_log.AddLine(report);
}

void CCorvaneDoc::OnToolsCheckTraces() {
    // The check may repair traces, which the recorded events would not know of.
    ResetUndoState();
    if (m_view)
        m_view->ClearSelection();
    ShowAndClearLog();
    m_log.AddLine("Checking traces for zero-length or colinear segments:\r\n");
    std::string report;
    m_nlist->CheckTeesAndBranches(&report);
    m_log.AddLine(report);
    m_log.AddLine(fmt::format("\r\n{}", DONE_LINE));
}

void CCorvaneDoc::OnToolsCheckConnectivity() {
    ShowAndClearLog();
    std::string report;
    const int problems = m_nlist->CheckConnectivity(report);
    m_log.AddLine(report);
    if (problems == 0)
        m_log.AddLine("********* NO UNROUTED CONNECTIONS ************\r\n");
}

void CCorvaneDoc::OnToolsCheckCopperAreas() {
    ShowAndClearLog();
    if (m_view)
        m_view->ClearSelection();
    // One undo event brings back every net the check may change.
    UndoScope scope;
    for (const auto& [name, net] : m_nlist->Nets())
        if (net->NumAreas() > 0)
            scope.nets.push_back(name);
    if (!scope.nets.empty())
        PushUndoEvent(scope);

    for (const std::string& name : scope.nets) {
        cnet& net = *m_nlist->FindNet(name);
        m_log.AddLine(fmt::format("net \"{}\": {} areas\r\n", net.name, net.NumAreas()));
        ReportAreaOutlines(net, m_log);
        ClipAreas(*m_nlist, net, m_log);
        CombineAreas(*m_nlist, net, m_log);
        // Clipping and combining renumber areas: the thermals follow.
        m_nlist->FindNetAreaContacts(&net);
    }
    m_log.AddLine(DONE_LINE);
    RefreshRatlines();
    ProjectModified(true, true);
    RequestViewRepaint();
}

// --- The design rule check --------------------------------------------------------------

void CCorvaneDoc::OnToolsDrc() {
    if (!m_dialogs.design_rule_check)
        return;
    RefreshRatlines();
    ClearDrcErrors();
    const AnnularRings rings = m_dialogs.design_rule_check(
        m_options.units, m_options.drc, *m_plist, *m_nlist, *m_drelist, m_options.num_copper_layers,
        m_board_outline, {m_options.annular_ring_for_pins, m_options.annular_ring_for_vias});
    m_options.annular_ring_for_pins = rings.for_pins;
    m_options.annular_ring_for_vias = rings.for_vias;
    m_plist->SetPinAnnularRing(rings.for_pins);
    m_nlist->SetViaAnnularRing(rings.for_vias);
    ProjectModified(true, true);
    RequestViewRepaint();
}

void CCorvaneDoc::OnToolsRepeatDrc() {
    RefreshRatlines();
    ClearDrcErrors();
    ShowAndClearLog();
    m_plist->RunDesignRuleCheck(&m_log, m_options.num_copper_layers, m_options.units,
                                m_options.drc.bCheckUnrouted != 0, m_board_outline, m_options.drc,
                                *m_drelist);
    RequestViewRepaint();
}

void CCorvaneDoc::OnToolsClearDrc() {
    ClearDrcErrors();
    RequestViewRepaint();
}
