// The board view's commands on segments, ratlines and whole connections, the table of every
// trace command, and the helpers the trace commands share.

#include "board_editor/TraceCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

/// What of the selection a command needs before it may run.
enum class Needs { Net, Connection, Segment, Vertex, Pad };

bool SelectionFits(const CCorvaneView& view, Needs needs) {
    const BoardViewState& s = view.State();
    if (needs == Needs::Pad)
        return s.m_selPart && s.m_selId.type == ID_PART && s.m_selId.st == PART_SEL_PAD &&
               s.m_selId.i >= 0 && s.m_selId.i < int(s.m_selPart->m_arrPartPins.size());
    const cnet* net = s.m_selNet;
    if (!net)
        return false;
    if (needs == Needs::Net)
        return true;
    const id& sel = s.m_selId;
    if (sel.type != ID_NET || sel.st != ID_CONNECT || sel.i < 0 || sel.i >= net->NumCons())
        return false;
    const int segments = net->connect[std::size_t(sel.i)].NumSegs();
    switch (needs) {
    case Needs::Segment:
        return sel.ii >= 0 && sel.ii < segments;
    case Needs::Vertex:
        return sel.ii >= 0 && sel.ii <= segments;
    default:
        return true;
    }
}

/// Runs a handler when the selection fits it; a selection that no longer names an item of
/// the board (it was renumbered under the view) is refused with the beep.
template <Needs N, void (TraceCommands::*Handler)()> void Run(CCorvaneView& view) {
    if (!SelectionFits(view, N)) {
        view.Beep();
        return;
    }
    (TraceCommands(view).*Handler)();
}

using T = TraceCommands;
constexpr Needs NET = Needs::Net;
constexpr Needs CON = Needs::Connection;
constexpr Needs SEG = Needs::Segment;
constexpr Needs VTX = Needs::Vertex;
constexpr Needs PAD = Needs::Pad;

constexpr ViewCommandRow ROWS[] = {
    {ID_SEGMENT_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), &Run<SEG, &T::OnSegmentMove>},
    {ID_SEGMENT_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width"),
     &Run<SEG, &T::OnSegmentSetWidth>},
    {ID_SEGMENT_CHANGE_LAYER, QT_TRANSLATE_NOOP("BoardCommands", "Change Layer"),
     &Run<SEG, &T::OnSegmentChangeLayer>},
    {ID_SEGMENT_ADD_VERTEX, QT_TRANSLATE_NOOP("BoardCommands", "Add Vertex"),
     &Run<SEG, &T::OnSegmentAddVertex>},
    {ID_SEGMENT_UNROUTE_SEGMENT, QT_TRANSLATE_NOOP("BoardCommands", "Unroute Segment"),
     &Run<SEG, &T::OnSegmentUnroute>},
    {ID_SEGMENT_UNROUTE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Unroute Trace"),
     &Run<CON, &T::OnUnrouteTrace>},
    {ID_SEGMENT_DELETE_SEGMENT, QT_TRANSLATE_NOOP("BoardCommands", "Delete Segment"),
     &Run<SEG, &T::OnSegmentDelete>},
    {ID_SEGMENT_DELETE_CONNECTION, QT_TRANSLATE_NOOP("BoardCommands", "Delete Connection"),
     &Run<CON, &T::OnDeleteConnection>},
    {ID_RATLINE_ROUTE, QT_TRANSLATE_NOOP("BoardCommands", "Route"), &Run<SEG, &T::OnRatlineRoute>},
    {ID_RATLINE_COMPLETE, QT_TRANSLATE_NOOP("BoardCommands", "Complete"),
     &Run<SEG, &T::OnRatlineComplete>},
    {ID_RATLINE_LOCK_CONNECTION, QT_TRANSLATE_NOOP("BoardCommands", "Lock Connection"),
     &Run<CON, &T::OnLockConnection>},
    {ID_RATLINE_UNLOCK_CONNECTION, QT_TRANSLATE_NOOP("BoardCommands", "Unlock Connection"),
     &Run<CON, &T::OnUnlockConnection>},
    {ID_RATLINE_OPTIMIZE_NET, QT_TRANSLATE_NOOP("BoardCommands", "Optimize Net"),
     &Run<NET, &T::OnRatlineOptimizeNet>},
    {ID_RATLINE_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width"),
     &Run<SEG, &T::OnRatlineSetWidth>},
    {ID_RATLINE_CHANGE_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Change Pin"),
     &Run<SEG, &T::OnRatlineChangePin>},
    {ID_RATLINE_DELETE_CONNECTION, QT_TRANSLATE_NOOP("BoardCommands", "Delete Connection"),
     &Run<CON, &T::OnDeleteConnection>},
    {ID_VERTEX_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), &Run<VTX, &T::OnVertexMove>},
    {ID_VERTEX_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position"),
     &Run<VTX, &T::OnVertexSetPosition>},
    {ID_VERTEX_SET_VIA_SIZE, QT_TRANSLATE_NOOP("BoardCommands", "Set Via Size"),
     &Run<VTX, &T::OnSetViaSize>},
    {ID_VERTEX_CONNECT_TO_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Connect To Pin"),
     &Run<VTX, &T::OnVertexConnectToPin>},
    {ID_VERTEX_DELETE_VERTEX, QT_TRANSLATE_NOOP("BoardCommands", "Delete Vertex"),
     &Run<VTX, &T::OnVertexDelete>},
    {ID_VERTEX_UNROUTE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Unroute Trace"),
     &Run<CON, &T::OnUnrouteTrace>},
    {ID_END_VERTEX_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"),
     &Run<VTX, &T::OnEndVertexMove>},
    {ID_END_VERTEX_ADD_VIA, QT_TRANSLATE_NOOP("BoardCommands", "Add Via"),
     &Run<VTX, &T::OnEndVertexAddVia>},
    {ID_END_VERTEX_REMOVE_VIA, QT_TRANSLATE_NOOP("BoardCommands", "Remove Via"),
     &Run<VTX, &T::OnEndVertexRemoveVia>},
    {ID_END_VERTEX_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position"),
     &Run<VTX, &T::OnEndVertexSetPosition>},
    {ID_END_VERTEX_SET_VIA_SIZE, QT_TRANSLATE_NOOP("BoardCommands", "Set Via Size"),
     &Run<VTX, &T::OnSetViaSize>},
    {ID_END_VERTEX_ADD_SEGMENTS, QT_TRANSLATE_NOOP("BoardCommands", "Add Segments"),
     &Run<VTX, &T::OnEndVertexAddSegments>},
    {ID_END_VERTEX_CONNECT_TO_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Connect to Pin"),
     &Run<VTX, &T::OnVertexConnectToPin>},
    {ID_END_VERTEX_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete"),
     &Run<VTX, &T::OnEndVertexDelete>},
    {ID_CONNECT_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width"),
     &Run<CON, &T::OnConnectSetWidth>},
    {ID_CONNECT_CHANGE_LAYER, QT_TRANSLATE_NOOP("BoardCommands", "Change layer"),
     &Run<CON, &T::OnConnectChangeLayer>},
    {ID_CONNECT_UNROUTE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Unroute trace"),
     &Run<CON, &T::OnUnrouteTrace>},
    {ID_CONNECT_DELETE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Delete trace"),
     &Run<CON, &T::OnDeleteConnection>},
    {ID_NET_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width"),
     &Run<NET, &T::OnNetSetWidth>},
    {ID_NET_CHANGE_LAYER, QT_TRANSLATE_NOOP("BoardCommands", "Change Layer"),
     &Run<NET, &T::OnNetChangeLayer>},
    {ID_NET_EDIT_NET, QT_TRANSLATE_NOOP("BoardCommands", "Edit Net"), &Run<NET, &T::OnNetEditNet>},
    {ID_PAD_START_STUB_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Start Stub Trace"),
     &Run<PAD, &T::OnPadStartStubTrace>},
    {ID_PAD_CONNECT_TO_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Connect to Pin"),
     &Run<PAD, &T::OnPadConnectToPin>},
};

} // namespace

std::span<const ViewCommandRow> TraceCommandRows() {
    return ROWS;
}

// --- Shared helpers ---------------------------------------------------------------------------

cnet& TraceCommands::Net() const {
    return *m_view.State().m_selNet;
}
cconnect& TraceCommands::Connection() const {
    return Net().connect.at(std::size_t(Ic()));
}
int TraceCommands::Ic() const {
    return m_view.State().m_selId.i;
}
int TraceCommands::Ii() const {
    return m_view.State().m_selId.ii;
}
CNetList& TraceCommands::Nets() const {
    return m_view.Doc().NetList();
}
CDisplayList& TraceCommands::Dlist() const {
    return m_view.Doc().BoardDisplayList();
}

void TraceCommands::RecordNet() const {
    BoardUndo(m_view.Doc()).PushNetUndo(Net()).Commit();
}

std::optional<int> TraceCommands::ReoptimizeNet(cnet& net, std::optional<int> tracked) {
    const CCorvaneDoc& doc = m_view.Doc();
    if (!doc.GetLayerVisible(LAY_RAT_LINE))
        return tracked;
    const ProjectOptions& options = doc.Options();
    return Nets().OptimizeNetRatlines(net, tracked, options.auto_ratline_disable != 0,
                                      options.auto_ratline_disable_min_pins, true);
}

// --- Segments -----------------------------------------------------------------------------------

void TraceCommands::OnSegmentUnroute() {
    RecordNet();
    cnet& net = Net();
    const int ic = Ic();
    const int is = Ii();
    CNetList& nets = Nets();
    {
        const cconnect& c = Connection();
        const int layer = c.seg[std::size_t(is)].layer;
        const cvertex& from = c.vtx[std::size_t(is)];
        const cvertex& to = c.vtx[std::size_t(is) + 1];
        const bool from_on_pad = nets.HitTestConnectionEndPad(from.x, from.y, net, ic, layer, true);
        const bool to_on_pad = nets.HitTestConnectionEndPad(to.x, to.y, net, ic, layer, false);
        // A segment that starts inside its pin's pad takes the pieces within the pad along.
        if (from_on_pad)
            for (int i = is - 1; i >= 0; --i)
                nets.UnrouteSegmentOnly(net, ic, i);
        if (to_on_pad)
            for (int i = Connection().NumSegs() - 1; i > is; --i)
                nets.UnrouteSegmentOnly(net, ic, i);
    }
    const id ratline = nets.UnrouteSegment(net, ic, is);
    nets.FindNetAreaContacts(&net);
    BoardViewState& s = m_view.State();
    Dlist().CancelHighlight();
    nets.HighlightSegment(net, ratline.i, ratline.ii);
    s.m_groupIds.clear();
    s.m_groupPtrs.clear();
    s.m_selId = connection_element_id(ratline.i, ID_SEL_SEG, ratline.ii);
    m_view.EnterCursorMode(CUR_RAT_SELECTED);
    FinishEdit(m_view);
}

void TraceCommands::OnUnrouteTrace() {
    RecordNet();
    cnet& net = Net();
    const int ic = Ic();
    CNetList& nets = Nets();
    for (int is = 0; is < Connection().NumSegs(); ++is)
        nets.UnrouteSegmentOnly(net, ic, is);
    nets.MergeRatlineSegments(net, ic);
    nets.FindNetAreaContacts(&net);
    Dlist().CancelHighlight();
    nets.HighlightSegment(net, ic, 0);
    m_view.State().m_selId = connection_element_id(ic, ID_SEL_SEG, 0);
    // A connection already selected as a ratline stays in that mode: the status follows.
    m_view.EnterCursorMode(CUR_RAT_SELECTED);
    FinishEdit(m_view);
}

void TraceCommands::OnSegmentDelete() {
    RecordNet();
    cnet& net = Net();
    CNetList& nets = Nets();
    if (Connection().vtx.back().tee_ID)
        nets.DetachBranch(net, Ic());
    nets.DeleteSegment(net, Ic(), Ii(), true, true);
    nets.FindNetAreaContacts(&net);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void TraceCommands::OnDeleteConnection() {
    if (Connection().locked) {
        const std::string question =
            QCoreApplication::translate("TraceCommands", "You are trying to delete a locked "
                                                         "connection.\nAre you sure ? ")
                .toStdString();
        if (m_view.Doc().GetPrompter().Ask(question, PromptButtons::YesNo) != PromptAnswer::Yes)
            return;
    }
    // Every visible net is re-optimised below, so every net is recorded: undo then gives
    // back the whole board, not only the selected net.
    BoardUndo(m_view.Doc()).PushAllNetsUndo().Commit();
    cnet& net = Net();
    CNetList& nets = Nets();
    nets.RemoveConnection(net, Ic(), false);
    nets.ResolveOrphanBranches(net, 0, true);
    nets.FindNetAreaContacts(&net);
    // Every visible net, whatever ratlines show: the removal may have split a tree.
    nets.OptimizeAllNets(false, 0, true);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

// --- Ratlines ------------------------------------------------------------------------------------

void TraceCommands::OnRatlineComplete() {
    RecordNet();
    const WidthDefaults w = m_view.GetWidthDefaults();
    if (Nets().RouteSegment(Net(), Ic(), Ii(), m_view.State().m_activeLayer, w.trace_w))
        m_view.ClearSelection();
    else
        m_view.Beep();
    FinishEdit(m_view);
}

void TraceCommands::CompleteRatlineRoute() {
    if (m_view.CursorMode() != CUR_DRAG_RAT || !SelectionFits(m_view, Needs::Segment)) {
        m_view.Beep();
        return;
    }
    RecordNet();
    const WidthDefaults w = m_view.GetWidthDefaults();
    if (Nets().RouteSegment(Net(), Ic(), Ii(), m_view.State().m_activeLayer, w.trace_w)) {
        Nets().AbortRouteRatline(Net(), Ic(), Ii());
        m_view.ClearSelection();
    } else {
        m_view.Beep();
    }
    FinishEdit(m_view);
}

void TraceCommands::OnLockConnection() {
    RecordNet();
    Connection().locked = true;
    m_view.AssignFunctionKeys(m_view.CursorMode());
    FinishEdit(m_view);
}

void TraceCommands::OnUnlockConnection() {
    RecordNet();
    Connection().locked = false;
    m_view.AssignFunctionKeys(m_view.CursorMode());
    FinishEdit(m_view);
}

void TraceCommands::OnRatlineOptimizeNet() {
    const std::optional<int> ic = Nets().OptimizeNetRatlines(Net(), Ic(), false, -1, false);
    m_view.ReselectConnection(ic);
    FinishEdit(m_view);
}
