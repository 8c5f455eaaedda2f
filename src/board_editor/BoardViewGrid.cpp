// The grid toolbar's choices, the width defaults and the undo of every net.

#include "board_editor/BoardView.h"

#include "model/nets/NetList.h"
#include "model/nets/NetUndo.h"
#include "project/CorvaneDoc.h"

#include <cmath>
#include <optional>

namespace {

/// The spacing of entry `index` of a grid list (metric entries are negative); none for an
/// index the list does not have, which the toolbar can send while its lists are refilled.
std::optional<double> GridEntry(const GridList& list, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. In a list of 5 entries, 0 to 4 pass and 5 gives none.
    if (index < 0 || std::size_t(index) >= list.items.size())
        return std::nullopt;
    return std::abs(list.items[std::size_t(index)]);
}

} // namespace

void CCorvaneView::OnChangeVisibleGrid(int index) {
    ProjectOptions& options = m_doc.Options();
    const std::optional<double> spacing = GridEntry(options.visible_grid, index);
    // Focus goes back to the view before the index is judged, so key presses reach the board again
    // even when the entry is rejected.
    setFocus();
    if (!spacing)
        return;
    options.visible_grid.spacing = *spacing;
    // The display list keeps its own grid setting, so the new spacing has to be handed over before
    // the repaint.
    if (CDisplayList* dlist = DisplayList())
        dlist->SetVisibleGrid(true, *spacing);
    InvalidateView();
    // Without an open project the option still changes, but there is nothing to mark as modified.
    if (m_doc.IsProjectOpen())
        m_doc.ProjectModified(true, true);
}

void CCorvaneView::OnChangePlacementGrid(int index) {
    ProjectOptions& options = m_doc.Options();
    const std::optional<double> spacing = GridEntry(options.placement_grid, index);
    setFocus();
    if (!spacing)
        return;
    // Only the stored spacing changes; unlike the visible grid, this one is neither passed to the
    // display list nor followed by a repaint.
    options.placement_grid.spacing = *spacing;
    if (m_doc.IsProjectOpen())
        m_doc.ProjectModified(true, true);
}

void CCorvaneView::OnChangeRoutingGrid(int index) {
    ProjectOptions& options = m_doc.Options();
    const std::optional<double> spacing = GridEntry(options.routing_grid, index);
    setFocus();
    if (!spacing)
        return;
    options.routing_grid.spacing = *spacing;
    if (m_doc.IsProjectOpen())
        m_doc.ProjectModified(true, true);
}

void CCorvaneView::OnChangeSnapAngle(int index) {
    struct Snap {
        int angle;
        int inflection;
    };
    // Entry 0 is 45 degrees with a 45-degree bend, entry 1 90 degrees with a right angle.
    const Snap snap = index == 0 ? Snap{45, 1} : index == 1 ? Snap{90, 3} : Snap{0, 0};
    m_doc.Options().snap_angle = snap.angle;
    m_state.m_inflectionMode = snap.inflection;
    setFocus();
    if (m_doc.IsProjectOpen())
        m_doc.ProjectModified(true, true);
}

void CCorvaneView::OnChangeUnits(int index) {
    m_doc.Options().units = index == 0 ? MIL : MM;
    setFocus();
    if (m_doc.IsProjectOpen())
        m_doc.ProjectModified(true, true);
    // Runs after the new unit is stored, so that the text is built again with it in place.
    UpdateSelectionStatus();
}

WidthDefaults CCorvaneView::GetWidthDefaults() const {
    const ProjectOptions& options = m_doc.Options();
    WidthDefaults w{options.trace_w, options.via_w, options.via_hole_w};
    // Each width falls back on its own, 0 meaning the net has none. With project widths 250000,
    // 700000 and 350000 and a net that sets only def_w = 500000, the result is 500000, 700000 and
    // 350000.
    if (const cnet* net = m_state.m_selNet) {
        if (net->def_w)
            w.trace_w = net->def_w;
        if (net->def_via_w)
            w.via_w = net->def_via_w;
        if (net->def_via_hole_w)
            w.via_hole_w = net->def_via_hole_w;
    }
    return w;
}

void CCorvaneView::PushAllNetsUndo(bool new_event, CUndoList& undo_list) {
    // When false, the records join the event already open, so they are undone together with
    // whatever the caller recorded there.
    if (new_event)
        undo_list.NewEvent();
    const CNetList& nets = m_doc.NetList();
    for (const auto& [name, net] : nets.Nets()) {
        // Every connection gets its own record ahead of the net's: a net with 3 connections adds 4
        // items, one without connections adds 1.
        for (int ic = 0; ic < net->NumCons(); ++ic)
            undo_list.AddItem(UNDO_CONNECT_MODIFY,
                              nets.MakeConnectionUndoRecord(*net, ic, UNDO_CONNECT_MODIFY),
                              CNetList::ConnectionUndoCallback, int(sizeof(undo_connection)));
        undo_list.AddItem(UNDO_NET_MODIFY, nets.MakeNetUndoRecord(*net), CNetList::NetUndoCallback,
                          int(sizeof(undo_net)));
    }
}
